#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// Reading a worksheet in place of the spreadsheet application the program once drove: the first
// worksheet of a file, the range from A1 to its last used cell, every value as the application
// hands it over as text (regional numbers, dates and times; an empty cell is "").
namespace platform {

struct Worksheet {
    int rows = 0;   // the last used cell's row and column, 1-based
    int cols = 0;
    std::vector<QString> cells;   // row-major, rows * cols

    const QString& cell(int row, int col) const { return cells[size_t(row) * cols + col]; }
};

// Sheets larger than this are refused with a message rather than read into memory.
constexpr int kMaxWorksheetRows = 65536;
constexpr int kMaxWorksheetCols = 256;
constexpr qint64 kMaxWorksheetCells = 4'000'000;
constexpr qint64 kMaxWorksheetFileSize = qint64(256) * 1024 * 1024;

// The raw worksheet stream of the program's own export: a worksheet BOF record, LABEL
// records (text in Windows-1251), an EOF record (biffrecords.h); other records are passed over. Nothing,
// with the reason, for a stream that does not start with a worksheet BOF, ends before its EOF
// record, holds a damaged record or no cell at all, or whose range from A1 holds more cells than
// the stream has bytes (beyond one full column).
std::optional<Worksheet> readWorksheetStream(QByteArrayView bytes, QString* errorText);

// A number as the regional settings write it: decimal comma, no thousands separator, a whole
// number without a fraction.
QString regionalNumber(double value);

class SpreadsheetReader {
public:
    virtual ~SpreadsheetReader() = default;
    // The first worksheet of the file; nothing, with the reason, when the file cannot be read,
    // is no spreadsheet, is damaged or its first sheet is empty.
    virtual std::optional<Worksheet> readFirstWorksheet(const QString& hostPath, QString* errorText) = 0;
};

SpreadsheetReader& spreadsheetReader();
// Takes ownership; nullptr restores the real backend.
void installSpreadsheetReader(std::unique_ptr<SpreadsheetReader> reader);

} // namespace platform
