#pragma once

#include <QString>

#include <initializer_list>

class TStringGrid;

// Row operations and layout of the log page grid. Record rows are 1 to RowCount - 2; row 0 holds
// the headers and the last row is the empty entry row.

// True for a record row of the grid.
bool IsRecordRow(const TStringGrid& grid, int row);

// The grid gains a row; the rows from `index` on move down one place and row `index` is emptied.
// An index below 1 becomes 1.
void InsertRowAt(TStringGrid& grid, int index);
// Row `row` goes; the later rows move up one place and the grid loses its last row.
void DeleteGridRow(TStringGrid& grid, int row);
// Cell (0, r) := r for every record row; cell (1, 1) becomes the selection.
void RenumberRows(TStringGrid& grid);

// Cell (1, 1) alone becomes the selection (no selection event).
void SelectFirstCell(TStringGrid& grid);
// Selects the whole page and then cell (1, 1) again, so every cell is drawn afresh.
void RepaintBySelecting(TStringGrid& grid);

// The last row (0 to RowCount - 1, the header and entry rows too) whose callsign column holds
// exactly `callsign`; -1 when none does.
int LastRowWithCallsign(const TStringGrid& grid, const QString& callsign);

// Widths of columns `firstCol` on.
void SetColumnWidths(TStringGrid& grid, int firstCol, std::initializer_list<int> widths);
// The column as wide as its widest text in the grid's font, plus the grid line and 10 pixels.
void AutoSizeColumn(TStringGrid& grid, int col);
