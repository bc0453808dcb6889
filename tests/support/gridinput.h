#pragma once

#include "toolkit/types.h"

#include <QLineEdit>
#include <QString>

#include <functional>
#include <initializer_list>

class TStringGrid;

// The operator's hand on a string grid, through the events its widgets receive.

// A left click in the middle of a visible cell.
void ClickCell(TStringGrid& grid, int col, int row);
// The grid's cells scroll as the mouse wheel turns by `notches` (positive: toward the top).
void TurnWheel(TStringGrid& grid, int notches);
// Characters typed into the widget, one key press each.
void TypeInto(QWidget* widget, const QString& text);
// A key without text (Qt::Key_Return, Qt::Key_Up ...) pressed in the widget.
void PressKey(QWidget* widget, int qtKey);
// The grid's cell editor, once it has been opened.
QLineEdit* CellEditor(TStringGrid& grid);
// Where the cell editor stands, in the grid's client coordinates as CellRect; empty while closed.
TRect EditorRect(TStringGrid& grid);

// Something done to the grid while a cell is edited, which moves that cell on the screen.
struct GridChange {
    const char* name;
    std::function<void()> change;
};
// Each change in turn: the cell (col, row) moves, and the open editor stands over it still.
void ExpectEditorFollowsCell(TStringGrid& grid, int col, int row, std::initializer_list<GridChange> changes);
