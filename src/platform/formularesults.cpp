#include "platform/formularesults.h"

#include "platform/biffrecords.h"
#include "platform/codepage.h"
#include "platform/compounddocument.h"
#include "platform/locale.h"
#include "platform/spreadsheetreader.h"

#include <QDateTime>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

namespace platform {

namespace {

using namespace biff;

quint16 word(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

// The error values as the spreadsheet application of a Russian system shows them.
QString errorText(quint8 code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#ПУСТО!");
    case 0x07: return QStringLiteral("#ДЕЛ/0!");
    case 0x0F: return QStringLiteral("#ЗНАЧ!");
    case 0x17: return QStringLiteral("#ССЫЛКА!");
    case 0x1D: return QStringLiteral("#ИМЯ?");
    case 0x24: return QStringLiteral("#ЧИСЛО!");
    default: return QStringLiteral("#Н/Д");
    }
}

// The number formats that are built in rather than written to the file.
NumberKind builtInFormatKind(int index)
{
    if (index >= 14 && index <= 17)
        return NumberKind::Date;
    if ((index >= 18 && index <= 21) || (index >= 45 && index <= 47))
        return NumberKind::Time;
    return index == 22 ? NumberKind::DateTime : NumberKind::Number;
}

// A text of the workbook stream: 8-bit or UTF-16 by its flag byte (Excel 97-2003), or 8-bit
// with a one-byte length (Excel 5.0/95).
QString workbookText(QByteArrayView body, bool biff8)
{
    if (!biff8) {
        if (body.isEmpty())
            return {};
        return QString::fromLatin1(body.sliced(1).first(std::min<qsizetype>(quint8(body[0]), body.size() - 1)));
    }
    if (body.size() < 3)
        return {};
    const qsizetype count = word(body, 0);
    const QByteArrayView chars = body.sliced(3);
    if (!(body[2] & 0x01))
        return QString::fromLatin1(chars.first(std::min(count, chars.size())));
    QString text;
    for (qsizetype i = 0; i < std::min(count, chars.size() / 2); ++i)
        text.append(QChar(word(chars, 2 * i)));
    return text;
}

// The records of a stream from `at` on, up to the end of the stream or a record that overruns it.
template <typename Visit>
void forEachRecord(QByteArrayView stream, qsizetype at, Visit visit)
{
    while (at + 4 <= stream.size()) {
        const quint16 type = word(stream, at);
        const qsizetype length = word(stream, at + 2);
        if (at + 4 + length > stream.size() || !visit(type, stream.sliced(at + 4, length)))
            return;
        at += 4 + length;
    }
}

} // namespace

NumberKind numberFormatKind(QStringView format)
{
    bool date = false, time = false, month = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i].toLower();
        if (c == u'"') {   // quoted text
            const qsizetype end = format.indexOf(u'"', i + 1);
            i = end < 0 ? format.size() : end;
        } else if (c == u'\\' || c == u'_' || c == u'*') {   // the next character is literal or padding
            ++i;
        } else if (c == u'[') {   // a colour, a locale, a condition, or elapsed hours, minutes, seconds
            const qsizetype end = format.indexOf(u']', i + 1);
            const QStringView inside = format.sliced(i + 1, (end < 0 ? format.size() : end) - i - 1);
            if (!inside.isEmpty() && std::all_of(inside.begin(), inside.end(), [](QChar k) {
                    return QStringView(u"hHmMsS").contains(k);
                }))
                time = true;
            i = end < 0 ? format.size() : end;
        } else if (c == u'd' || c == u'y') {
            date = true;
        } else if (c == u'h' || c == u's') {
            time = true;
        } else if (c == u'm') {
            month = true;
        }
    }
    date = date || (month && !time);   // "m" beside hours or seconds means minutes
    if (date && time)
        return NumberKind::DateTime;
    return date ? NumberKind::Date : time ? NumberKind::Time : NumberKind::Number;
}

FormulaResultReader::FormulaResultReader(bool wideStrings, int codePage, std::vector<NumberKind> cellFormats, bool dates1904)
    : wideStrings_(wideStrings), codePage_(codePage), cellFormats_(std::move(cellFormats)), dates1904_(dates1904)
{
}

QString FormulaResultReader::numberText(double value, int cellFormat) const
{
    const NumberKind kind = cellFormat < int(cellFormats_.size()) ? cellFormats_[size_t(cellFormat)] : NumberKind::Number;
    // Day numbers up to 31.12.9999; a number outside reads as a number.
    if (kind == NumberKind::Number || !(value >= 0 && value < 2958466))
        return regionalNumber(value);
    const qint64 seconds = std::llround(value * 86400);
    const QDate date = (dates1904_ ? QDate(1904, 1, 1) : QDate(1899, 12, 30)).addDays(seconds / 86400);
    const QTime time = QTime(0, 0).addSecs(int(seconds % 86400));
    switch (kind) {
    case NumberKind::Date:
        return shortDate(date);
    case NumberKind::Time:
        return longTime(time);
    default:
        // A date with no time of day reads as the date alone, as for the other cells.
        return time == QTime(0, 0) ? shortDate(date) : dateTimeText(QDateTime(date, time));
    }
}

void FormulaResultReader::take(quint16 type, QByteArrayView body)
{
    if (type == kFormula) {
        charsToCome_ = 0;
        awaitingString_ = false;
        if (body.size() < 14)
            return;
        FormulaResult cell{word(body, 0), word(body, 2), {}};
        const QByteArrayView result = body.sliced(6, 8);
        if (word(result, 6) != 0xFFFF) {
            cell.text = numberText(std::bit_cast<double>(qFromLittleEndian<quint64>(result.data())), word(body, 4));
        } else {
            switch (quint8(result[0])) {
            case 0:   // the text follows in a STRING record; without one the cell stays empty
                awaitingString_ = true;
                break;
            case 1:
                cell.text = result[2] ? QStringLiteral("ИСТИНА") : QStringLiteral("ЛОЖЬ");
                break;
            case 2:
                cell.text = errorText(quint8(result[2]));
                break;
            default:   // an empty text
                break;
            }
        }
        results_.push_back(std::move(cell));
    } else if (type == kBoolErr) {
        charsToCome_ = 0;
        awaitingString_ = false;
        if (body.size() < 8)
            return;
        // Typed in, not calculated, but shown the same way as a formula's truth or error value.
        const quint8 value = quint8(body[6]);
        results_.push_back({word(body, 0), word(body, 2),
                            body[7] ? errorText(value) : value ? QStringLiteral("ИСТИНА") : QStringLiteral("ЛОЖЬ")});
    } else if (type == kString && awaitingString_ && body.size() >= 2) {
        awaitingString_ = false;
        charsToCome_ = word(body, 0);
        if (!wideStrings_) {
            appendChars(body.sliced(2), false);
            return;
        }
        if (body.size() < 3)
            return;
        const quint8 flags = quint8(body[2]);
        const qsizetype skip = 3 + ((flags & 0x08) ? 2 : 0) + ((flags & 0x04) ? 4 : 0);
        if (skip <= body.size())
            appendChars(body.sliced(skip), flags & 0x01);
    } else if (type == kContinue && charsToCome_ > 0 && wideStrings_ && !body.isEmpty()) {
        // A long text goes on in CONTINUE records, each saying again whether its characters
        // are 8 or 16 bits wide.
        appendChars(body.sliced(1), body[0] & 0x01);
    } else if (type != kContinue) {
        charsToCome_ = 0;
    }
}

void FormulaResultReader::appendChars(QByteArrayView bytes, bool wide)
{
    QString& text = results_.back().text;
    if (wide) {
        const qsizetype count = std::min<qsizetype>(charsToCome_, bytes.size() / 2);
        for (qsizetype i = 0; i < count; ++i)
            text.append(QChar(word(bytes, 2 * i)));
        charsToCome_ -= int(count);
        return;
    }
    const QByteArrayView chars = bytes.first(std::min<qsizetype>(charsToCome_, bytes.size()));
    if (wideStrings_ || codePage_ != 1251)
        text.append(QString::fromLatin1(chars));   // 8-bit Excel 97 texts are the first 256 of Unicode
    else
        text.append(fromCp1251(chars));
    charsToCome_ -= int(chars.size());
}

std::optional<std::vector<FormulaResult>> workbookFormulaResults(QByteArrayView file)
{
    auto stream = compoundDocumentStream(file, u"Workbook");
    if (!stream)
        stream = compoundDocumentStream(file, u"Book");
    if (!stream || stream->size() < 8 || word(*stream, 0) != kBof || word(*stream, 6) != kWorkbookGlobals)
        return std::nullopt;
    const bool biff8 = word(*stream, 4) == kBiff8;
    int codePage = 1252;
    bool dates1904 = false;
    qint64 firstSheet = -1;
    std::map<int, NumberKind> formats;
    std::vector<int> cellFormatCodes;
    forEachRecord(*stream, 0, [&](quint16 type, QByteArrayView body) {
        if (type == kCodePage && body.size() >= 2)
            codePage = word(body, 0);
        else if (type == kDateMode && body.size() >= 2)
            dates1904 = word(body, 0) == 1;
        else if (type == kFormat && body.size() >= 2)
            formats[word(body, 0)] = numberFormatKind(workbookText(body.sliced(2), biff8));
        else if (type == kCellFormat && body.size() >= 4)
            cellFormatCodes.push_back(word(body, 2));
        else if (type == kBoundSheet && body.size() >= 4 && firstSheet < 0)
            firstSheet = qFromLittleEndian<quint32>(body.data());
        return type != kEof;
    });
    std::vector<NumberKind> cellFormats;
    for (int code : cellFormatCodes) {
        const auto written = formats.find(code);
        cellFormats.push_back(written != formats.end() ? written->second : builtInFormatKind(code));
    }
    if (firstSheet < 0 || firstSheet + 8 > stream->size())
        return std::nullopt;
    const QByteArrayView sheet = QByteArrayView(*stream).sliced(qsizetype(firstSheet));
    if (word(sheet, 0) != kBof)
        return std::nullopt;
    FormulaResultReader reader(biff8, codePage, std::move(cellFormats), dates1904);
    if (word(sheet, 6) != kWorksheet)
        return std::move(reader.results());   // a chart or macro sheet holds no cells
    // Charts placed on the sheet are substreams of their own, from their BOF to their EOF.
    int depth = 0;
    forEachRecord(sheet, 0, [&](quint16 type, QByteArrayView body) {
        if (type == kBof)
            ++depth;
        else if (type == kEof)
            --depth;
        else if (depth == 1)
            reader.take(type, body);
        return depth > 0;
    });
    return std::move(reader.results());
}

} // namespace platform
