#include "logpage/pagelayout.h"

#include "platform/codepage.h"
#include "platform/files.h"
#include "toolkit/tstringgrid.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

constexpr char kCtrlZ = 26;

void SetError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}

// Appends one cell's text as Windows-1251, with line breaks and Ctrl-Z turned into blanks.
char* EncodeCell(const QString& text, char* out)
{
    const QChar* p = text.constData();
    const QChar* end = p + text.size();
    for (; p < end; ++p) {
        const char16_t u = p->unicode();
        if (u < 0x80) {
            *out++ = (u == '\r' || u == '\n' || u == kCtrlZ) ? ' ' : char(u);
            continue;
        }
        // One "?" for a character beyond U+FFFF, as the code page writer does.
        if (p->isHighSurrogate() && p + 1 < end && p[1].isLowSurrogate())
            ++p;
        const int b = platform::cp1251Byte(*p);
        *out++ = char(b < 0 ? '?' : b);
    }
    return out;
}

} // namespace

QStringList LogPageHeaders()
{
    return {QStringLiteral("№ п/п"),         QStringLiteral("Band"),
            QStringLiteral("Mode"),          QStringLiteral("Позывной"),
            QStringLiteral("RST мне"),       QStringLiteral("RST ему"),
            QStringLiteral("Имя оператора"), QStringLiteral("QTH оператора"),
            QStringLiteral("QTH локатор"),   QStringLiteral("RDA район "),
            QStringLiteral("Время ПК"),      QStringLiteral("Время GMT"),
            QStringLiteral("Дата"),          QStringLiteral("Примечания")};
}

QByteArray EncodePage(std::span<const QString> cells, int colCount)
{
    if (colCount <= 0)
        return {};
    const size_t records = cells.size() / size_t(colCount);
    qsizetype size = qsizetype(records) * (colCount + 1) * 2;
    for (size_t i = 0; i < records * colCount; ++i)
        size += cells[i].size();
    QByteArray bytes(size, Qt::Uninitialized);
    char* out = bytes.data();
    for (size_t r = 0; r < records; ++r) {
        for (int c = 0; c < colCount; ++c) {
            out = EncodeCell(cells[r * colCount + c], out);
            *out++ = '\r';
            *out++ = '\n';
        }
        *out++ = '\r';
        *out++ = '\n';
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

QByteArray EncodePage(const std::vector<QStringList>& rows, int colCount)
{
    std::vector<QString> cells;
    cells.reserve(rows.size() * std::max(colCount, 0));
    for (const QStringList& row : rows)
        for (int c = 0; c < colCount; ++c)
            cells.push_back(c < row.size() ? row[c] : QString());
    return EncodePage(cells, colCount);
}

int DecodePageInto(QByteArrayView bytes, int colCount, std::vector<QString>& cells)
{
    if (colCount <= 0)
        return 0;
    const char* pos = bytes.data();
    const char* end = pos + bytes.size();
    if (const void* z = std::memchr(pos, kCtrlZ, size_t(bytes.size())))
        end = static_cast<const char*>(z);

    const auto nextLine = [&pos, end]() -> QByteArrayView {
        if (pos >= end)
            return {};   // past the end of the file every line is empty
        const char* lf = static_cast<const char*>(std::memchr(pos, '\n', size_t(end - pos)));
        const char* stop = lf ? lf : end;
        const char* lineEnd = (stop > pos && stop[-1] == '\r') ? stop - 1 : stop;
        const QByteArrayView line(pos, lineEnd - pos);
        pos = lf ? lf + 1 : end;
        return line;
    };

    // About 8 bytes a cell in a real page; a good guess saves regrowing a big vector.
    cells.reserve(cells.size() + size_t(bytes.size() / 8) + size_t(colCount));
    int records = 0;
    while (pos < end) {
        for (int c = 0; c < colCount; ++c) {
            const QByteArrayView line = nextLine();
            cells.push_back(line.isEmpty() ? QString() : platform::fromCp1251(line));
        }
        nextLine();   // the empty line that closes the record
        ++records;
    }
    return records;
}

std::vector<QStringList> DecodePage(QByteArrayView bytes, int colCount)
{
    std::vector<QString> cells;
    const int records = DecodePageInto(bytes, colCount, cells);
    std::vector<QStringList> rows(static_cast<size_t>(records));
    for (int r = 0; r < records; ++r)
        rows[r] = QStringList(std::make_move_iterator(cells.begin() + size_t(r) * colCount),
                              std::make_move_iterator(cells.begin() + size_t(r + 1) * colCount));
    return rows;
}

bool WritePageFile(const TStringGrid& grid, const QString& hostPath, QString* errorText)
{
    const QByteArray bytes = EncodePage(grid.TableRows(1, grid.RowCount() - 1), grid.ColCount());
    return platform::writeFileAtomically(hostPath, bytes, errorText);
}

bool ReadPageFile(TStringGrid& grid, const QString& hostPath, const QStringList& headers,
                  QString* errorText)
{
    const int colCount = int(headers.size());
    if (colCount <= 0) {
        SetError(errorText, hostPath + QStringLiteral(": no columns to read the page into."));
        return false;
    }
    const QFileInfo info(hostPath);
    if (info.exists() && info.size() > kMaxPageFileSize) {
        SetError(errorText, hostPath + QStringLiteral(": the file is too large for a page (%1 bytes).")
                                 .arg(info.size()));
        return false;
    }
    const std::optional<QByteArray> bytes = platform::readWholeFile(hostPath, errorText);
    if (!bytes)
        return false;

    std::vector<QString> cells(headers.begin(), headers.end());
    const int records = DecodePageInto(*bytes, colCount, cells);
    // The last row must be an empty entry row, or the next contact would overwrite a record
    // (or, for an empty file, the header row).
    const bool lastEmpty = records > 0
        && std::all_of(cells.end() - colCount, cells.end(), [](const QString& s) { return s.isEmpty(); });
    if (!lastEmpty)
        cells.resize(cells.size() + size_t(colCount));

    grid.SetRowCount(2);   // back to the first row and the top, as a fresh page
    grid.SetTable(std::move(cells), colCount);
    return true;
}
