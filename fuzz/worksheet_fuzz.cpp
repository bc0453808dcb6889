// The raw worksheet stream: no crash, memory bounded by the stream's size (an empty cell still
// costs a string), and a sheet it reads, written by the program's own writer, reads back to the
// same cells. A workbook file (a compound document): the pass over its records for the formula
// results, likewise without a crash and in memory bounded by the file's size.

#include "logpage/spreadsheetwriter.h"
#include "platform/codepage.h"
#include "platform/formularesults.h"
#include "platform/spreadsheetreader.h"
#include "support/fuzzsupport.h"
#include "toolkit/tstringgrid.h"

#include <QCoreApplication>

namespace {

// A character the code page cannot hold is written as "?".
QString AsWritten(const QString& cell)
{
    return platform::fromCp1251(platform::toCp1251(cell));
}

// Larger sheets are read fine but would only slow the search down in a grid.
constexpr int kMaxRoundTripCells = 20000;

void WriteAndReadBack(const platform::Worksheet& sheet)
{
    static TStringGrid grid(nullptr);
    grid.SetTable(sheet.cells, sheet.cols);
    const QByteArray written = EncodeGridAsXls(grid);
    QString error;
    const auto reread = platform::readWorksheetStream(written, &error);
    fuzz::Check(reread.has_value(), "a written sheet reads");
    fuzz::Check(reread->rows == sheet.rows && reread->cols == sheet.cols, "written sheet has the same range");
    for (int row = 0; row < sheet.rows; ++row)
        for (int col = 0; col < sheet.cols; ++col)
            fuzz::Check(reread->cell(row, col) == AsWritten(sheet.cell(row, col)),
                        "written sheet reads back to the same cells");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    std::optional<platform::Worksheet> sheet;
    QString error;
    {
        fuzz::MemoryBound bound(64 * size + (4 << 20), "worksheet read");
        sheet = platform::readWorksheetStream(bytes, &error);
    }
    {
        fuzz::MemoryBound bound(64 * size + (4 << 20), "workbook formula results");
        if (const auto results = platform::workbookFormulaResults(bytes)) {
            for (const platform::FormulaResult& result : *results)
                fuzz::Check(result.row >= 0 && result.row < 65536 && result.col >= 0 && result.col < 65536,
                            "formula cells lie in the sheet");
        }
    }
    fuzz::Check(sheet.has_value() == error.isEmpty(), "a sheet or a reason");
    if (!sheet)
        return 0;
    fuzz::Check(sheet->rows > 0 && sheet->cols > 0
                    && sheet->cells.size() == std::size_t(sheet->rows) * std::size_t(sheet->cols),
                "the cells fill the range");
    if (sheet->cells.size() <= std::size_t(kMaxRoundTripCells))
        WriteAndReadBack(*sheet);
    QCoreApplication::sendPostedEvents();
    return 0;
}
