/*
 * Drives a TStringGrid in tests by sending synthetic mouse, wheel and key events straight to its
 * widgets with QApplication::sendEvent, and reads back its cell editor. Mouse and wheel events go
 * to the scroll area's viewport, where a QAbstractScrollArea receives them.
 * ExpectEditorFollowsCell combines CellRect with EditorRect to check that an open editor stays
 * over its cell as the grid changes.
 */
#include "support/gridinput.h"

#include "toolkit/tstringgrid.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

QWidget* Viewport(TStringGrid& grid)
{
    // The grid's widget is taken to be a QAbstractScrollArea.
    return static_cast<QAbstractScrollArea*>(grid.Widget())->viewport();
}

} // namespace

void ClickCell(TStringGrid& grid, int col, int row)
{
    const TRect r = grid.CellRect(col, row);
    // The centre uses integer halves, so Left 10 and Right 75 give x 42; the point is used as
    // viewport coordinates.
    const QPointF p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QWidget* viewport = Viewport(grid);
    const QPointF global = viewport->mapToGlobal(p);
    QMouseEvent press(QEvent::MouseButtonPress, p, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
}

void TurnWheel(TStringGrid& grid, int notches)
{
    QWidget* viewport = Viewport(grid);
    const QPointF p(viewport->width() / 2, viewport->height() / 2);
    // One notch is 120 units of angle delta; positive notches turn the wheel away from the user.
    QWheelEvent wheel(p, viewport->mapToGlobal(p), QPoint(), QPoint(0, notches * 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

void TypeInto(QWidget* widget, const QString& text)
{
    for (QChar ch : text) {
        // Each character goes as a key press with key 0 and the character as its text, with no
        // release.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
    }
}

void PressKey(QWidget* widget, int qtKey)
{
    // Sends a press and a release with the key code and no text.
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

QLineEdit* CellEditor(TStringGrid& grid)
{
    // The first QLineEdit below the grid widget is taken as the editor.
    return grid.Widget()->findChild<QLineEdit*>();
}

TRect EditorRect(TStringGrid& grid)
{
    const QLineEdit* editor = CellEditor(grid);
    // No editor, or a hidden one, gives an empty rectangle.
    if (!editor || editor->isHidden())
        return {};
    const QRect g = editor->geometry();
    // Right and bottom are left plus width and top plus height, one past the last pixel: position
    // 10,20 with size 64 by 18 gives 10,20,74,38.
    return Rect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
}

void ExpectEditorFollowsCell(TStringGrid& grid, int col, int row, std::initializer_list<GridChange> changes)
{
    for (const GridChange& step : changes) {
        // The cell's rectangle before the step shows whether the step really moved the cell.
        const TRect before = grid.CellRect(col, row);
        step.change();
        // The check ends at the first step that closed the editor.
        if (!grid.EditorMode()) {
            ADD_FAILURE() << "the editor closed: " << step.name;
            return;
        }
        EXPECT_NE(grid.CellRect(col, row), before) << step.name;
        EXPECT_EQ(EditorRect(grid), grid.CellRect(col, row)) << step.name;
    }
}
