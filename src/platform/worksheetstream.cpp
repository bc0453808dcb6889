/*
 * Turns a worksheet's stream of records into a dense grid of cell texts. The stream is walked
 * record by record: label records become cells straight away, and every other record goes to the
 * formula reader, whose results are added once the end record is reached. The grid is then sized
 * from the largest row and column and filled in row-major order. Any problem stops the read with
 * nothing returned and a reason passed through fail. regionalNumber formats numbers with a comma
 * as the decimal separator.
 */
#include "platform/biffrecords.h"
#include "platform/codepage.h"
#include "platform/formularesults.h"
#include "platform/spreadsheetreader.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using namespace biff;

// A cell's text held until every cell is known, since the grid's size depends on all of them.
struct Label {
    int row;
    int col;
    QString text;
};

// Reads a little-endian 16-bit value; each caller first checks that the two bytes lie inside the
// stream.
quint16 word(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

// Stores the reason only when the caller asked for one; the callers here ignore the result and
// return nothing.
bool fail(QString* errorText, const QString& reason)
{
    if (errorText)
        *errorText = reason;
    return false;
}

} // namespace

std::optional<Worksheet> readWorksheetStream(QByteArrayView bytes, QString* errorText)
{
    // The first record must be the start record: type at 0, length at 2 (at least 4, so version
    // and kind fit), version at 4, and a worksheet kind at 6.
    if (bytes.size() < 8 || word(bytes, 0) != kBof || word(bytes, 2) < 4 || word(bytes, 6) != kWorksheet) {
        fail(errorText, QStringLiteral("Файл не начинается с заголовка листа Excel."));
        return std::nullopt;
    }
    std::vector<Label> labels;
    int rows = 0, cols = 0;
    bool ended = false;
    // The version in the start record decides how the formula reader reads its records.
    FormulaResultReader formulas(word(bytes, 4) == kBiff8);
    // Records follow the start record's body; for example, a body of 16 bytes puts the next record
    // at 20.
    qsizetype at = 4 + word(bytes, 2);
    while (!ended) {
        // Each record has a 4-byte header holding type and length; a stream that lacks an end
        // record runs into this check.
        if (at + 4 > bytes.size()) {
            fail(errorText, QStringLiteral("Лист Excel оборван."));
            return std::nullopt;
        }
        const quint16 type = word(bytes, at);
        const quint16 length = word(bytes, at + 2);
        const qsizetype body = at + 4;
        if (body + length > bytes.size()) {
            fail(errorText, QStringLiteral("Лист Excel оборван."));
            return std::nullopt;
        }
        if (type == kEof) {
            ended = true;
        } else if (type == kLabel) {
            // A label body holds the row at 0, the column at 2 and the text length at 6, with the
            // text from 8. For example, a length of 13 fits 5 characters but not 6.
            const int textLength = length >= 8 ? word(bytes, body + 6) : -1;
            if (textLength < 0 || 8 + textLength > length) {
                fail(errorText, QStringLiteral("Повреждена запись ячейки листа Excel."));
                return std::nullopt;
            }
            const int row = word(bytes, body);
            const int col = word(bytes, body + 2);
            // Only columns are bounded here; rows are held in check by the cell limit after the
            // walk.
            if (col >= kMaxWorksheetCols) {
                fail(errorText, QStringLiteral("Лист Excel слишком велик."));
                return std::nullopt;
            }
            labels.push_back({row, col, fromCp1251(bytes.sliced(body + 8, textLength))});
        } else {
            formulas.take(type, bytes.sliced(body, length));
        }
        // The walk skips any record by its length, whether or not it was used.
        at = body + length;
    }
    // Formula results go after the labels, so when the grid is filled, a result overwrites a label
    // at the same cell.
    for (FormulaResult& result : formulas.results()) {
        if (result.col >= kMaxWorksheetCols) {
            fail(errorText, QStringLiteral("Лист Excel слишком велик."));
            return std::nullopt;
        }
        labels.push_back({result.row, result.col, std::move(result.text)});
    }
    // One label at row 2, column 3 gives a 3 by 4 grid.
    for (const Label& label : labels) {
        rows = std::max(rows, label.row + 1);
        cols = std::max(cols, label.col + 1);
    }
    // The check comes after the merge, so a sheet holding only formula results is not counted as
    // empty.
    if (labels.empty()) {
        fail(errorText, QStringLiteral("Лист Excel пуст."));
        return std::nullopt;
    }
    // The range runs from A1 to the last cell, and every empty cell in it costs memory: a range
    // far larger than the stream (one damaged row number) is refused rather than filled. One full
    // column is always allowed, so sparse sheets read as they are.
    const qint64 cellsAllowed = std::min(kMaxWorksheetCells, std::max<qint64>(bytes.size(), kMaxWorksheetRows));
    // The product is taken in 64 bits, so two large counts cannot overflow int.
    if (qint64(rows) * cols > cellsAllowed) {
        fail(errorText, QStringLiteral("Лист Excel слишком велик."));
        return std::nullopt;
    }
    // Cells that no record named keep an empty string.
    Worksheet sheet{rows, cols, std::vector<QString>(size_t(rows) * cols)};
    for (Label& label : labels)
        sheet.cells[size_t(label.row) * cols + label.col] = std::move(label.text);
    return sheet;
}

QString regionalNumber(double value)
{
    // Whole values below 1e15 print without a fraction (3.0 gives "3"); the bound keeps the cast
    // within qint64. Other values get 15 significant digits, so 2.5 gives "2,5" and 1e20 gives
    // "1E+20".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    QString text = QString::number(value, 'G', 15);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

} // namespace platform
