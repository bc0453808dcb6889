/*
 * Reads the first worksheet of a file as text cells, choosing the reader by the file's first
 * bytes. A compound document goes to FreeXL; its cells are turned into regional texts by cellText
 * and then overlaid with formula results read from the same bytes. An Excel 2007 package is
 * refused with advice. Anything else goes to readWorksheetStream as the program's own raw stream.
 * Every failure fills errorText, when given, and returns nothing.
 */
#include "platform/spreadsheetreader_freexl.h"

#include "platform/compounddocument.h"
#include "platform/files.h"
#include "platform/formularesults.h"
#include "platform/locale.h"

#include <QDateTime>
#include <QFile>
#include <QScopeGuard>

#include <cerrno>

#include <freexl.h>

namespace platform {

namespace {

// The reason is set only when the caller passed somewhere to put it.
bool fail(QString* errorText, const QString& reason)
{
    if (errorText)
        *errorText = reason;
    return false;
}

// FreeXL hands dates and times over as ISO text; the program shows them in the regional forms.
QString regionalDateTime(int type, const char* iso)
{
    const QString text = QString::fromLatin1(iso);
    if (type == FREEXL_CELL_DATE)
        return shortDate(QDate::fromString(text, Qt::ISODate));
    if (type == FREEXL_CELL_TIME)
        return longTime(QTime::fromString(text, Qt::ISODate));
    // Neither a date nor a time: the combined form FreeXL writes for a date-time cell.
    const QDateTime dateTime = QDateTime::fromString(text, u"yyyy-MM-dd HH:mm:ss");
    // A date with no time of day reads as the date alone, as the application gives it.
    return dateTime.time() == QTime(0, 0) ? shortDate(dateTime.date()) : dateTimeText(dateTime);
}

QString cellText(const FreeXL_CellValue& value)
{
    switch (value.type) {
    case FREEXL_CELL_INT:
        return QString::number(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return regionalNumber(value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return QString::fromUtf8(value.value.text_value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return regionalDateTime(value.type, value.value.text_value);
    // Any other type, an empty cell included, becomes an empty text.
    default:
        return QString();
    }
}

// Excel 97-2003 workbooks (a compound document holding a BIFF8 workbook stream).
std::optional<Worksheet> readWorkbook(const QString& hostPath, QString* errorText)
{
    const QByteArray path = QFile::encodeName(hostPath);
    const void* handle = nullptr;
    // The guard closes the handle on every return path, the damaged ones included.
    const auto closeHandle = qScopeGuard([&handle] { if (handle) freexl_close(handle); });
    // The code in the message is FreeXL's return code; the nullopt converts to an empty optional
    // Worksheet at each return.
    const auto damaged = [errorText](int code) {
        fail(errorText, QStringLiteral("Книга Excel повреждена или не поддерживается (код %1).").arg(code));
        return std::nullopt;
    };
    if (int rc = freexl_open(path.constData(), &handle); rc != FREEXL_OK)
        return damaged(rc);
    unsigned int sheets = 0;
    if (int rc = freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets); rc != FREEXL_OK)
        return damaged(rc);
    if (sheets == 0) {
        fail(errorText, QStringLiteral("В книге Excel нет листа."));
        return std::nullopt;
    }
    // Only sheet 0 is read, whatever the workbook holds.
    if (int rc = freexl_select_active_worksheet(handle, 0); rc != FREEXL_OK)
        return damaged(rc);
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (int rc = freexl_worksheet_dimensions(handle, &rows, &cols); rc != FREEXL_OK)
        return damaged(rc);
    if (rows == 0 || cols == 0) {
        fail(errorText, QStringLiteral("Лист Excel пуст."));
        return std::nullopt;
    }
    // Checked before allocating: 65536 rows by 256 columns meets both single limits but is 16.7
    // million cells, over 4 million, and is refused.
    if (rows > unsigned(kMaxWorksheetRows) || cols > kMaxWorksheetCols || qint64(rows) * cols > kMaxWorksheetCells) {
        fail(errorText, QStringLiteral("Лист Excel слишком велик."));
        return std::nullopt;
    }
    Worksheet sheet{int(rows), int(cols), std::vector<QString>(size_t(rows) * cols)};
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue value;
            if (int rc = freexl_get_cell_value(handle, r, c, &value); rc != FREEXL_OK)
                return damaged(rc);
            // Row-major with zero-based r and c: row 2, column 1 of a 3-column sheet lands at
            // index 7.
            sheet.cells[size_t(r) * cols + c] = cellText(value);
        }
    }
    return sheet;
}

// FreeXL leaves formula cells empty and gives typed truth and error values as numbers: they get
// the values the sheet last calculated, and the texts a truth or error value shows.
std::optional<Worksheet> withFormulaResults(std::optional<Worksheet> sheet, QByteArrayView file, QString* errorText)
{
    // A failed read passes through with the reason it already set.
    if (!sheet)
        return sheet;
    auto results = workbookFormulaResults(file);
    // Without the formula results the whole sheet is refused, not returned with empty formula
    // cells.
    if (!results) {
        fail(errorText, QStringLiteral("Книга Excel повреждена: не прочитаны значения формул."));
        return std::nullopt;
    }
    for (FormulaResult& result : *results) {
        // Results outside the sheet's range are skipped rather than written past the vector.
        if (result.row < sheet->rows && result.col < sheet->cols)
            sheet->cells[size_t(result.row) * sheet->cols + result.col] = std::move(result.text);
    }
    return sheet;
}

// A workbook of Excel 2007 and later: a zip package whose workbook part lies in "xl/".
bool isOfficeOpenWorkbook(QByteArrayView bytes)
{
    // Looks for the zip signature at the start, then for the workbook part's name anywhere in the
    // bytes.
    return bytes.startsWith("PK\x03\x04") && QByteArrayView(bytes).indexOf("xl/workbook.") >= 0;
}

} // namespace

std::optional<Worksheet> FileSpreadsheetReader::readFirstWorksheet(const QString& hostPath, QString* errorText)
{
    QFile file(hostPath);
    // errno is cleared so fileErrorReason sees only what this open set.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        fail(errorText, fileErrorReason(file, errno));
        return std::nullopt;
    }
    // The size is checked before anything is read into memory.
    if (file.size() > kMaxWorksheetFileSize) {
        fail(errorText, QStringLiteral("Файл слишком велик."));
        return std::nullopt;
    }
    // peek leaves the read position at the start, so readAll below still gets the whole file.
    if (isCompoundDocument(file.peek(8))) {
        // The bytes serve only the formula results; FreeXL opens the file again by its path.
        const QByteArray workbook = file.readAll();
        file.close();
        return withFormulaResults(readWorkbook(hostPath, errorText), workbook, errorText);
    }
    errno = 0;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        fail(errorText, fileErrorReason(file, errno));
        return std::nullopt;
    }
    if (isOfficeOpenWorkbook(bytes)) {
        fail(errorText, QStringLiteral("Это книга Excel 2007 или новее (.xlsx), а программа читает книги Excel 97-2003 (.xls). "
                                       "Откройте файл в Excel или LibreOffice Calc и сохраните его как Книга Excel 97-2003."));
        return std::nullopt;
    }
    // Whatever is neither workbook form is taken as the raw stream the program writes.
    return readWorksheetStream(bytes, errorText);
}

} // namespace platform
