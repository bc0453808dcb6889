/*
 * Writes a grid as a single BIFF worksheet stream: a BOF record, a Windows-1251 code page record,
 * one LABEL record per cell in column-major order, then EOF. SaveGridAsExcel refuses grids beyond
 * kMaxXlsRows, writes the stream atomically to the host path, and only then names the characters
 * that were written as "?". ExcelExportPath checks a page name and turns it into the export path.
 */
#include "logpage/spreadsheetwriter.h"

#include "platform/biffrecords.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "toolkit/dialogs.h"
#include "toolkit/tapplication.h"
#include "toolkit/tstringgrid.h"

#include <QSet>
#include <QStringList>
#include <QtEndian>

#include <algorithm>

namespace {

// One record header and its fields, 16-bit little-endian each, appended at once.
void AppendWords(QByteArray& stream, std::initializer_list<int> values)
{
    // Sixteen bytes hold eight 16-bit words; the longest lists here, the BOF and LABEL headers,
    // have six.
    char bytes[16];
    char* out = bytes;
    for (int v : values) {
        qToLittleEndian<quint16>(quint16(v), out);
        out += 2;
    }
    stream.append(bytes, out - bytes);
}

// The characters of the grid's cells, as far as they are written, that Windows-1251 cannot
// hold: each once, in the order met.
QString UnencodableCharacters(const TStringGrid& grid)
{
    QString found;
    QSet<char32_t> seen;
    for (int c = 0; c < grid.ColCount(); ++c) {
        for (int r = 0; r < grid.RowCount(); ++r) {
            // Only the part of the cell that WriteXlsLabelCell writes is checked, so characters
            // past the cut are not reported.
            const QStringView text = grid.CellView(c, r).left(kMaxXlsLabelBytes);
            // A cell whose characters are all encodable is skipped without converting it to UCS-4.
            if (std::all_of(text.begin(), text.end(), platform::isCp1251))
                continue;
            for (char32_t u : text.toUcs4()) {
                // Any character above U+FFFF is counted as unencodable, since the Windows-1251
                // check takes a single QChar.
                if (!(u <= 0xFFFF && platform::isCp1251(QChar(u))) && !seen.contains(u)) {
                    seen.insert(u);
                    found += QString::fromUcs4(&u, 1);
                }
            }
        }
    }
    return found;
}

// At most this many of the characters are named in the notice.
constexpr int kNamedUnencodable = 20;

QString UnencodableNotice(const QString& characters)
{
    QStringList named;
    for (char32_t c : characters.toUcs4()) {
        // The list stops at 20 names, and "..." is added only when a 21st character exists.
        if (named.size() == kNamedUnencodable) {
            named.append(QStringLiteral("..."));
            break;
        }
        named.append(QString::fromUcs4(&c, 1));
    }
    return QStringLiteral("Знаки, которых нет в кодировке Windows-1251, записаны в файл как \"?\": ") + named.join(u' ')
        + QStringLiteral(".");
}

} // namespace

void WriteXlsLabelCell(QByteArray& stream, int col, int row, QStringView text)
{
    // The text is cut to kMaxXlsLabelBytes characters before encoding, and the bytes to that many
    // after, so the record's length fields never exceed the limit.
    const QByteArray bytes = platform::toCp1251(text.left(kMaxXlsLabelBytes)).left(kMaxXlsLabelBytes);
    // The LABEL header holds the record type, the length (8 field bytes plus the string), then
    // row, column, format index 0 and the string length. For example, "UA3" gives a length of 11.
    AppendWords(stream, {platform::biff::kLabel, int(bytes.size()) + 8, row, col, 0x0000, int(bytes.size())});
    stream.append(bytes);
}

QByteArray EncodeGridAsXls(const TStringGrid& grid)
{
    QByteArray stream;
    // The 22 bytes are BOF (12), code page (6) and EOF (4); 20 bytes per cell is only an estimate
    // for the LABEL records.
    stream.reserve(22 + qsizetype(grid.ColCount()) * grid.RowCount() * 20);
    AppendWords(stream, {platform::biff::kBof, 8, 0x0000, platform::biff::kWorksheet, 0x0000, 0x0000});
    AppendWords(stream, {platform::biff::kCodePage, 2, platform::biff::kCp1251});
    for (int c = 0; c < grid.ColCount(); ++c) {
        for (int r = 0; r < grid.RowCount(); ++r)
            WriteXlsLabelCell(stream, c, r, grid.CellView(c, r));
    }
    AppendWords(stream, {platform::biff::kEof, 0});
    return stream;
}

bool SaveGridAsExcel(const TStringGrid& grid, const QString& fileName)
{
    // Both the row count and the column count are checked against kMaxXlsRows, and nothing is
    // written when either is over it.
    if (grid.RowCount() > kMaxXlsRows || grid.ColCount() > kMaxXlsRows) {
        ShowMessage(QStringLiteral("Страница слишком велика для формата Excel: в ней может быть не более 65535 строк.")
                    + QStringLiteral("\r\nФайл не сохранен."));
        return false;
    }
    QString error;
    if (!platform::writeFileAtomically(platform::hostPath(fileName), EncodeGridAsXls(grid), &error)) {
        Application->ShowException(error);
        return false;
    }
    // The notice follows a successful write only; the file is already saved with "?" in place of
    // those characters.
    if (const QString unencodable = UnencodableCharacters(grid); !unencodable.isEmpty())
        ShowMessage(UnencodableNotice(unencodable));
    return true;
}

std::optional<QString> ExcelExportPath(const QString& name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    // Rejects "..", path separators, the wildcard and quote characters, and control characters
    // below a blank, so the name stays a single file name inside C:\TRV\.
    const bool plain = !name.contains(QLatin1String(".."))
        && std::none_of(name.begin(), name.end(), [](QChar c) { return forbidden.contains(c) || c < QLatin1Char(' '); });
    if (!plain) {
        ShowMessage(QStringLiteral("Имя страницы не может содержать символы \\ / : * ? \" < > | и \"..\".")
                    + QStringLiteral("\r\nВведите другое имя."));
        return std::nullopt;
    }
    // For example, "Log1" gives C:\TRV\Log1.xls, a program path; SaveGridAsExcel maps it to the
    // host path.
    return QStringLiteral("C:\\TRV\\") + name + QStringLiteral(".xls");
}
