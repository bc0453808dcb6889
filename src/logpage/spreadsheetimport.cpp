/*
 * Loads the first worksheet of a file through the platform spreadsheet reader into the grid, or
 * gives the operator's message when it cannot be read.
 */
#include "logpage/spreadsheetimport.h"

#include "platform/paths.h"
#include "platform/spreadsheetreader.h"
#include "toolkit/tstringgrid.h"

bool ImportPageFromExcel(TStringGrid& grid, const QString& fileName, QString* errorText)
{
    QString reason;
    const auto sheet = platform::spreadsheetReader().readFirstWorksheet(platform::hostPath(fileName), &reason);
    if (!sheet) {
        if (errorText)
            *errorText = QStringLiteral("Не удалось прочитать лист Excel из файла ") + fileName + QStringLiteral(": ") + reason;
        return false;
    }
    grid.SetTable(sheet->cells, sheet->cols);
    // Set after the table, so the row count is the sheet's rows plus two empty rows.
    grid.SetRowCount(sheet->rows + 2);
    return true;
}
