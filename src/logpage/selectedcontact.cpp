/*
 * Keeps the last selected log page cell in global variables. RecordSelectedCell always stores the
 * row number, cell text and position. Only a selection in the callsign column also copies that
 * row's contact fields; any other column empties the callsign instead, which marks those fields
 * stale.
 */
#include "logpage/selectedcontact.h"

#include "toolkit/tstringgrid.h"

QString SelectedRowNumber;
QString SelectedCellText;
int SelectedCol = 0;
int SelectedRow = 0;
QString SelectedCallsign;
QString SelectedBand;
QString SelectedMode;
QString SelectedName;
QString SelectedQth;
QString SelectedPcTime;
QString SelectedGmtTime;
QString SelectedDate;

void RecordSelectedCell(const TStringGrid& grid, int col, int row)
{
    constexpr int kCallsignCol = 3;
    SelectedRowNumber = grid.Cells(0, row);
    SelectedCellText = grid.Cells(col, row);
    SelectedCol = col;
    SelectedRow = row;
    // Column 3 is the callsign column. The contact fields are left as they were, and only the
    // callsign is emptied.
    if (col != kCallsignCol) {
        SelectedCallsign.clear();
        return;
    }
    SelectedCallsign = grid.Cells(3, row);
    SelectedBand = grid.Cells(1, row);
    SelectedMode = grid.Cells(2, row);
    SelectedName = grid.Cells(6, row);
    SelectedQth = grid.Cells(7, row);
    SelectedPcTime = grid.Cells(10, row);
    SelectedGmtTime = grid.Cells(11, row);
    SelectedDate = grid.Cells(12, row);
}

// The callsign and contact fields are not touched here.
void ForgetSelectedCell()
{
    SelectedRowNumber.clear();
    SelectedCellText.clear();
    SelectedCol = 0;
    SelectedRow = 0;
}
