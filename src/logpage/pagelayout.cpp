#include "logpage/pagelayout.h"

#include "logpage/bytescan.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "toolkit/tstringgrid.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr char kCtrlZ = 26;

void SetError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}

// Appends one cell's text as Windows-1251, with line breaks and Ctrl-Z turned into blanks.
char* EncodeCell(QStringView text, char* out)
{
    const QChar* p = text.data();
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

// `records` records of `colCount` cells, cellAt(record, col) giving each cell's text; each
// record's offset in the bytes is appended to `starts` when given.
template <class CellAt>
QByteArray Encode(int records, int colCount, CellAt cellAt, std::vector<qsizetype>* starts = nullptr)
{
    if (colCount <= 0 || records <= 0)
        return {};
    qsizetype size = qsizetype(records) * (colCount + 1) * 2;
    for (int r = 0; r < records; ++r)
        for (int c = 0; c < colCount; ++c)
            size += cellAt(r, c).size();   // one byte a character at most
    QByteArray bytes(size, Qt::Uninitialized);
    char* out = bytes.data();
    if (starts)
        starts->reserve(starts->size() + size_t(records));
    for (int r = 0; r < records; ++r) {
        if (starts)
            starts->push_back(out - bytes.data());
        for (int c = 0; c < colCount; ++c) {
            out = EncodeCell(cellAt(r, c), out);
            *out++ = '\r';
            *out++ = '\n';
        }
        *out++ = '\r';
        *out++ = '\n';
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

// The part of the file a reader sees: a Ctrl-Z byte ends it.
QByteArrayView PageBody(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};   // an empty view may have no data pointer, which memchr must not be given
    if (const void* z = std::memchr(bytes.data(), kCtrlZ, size_t(bytes.size())))
        return bytes.first(static_cast<const char*>(z) - bytes.data());
    return bytes;
}

// The cells a body of `size` bytes with `lineFeeds` LF bytes gives, `colCount` to a record.
size_t CellCount(qsizetype size, qsizetype lineFeeds, bool endsWithLineFeed, int colCount)
{
    const size_t lines = size_t(lineFeeds) + (size > 0 && !endsWithLineFeed ? 1 : 0);
    const size_t records = (lines + size_t(colCount)) / (size_t(colCount) + 1);
    return records * size_t(colCount);
}

// Decodes the body's cells into `text`, after `prefix`, and appends them as ranges of the text,
// `colCount` to a record; returns the records added. Only the cells' characters are kept (no line
// ends), so a page takes little more memory than its own text once its bytes are freed; the text
// has `room` characters to spare and `cells` room for `spareRecords` more records, so the first
// contacts added do not copy the page.
int DecodeBody(QByteArrayView body, int colCount, QStringView prefix, qsizetype room, QString& text,
               std::vector<GridCells::Range>& cells, int spareRecords = 0)
{
    static const std::array<char16_t, 256> kChars = [] {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString decoded = platform::fromCp1251(all);
        std::array<char16_t, 256> chars{};
        for (int b = 0; b < 256; ++b)
            chars[size_t(b)] = decoded[b].unicode();
        return chars;
    }();
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    const qsizetype size = body.size();
    const qsizetype base = prefix.size();
    if (colCount <= 0) {
        text = prefix.toString();
        return 0;
    }

    // Exactly the room the records need: regrowing a vector of a million cells costs more than
    // counting, and reserving a slot per line would double a page of empty lines.
    const qsizetype lineFeeds = std::count(body.begin(), body.end(), '\n');
    cells.reserve(cells.size() + CellCount(size, lineFeeds, size > 0 && bytes[size - 1] == '\n', colCount)
                  + size_t(spareRecords) * size_t(colCount));

    // The text is the body without its line ends (an LF and a CR just before it), so a line's
    // place in the text is its place in the bytes less the line ends before it.
    int line = 0;   // line of the current record; colCount is the empty line that closes it
    int records = 0;
    qsizetype lineStart = 0;
    qsizetype lineEndsBefore = 0;
    const auto endLine = [&](qsizetype stop) {
        qsizetype lineEnd = stop;
        if (lineEnd > lineStart && bytes[lineEnd - 1] == '\r')
            --lineEnd;
        if (line == 0)
            ++records;
        if (line < colCount)
            cells.push_back(lineEnd > lineStart
                                ? GridCells::Range{quint32(base + lineStart - lineEndsBefore),
                                                   quint32(lineEnd - lineStart)}
                                : GridCells::Range{});
        line = line == colCount ? 0 : line + 1;
        if (stop < size)
            lineEndsBefore += stop + 1 - lineEnd;
        lineStart = stop + 1;
    };
    ForEachByteOf('\n', bytes, size, endLine);
    if (lineStart < size)
        endLine(size);   // the last line has no line end
    // Past the end of the file every line is empty, so a record cut short gets empty cells.
    for (; line != 0 && line < colCount; ++line)
        cells.push_back({});

    const qsizetype length = base + size - lineEndsBefore;
    text = QString();
    text.reserve(length + 1 + room);
    // A line end is written before it is skipped, so the text needs one character more than it
    // keeps: a page of empty lines keeps none.
    text.resize(length + 1);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    std::copy(prefix.utf16(), prefix.utf16() + base, out);
    qsizetype at = base;
    for (qsizetype k = 0; k < size; ++k) {
        const unsigned char b = bytes[k];
        out[at] = kChars[b];
        at += !(b == '\n' || (b == '\r' && k + 1 < size && bytes[k + 1] == '\n'));
    }
    Q_ASSERT(at == length);
    text.resize(length);
    return records;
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

QByteArray EncodeGridRows(const TStringGrid& grid, int firstRow, int lastRow, std::vector<qsizetype>* recordStarts)
{
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, grid.RowCount() - 1);
    return Encode(
        lastRow - firstRow + 1, grid.ColCount(),
        [&grid, firstRow](int r, int c) { return grid.CellView(c, firstRow + r); }, recordStarts);
}

std::vector<QStringList> DecodePage(QByteArrayView bytes, int colCount)
{
    QString text;
    std::vector<GridCells::Range> cells;
    const int records = DecodeBody(PageBody(bytes), colCount, {}, 0, text, cells);
    std::vector<QStringList> rows(static_cast<size_t>(records));
    for (size_t i = 0; i < cells.size(); ++i)
        rows[i / size_t(colCount)].append(text.mid(cells[i].offset, cells[i].length));
    return rows;
}

bool HasPageLayout(QByteArrayView bytes, int colCount)
{
    if (colCount <= 0)
        return false;
    const QByteArrayView body = PageBody(bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(body.data());
    const qsizetype size = body.size();
    const qsizetype recordLines = qsizetype(colCount) + 1;
    qsizetype line = 0;
    qsizetype lineStart = 0;
    bool separatorsEmpty = true;
    const auto endLine = [&](qsizetype stop) {
        const qsizetype length = stop - lineStart - (stop > lineStart && data[stop - 1] == '\r' ? 1 : 0);
        if (line % recordLines == colCount && length > 0)
            separatorsEmpty = false;
        ++line;
        lineStart = stop + 1;
    };
    ForEachByteOf('\n', data, size, endLine);
    if (lineStart < size)
        endLine(size);   // the last line has no line end
    return separatorsEmpty && line % recordLines == 0;
}

bool WritePageFile(const TStringGrid& grid, const QString& hostPath, QString* errorText)
{
    const QByteArray bytes = EncodeGridRows(grid, 1, grid.RowCount() - 1);
    return platform::writeFileAtomically(hostPath, bytes, errorText);
}

bool ReadPageFile(TStringGrid& grid, const QString& hostPath, const QStringList& headers,
                  QString* errorText, QByteArray* bytesRead)
{
    if (headers.isEmpty()) {
        SetError(errorText, platform::fileErrorText(platform::FileAction::Read, hostPath,
                                                    QStringLiteral("У страницы нет столбцов.")));
        return false;
    }
    // A file beyond the limit is refused by its size before anything is read.
    std::optional<QByteArray> bytes = platform::readWholeFile(hostPath, errorText, kMaxPageFileSize);
    if (!bytes)
        return false;
    ReadPageBytes(grid, std::move(*bytes), headers, bytesRead);
    return true;
}

void ReadPageBytes(TStringGrid& grid, QByteArray bytes, const QStringList& headers, QByteArray* bytesRead)
{
    const int colCount = int(headers.size());
    if (colCount <= 0)
        return;
    // The headers go first in the text, so the decoded page never has to grow to take them.
    std::vector<GridCells::Range> cells;
    cells.reserve(size_t(colCount));
    quint32 offset = 0;
    for (const QString& h : headers) {
        cells.push_back(GridCells::Range{offset, quint32(h.size())});
        offset += quint32(h.size());
    }
    QString text;
    // Room for the contacts of a long session, so that the first one added does not copy the page.
    const qsizetype room = bytes.size() / 16 + 4096;
    const int records = DecodeBody(PageBody(bytes), colCount, headers.join(QString()), room, text, cells, 1);
    // The grid keeps the decoded text only; the bytes go to the caller or are freed.
    if (bytesRead)
        *bytesRead = std::move(bytes);
    bytes = QByteArray();
    // The last row must be an empty entry row, or the next contact would overwrite a record
    // (or, for an empty file, the header row).
    const bool lastEmpty = records > 0
        && std::all_of(cells.end() - colCount, cells.end(), [](GridCells::Range r) { return r.length == 0; });
    if (!lastEmpty)
        cells.resize(cells.size() + size_t(colCount));

    grid.SetRowCount(2);   // back to the first row and the top, as a fresh page
    grid.SetTable(std::move(text), std::move(cells), colCount);
}
