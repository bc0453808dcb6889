#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// The values that formula cells held when their sheet was last calculated, as the sheet's FORMULA
// records keep them: a number, a text (in the STRING record that follows), a truth value or an
// error; and the truth and error values typed into cells (BOOLERR records), which would otherwise
// read as bare numbers. They are read by our own pass over the records, whichever reader takes
// the other cells, so that a value looks the same whether typed or calculated.
namespace platform {

struct FormulaResult {
    int row = 0;   // 0-based
    int col = 0;
    QString text;   // as the cell shows it: regional number, "ИСТИНА", "#ДЕЛ/0!" ...
};

// What a cell's number format makes of a number.
enum class NumberKind { Number, Date, Time, DateTime };

// The kind of a number format code ("dd.mm.yyyy", "h:mm:ss", "0.00" ...): a date with day, month
// or year, a time with hours or seconds, both, or a plain number.
NumberKind numberFormatKind(QStringView format);

// Collects the results (and typed truth and error values) from a sheet's records, given one by
// one in stream order.
class FormulaResultReader {
public:
    // `wideStrings`: texts in the Excel 97-2003 form (8-bit or UTF-16 per text); otherwise 8-bit
    // texts in `codePage` (Windows-1251 for 1251, Latin-1 for any other). `cellFormats`: the kind
    // of each cell format of the workbook, by index, so that dates and times read in the regional
    // forms; `dates1904`: day numbers count from 1904 rather than 1900.
    explicit FormulaResultReader(bool wideStrings, int codePage = 1251, std::vector<NumberKind> cellFormats = {},
                                 bool dates1904 = false);

    void take(quint16 type, QByteArrayView body);
    std::vector<FormulaResult>& results() { return results_; }

private:
    void appendChars(QByteArrayView bytes, bool wide);

    QString numberText(double value, int cellFormat) const;

    bool wideStrings_;
    int codePage_;
    std::vector<NumberKind> cellFormats_;
    bool dates1904_;
    std::vector<FormulaResult> results_;
    // The last result is a text that comes in the next STRING record, or that still waits for
    // the rest of its characters in CONTINUE records.
    bool awaitingString_ = false;
    int charsToCome_ = 0;
};

// The formula results of the first sheet of an Excel 5.0-2003 workbook file (a compound document
// holding the "Workbook" or "Book" stream); nothing when the file holds no such workbook stream
// or its records are damaged.
std::optional<std::vector<FormulaResult>> workbookFormulaResults(QByteArrayView file);

} // namespace platform
