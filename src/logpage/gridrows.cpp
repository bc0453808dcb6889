/*
 * Row helpers for the log page grid, with the header at row 0 and the empty entry row last. They
 * add and remove rows through SetRowCount and MoveRow, and set the selection directly.
 */
#include "logpage/gridrows.h"

#include "toolkit/tstringgrid.h"

#include <algorithm>

namespace {
constexpr int kCallsignCol = 3;
}

bool IsRecordRow(const TStringGrid& grid, int row)
{
    // A grid with fewer than 3 rows has no record row; RowCount 5 gives record rows 1 to 3.
    return row >= 1 && row <= grid.RowCount() - 2;
}

void InsertRowAt(TStringGrid& grid, int index)
{
    index = std::max(index, 1);
    // The new row is added empty at the end and then moved to index.
    grid.SetRowCount(grid.RowCount() + 1);
    // The new empty last row moves up to `index`, the rows from there one place down.
    grid.MoveRow(grid.RowCount() - 1, index);
}

void DeleteGridRow(TStringGrid& grid, int row)
{
    // The row is moved to the end first, so that dropping the last row removes it.
    grid.MoveRow(row, grid.RowCount() - 1);
    grid.SetRowCount(grid.RowCount() - 1);
}

void RenumberRows(TStringGrid& grid)
{
    SelectFirstCell(grid);
    // Numbering starts at 1; the header and entry rows keep their cells.
    for (int r = 1; r <= grid.RowCount() - 2; ++r)
        grid.SetCell(0, r, QString::number(r));
}

void SelectFirstCell(TStringGrid& grid)
{
    grid.SetSelection({1, 1, 1, 1});
}

void RepaintBySelecting(TStringGrid& grid)
{
    // Columns 1 to 13 of every row are selected, the grid is repainted, then the selection goes
    // back to cell (1, 1).
    grid.SetSelection({1, 1, 13, grid.RowCount()});
    grid.Repaint();
    SelectFirstCell(grid);
}

int LastRowWithCallsign(const TStringGrid& grid, const QString& callsign)
{
    int found = -1;
    // The whole grid is scanned forward and each match replaces the last, so the final match wins;
    // column 3 is the callsign column.
    for (int r = 0; r < grid.RowCount(); ++r) {
        if (grid.CellView(kCallsignCol, r) == callsign)
            found = r;
    }
    return found;
}

void SetColumnWidths(TStringGrid& grid, int firstCol, std::initializer_list<int> widths)
{
    int col = firstCol;
    for (int w : widths)
        grid.SetColWidth(col++, w);
}

void AutoSizeColumn(TStringGrid& grid, int col)
{
    TCanvas* canvas = grid.Canvas();
    // The canvas takes the grid's font, so that TextWidth measures the text as the cells draw it.
    canvas->Font()->Assign(*grid.Font());
    int widest = 0;
    for (int r = 0; r < grid.RowCount(); ++r)
        widest = std::max(widest, canvas->TextWidth(grid.Cells(col, r)));
    // The width is the widest text plus the grid line width and 10 pixels; an empty column gets
    // just those.
    grid.SetColWidth(col, widest + grid.GridLineWidth() + 10);
}
