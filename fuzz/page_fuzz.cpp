// Log and award pages read through the grid: no crash, memory a few times the file's size, and a
// page the program writes back has the page's layout and reads into the same cells.

#include "awards/awardpage.h"
#include "logpage/pagelayout.h"
#include "support/fuzzsupport.h"
#include "toolkit/tstringgrid.h"

#include <QCoreApplication>

namespace {

// Line breaks inside a cell are written as blanks (only a lone CR can be read into one).
QString AsWritten(QString cell)
{
    return cell.replace(QLatin1Char('\r'), QLatin1Char(' '));
}

void ReadAndWriteBack(const QByteArray& bytes, const QStringList& headers)
{
    static TStringGrid read(nullptr);
    static TStringGrid reread(nullptr);
    {
        fuzz::MemoryBound bound(10 * std::size_t(bytes.size()) + (256 << 10), "page read");
        ReadPageBytes(read, bytes, headers);
    }
    fuzz::Check(read.RowCount() >= 2 && read.ColCount() == headers.size(), "header and entry rows");
    fuzz::Check(read.Rows(0) == headers, "header row");

    const QByteArray written = EncodeGridRows(read, 1, read.RowCount() - 1);
    // Whatever was read, what the program writes is a page of its kind.
    HasPageLayout(bytes, int(headers.size()));
    fuzz::Check(HasPageLayout(written, int(headers.size())), "a written page has the page's layout");
    ReadPageBytes(reread, written, headers);
    fuzz::Check(reread.RowCount() == read.RowCount(), "written page has the same rows");
    for (int row = 1; row < read.RowCount(); ++row)
        for (int col = 0; col < read.ColCount(); ++col)
            fuzz::Check(reread.Cells(col, row) == AsWritten(read.Cells(col, row)),
                        "written page reads back to the same cells");
    fuzz::Check(EncodeGridRows(reread, 1, reread.RowCount() - 1) == written, "second write is the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QStringList logHeaders = LogPageHeaders();
    static const QStringList awardHeaders = AwardHeaders();
    const QByteArray bytes = fuzz::Bytes(data, size);
    ReadAndWriteBack(bytes, logHeaders);
    ReadAndWriteBack(bytes, awardHeaders);
    // The grids post repaint requests; without a loop to run them the queue would only grow.
    QCoreApplication::sendPostedEvents();
    return 0;
}
