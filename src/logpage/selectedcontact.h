#pragma once

#include <QString>

class TStringGrid;

// The last cell selected on the log page. The contact values come from the row whose callsign
// cell was selected; an empty callsign means no contact is selected, and the other contact
// values are then stale and not read.
extern QString SelectedRowNumber;
extern QString SelectedCellText;
extern int SelectedCol;
extern int SelectedRow;
extern QString SelectedCallsign;
extern QString SelectedBand;
extern QString SelectedMode;
extern QString SelectedName;
extern QString SelectedQth;
extern QString SelectedPcTime;
extern QString SelectedGmtTime;
extern QString SelectedDate;

// Records a selection of cell (col, row) of a log page grid.
void RecordSelectedCell(const TStringGrid& grid, int col, int row);

// No cell is selected: the values of the last selected cell are emptied (the contact values
// belong to the awards, which empty them themselves).
void ForgetSelectedCell();
