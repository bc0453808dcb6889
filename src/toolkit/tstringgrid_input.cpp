/*
 * Turns Qt input on the grid's widget into grid calls: the view's key, focus, resize, paint and
 * scroll-bar handlers and an event filter on the viewport and the line editor each run grid code
 * through Dispatch. A left press either starts sizing a border inside the fixed area, opens the
 * editor on the current cell, or moves the current cell and starts a drag selection that MouseDrag
 * extends until MouseRelease. The editor is one QLineEdit on the viewport, created on first use,
 * opened by ShowEditor, placed by PlaceEditor and closed by CommitEditor or CancelEditor. editCol_
 * and editRow_ hold the edited cell while it is open and -1 otherwise, and committing_ blocks a
 * second commit while the editor is being hidden.
 */
#include "toolkit/tstringgrid.h"

#include "toolkit/dispatch.h"
#include "toolkit/classicstyle.h"
#include "toolkit/tstringgrid_p.h"

#include <QStyle>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

// Keys, mouse, wheel and the in-place editor of the grid.

namespace {

// Pixels on either side of a grid line's centre that still count as being on the border for
// sizing.
constexpr int kSizingMargin = 3;
// Rows scrolled per wheel notch of 120 angle units.
constexpr int kWheelRows = 3;

} // namespace

// ---------------------------------------------------------------- view

GridView::GridView(TStringGrid* grid) : grid_(grid)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setAutoFillBackground(false);
    // The grid paints every pixel of its viewport itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The classic scroll bars: they also draw in a fraction of the time of the default style's
    // shaded ones, which a long page repaints at every added contact.
    if (QStyle* classic = ClassicStyle()) {
        verticalScrollBar()->setStyle(classic);
        horizontalScrollBar()->setStyle(classic);
    }
    // valueChanged also fires when the grid itself sets the bars; ScrollBarMoved drops those
    // through the syncing flag.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { ScrollBarMoved(true, v); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { ScrollBarMoved(false, v); });
    // Sends the final value on release, so a thumb drag ignored without goThumbTracking still
    // scrolls once it ends.
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this,
            [this] { ScrollBarMoved(true, verticalScrollBar()->value()); });
    connect(horizontalScrollBar(), &QScrollBar::sliderReleased, this,
            [this] { ScrollBarMoved(false, horizontalScrollBar()->value()); });
}

QLineEdit* GridView::Editor()
{
    // Parented to the viewport so it sits over the cells; the filter routes its keys and its
    // focus-out to EditorKey and CommitEditor.
    if (!editor_) {
        editor_ = new QLineEdit(viewport());
        editor_->setFrame(false);
        editor_->hide();
        editor_->installEventFilter(this);
    }
    return editor_;
}

void GridView::ScrollBarMoved(bool vertical, int value)
{
    if (syncing)
        return;
    QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    // Without goThumbTracking a thumb drag does not scroll; the sliderReleased connection delivers
    // the value later.
    if (bar->isSliderDown() && !(grid_->Options() & goThumbTracking))
        return;
    Dispatch([&] {
        if (vertical)
            grid_->MoveTopLeft(grid_->LeftCol(), value);
        else
            grid_->MoveTopLeft(value, grid_->TopRow());
    });
}

void GridView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    grid_->Paint(painter, event->rect());
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    grid_->ShapeChanged();
}

void GridView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    grid_->Invalidate();
}

void GridView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    grid_->Invalidate();
}

bool GridView::focusNextPrevChild(bool next)
{
    if (grid_->Options() & goTabs)
        return false;   // Tab moves between cells
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    const int key = VirtualKeyFromQt(event->key());
    const TShiftState shift = ShiftFromQt(event->modifiers());
    Dispatch([&] {
        switch (key) {
        case VK_UP: case VK_DOWN: case VK_LEFT: case VK_RIGHT: case VK_PRIOR: case VK_NEXT:
        case VK_HOME: case VK_END: case VK_TAB:
            grid_->KeyNavigate(key, shift);
            return;
        case VK_F1 + 1:   // F2
            grid_->ShowEditor();
            return;
        case VK_RETURN:
            if (grid_->Options() & goEditing)
                grid_->ShowEditor();
            return;
        default:
            break;
        }
        // Any other key with text, and without Ctrl or Alt, passes only its first character to
        // TypeChar.
        const QString text = event->text();
        if (!text.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            grid_->TypeChar(text[0]);
    });
    // Accepted whether or not the grid used the key, so no key reaches the parent widget.
    event->accept();
}

bool GridView::EditorKey(QKeyEvent* event)
{
    const int key = VirtualKeyFromQt(event->key());
    const TShiftState shift = ShiftFromQt(event->modifiers());
    // Return commits and Escape cancels; both give focus back to the view so the grid's keys work
    // again.
    switch (key) {
    case VK_RETURN:
        Dispatch([&] { grid_->CommitEditor(); });
        setFocus();
        return true;
    case VK_ESCAPE:
        Dispatch([&] { grid_->CancelEditor(); });
        setFocus();
        return true;
    // Left, Right, Home and End fall to default and stay with the line editor to move its caret.
    case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT: case VK_TAB:
        // Without goTabs the editor keeps Tab, so focus moves on and the focus-out commit applies.
        if (key == VK_TAB && !(grid_->Options() & goTabs))
            return false;
        Dispatch([&] {
            grid_->CommitEditor();
            grid_->KeyNavigate(key, shift);
        });
        // Focus returns to the view only when the navigation left no editor open.
        if (!grid_->EditorMode())
            setFocus();
        return true;
    default:
        return false;
    }
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    if (editor_ && watched == editor_) {
        if (event->type() == QEvent::KeyPress)
            return EditorKey(static_cast<QKeyEvent*>(event));
        // Losing focus, for example to a click elsewhere, commits the visible editor's text.
        if (event->type() == QEvent::FocusOut && editor_->isVisible())
            Dispatch([&] { grid_->CommitEditor(); });
        // False so the editor still handles the event itself.
        return false;
    }
    if (watched != viewport())
        return false;
    // Runs before the control's own mouse events, so handlers see the cell already moved.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        Dispatch([&] {
            grid_->MousePress(p.x(), p.y(), e->button(), e->modifiers(),
                              event->type() == QEvent::MouseButtonDblClick);
        });
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        Dispatch([&] { grid_->MouseDrag(p.x(), p.y()); });
        break;
    }
    case QEvent::MouseButtonRelease:
        Dispatch([&] { grid_->MouseRelease(); });
        break;
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        // Integer division: a delta of 240 gives 2 steps and TopRow moves up by 6 rows; deltas
        // under 120, as fine-grained wheels send, give 0 and are dropped.
        const int steps = e->angleDelta().y() / 120;
        if (steps != 0)
            Dispatch([&] { grid_->MoveTopLeft(grid_->LeftCol(), grid_->TopRow() - steps * kWheelRows); });
        // Consumed so the scroll area does not also scroll its bars by pixels.
        return true;
    }
    default:
        break;
    }
    return false;
}

// ---------------------------------------------------------------- mouse

bool TStringGrid::SizingAt(int x, int y, bool& vertical, int& index) const
{
    // Sizing works on the borders inside the fixed rows (columns) or fixed columns (rows).
    const auto find = [this](bool v, int pos) {
        const int line = LineWidth(v);
        int edge = 0;
        const int client = ClientExtent(v);
        for (int i = 0; i < Count(v) && edge < client; ) {
            if (i < Fixed(v) || i >= First(v)) {
                edge += Extent(v, i) + line;
                if (std::abs(pos - edge + line / 2) <= kSizingMargin)
                    return i;
                ++i;
            } else {
                // Skips the cells scrolled out between the fixed ones and the first visible one.
                i = First(v);
            }
        }
        return -1;
    };
    // Column borders size only inside the fixed rows' band and row borders only inside the fixed
    // columns'; columns are tried first, so the corner sizes a column.
    if ((options_ & goColSizing) && y >= 0 && y < FixedExtent(true)) {
        index = find(false, x);
        vertical = false;
        if (index >= 0)
            return true;
    }
    if ((options_ & goRowSizing) && x >= 0 && x < FixedExtent(false)) {
        index = find(true, y);
        vertical = true;
        if (index >= 0)
            return true;
    }
    return false;
}

void TStringGrid::MousePress(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers mods, bool dbl)
{
    if (button != Qt::LeftButton)
        return;
    bool vertical = false;
    int index = -1;
    // A double click never starts sizing.
    if (!dbl && SizingAt(x, y, vertical, index)) {
        // The editor is closed first so it cannot stay over a cell whose size changes.
        CommitEditor();
        sizing_ = true;
        sizingVertical_ = vertical;
        sizingIndex_ = index;
        sizingOrigin_ = vertical ? y : x;
        // The start extent and press point let MouseDrag set start plus movement instead of adding
        // up deltas.
        sizingStart_ = Extent(vertical, index);
        return;
    }
    int col = -1, row = -1;
    MouseToCell(x, y, col, row);
    // Clicks on fixed cells or outside any cell (-1) do nothing.
    if (col < fixedCols_ || row < fixedRows_)
        return;
    // A click on the current cell opens the editor instead of moving; a double click while it is
    // already open leaves it as it is.
    if ((options_ & goEditing) && col == current_.X && row == current_.Y) {
        if (dbl || !EditorMode())
            ShowEditor();
        return;
    }
    const bool extend = (mods & Qt::ShiftModifier) && (options_ & goRangeSelect);
    // A drag selection starts only if OnSelectCell accepted the move.
    if (MoveCurrent(col, row, !extend, true))
        selecting_ = (options_ & goRangeSelect) != 0;
}

void TStringGrid::MouseDrag(int x, int y)
{
    if (sizing_) {
        // With a start width of 64, dragging 80 pixels left gives max(0, -16), so the width is 0.
        const int delta = (sizingVertical_ ? y : x) - sizingOrigin_;
        if (sizingVertical_)
            SetRowHeight(sizingIndex_, std::max(0, sizingStart_ + delta));
        else
            SetColWidth(sizingIndex_, std::max(0, sizingStart_ + delta));
        return;
    }
    bool vertical = false;
    int index = -1;
    const bool onBorder = SizingAt(x, y, vertical, index);
    // Off a border the viewport shows the grid's own cursor.
    if (onBorder)
        view_->viewport()->setCursor(vertical ? Qt::SplitVCursor : Qt::SplitHCursor);
    else
        view_->viewport()->unsetCursor();
    // Checks the real button state as well, so a release that never arrived does not keep
    // extending the selection.
    if (!selecting_ || !(QApplication::mouseButtons() & Qt::LeftButton))
        return;
    int col = -1, row = -1;
    MouseToCell(x, y, col, row);
    // The anchor stays put, so the selection runs from the pressed cell to the one under the
    // mouse.
    if (col >= fixedCols_ && row >= fixedRows_ && (col != current_.X || row != current_.Y))
        MoveCurrent(col, row, false, true);
}

void TStringGrid::MouseRelease()
{
    selecting_ = false;
    sizing_ = false;
}

// ---------------------------------------------------------------- editing

bool TStringGrid::EditorMode() const
{
    // True while the editor is shown, even when it sits off-screen after scrolling.
    return view_->ExistingEditor() && !view_->ExistingEditor()->isHidden();
}

void TStringGrid::SetEditorMode(bool on)
{
    if (on)
        ShowEditor();
    else
        CommitEditor();
}

void TStringGrid::ShowEditor(const QString* replaceWith)
{
    // Nothing opens without goEditing or on a fixed current cell.
    if (!(options_ & goEditing) || current_.X < fixedCols_ || current_.Y < fixedRows_)
        return;
    QLineEdit* editor = view_->Editor();
    // Already editing this cell: only the text is replaced, as when a typed character arrives.
    if (EditorMode() && editCol_ == current_.X && editRow_ == current_.Y) {
        if (replaceWith)
            editor->setText(*replaceWith);
        return;
    }
    // Scrolls first so that PlaceEditor finds the cell visible.
    ScrollInView(current_.X, current_.Y);
    editCol_ = current_.X;
    editRow_ = current_.Y;
    editor->setFont(Font()->ToQFont());
    editor->setText(replaceWith ? *replaceWith : Cells(editCol_, editRow_));
    PlaceEditor();
    editor->show();
    editor->setFocus();
    // Typed text keeps the caret at its end for more typing; opened text is all selected so typing
    // overwrites it.
    if (replaceWith)
        editor->end(false);
    else
        editor->selectAll();
}

void TStringGrid::PlaceEditor()
{
    // Called before the editor is shown too, so it opens over its cell: the cell being edited
    // decides, not whether the editor shows yet.
    QLineEdit* editor = view_->ExistingEditor();
    if (!editor || editCol_ < 0 || editRow_ < 0)
        return;
    const TRect r = CellRect(editCol_, editRow_);
    if (r.Width() <= 0) {
        // Moved off the viewport rather than hidden, so EditorMode stays true and the text is kept
        // while the cell is scrolled away.
        editor->setGeometry(-1000, -1000, 10, 10);   // scrolled away; keeps its text
        return;
    }
    editor->setGeometry(r.Left, r.Top, r.Width(), r.Height());
}

void TStringGrid::CommitEditor()
{
    QLineEdit* editor = view_->ExistingEditor();
    // committing_ stops the focus-out that hiding the editor can send from committing a second
    // time.
    if (committing_ || !editor || editor->isHidden())
        return;
    committing_ = true;
    const int col = editCol_, row = editRow_;
    const QString text = editor->text();
    const bool hadFocus = editor->hasFocus();
    // The cell is saved in locals first because the fields are cleared before the editor hides.
    editCol_ = editRow_ = -1;
    editor->hide();
    if (hadFocus)
        view_->setFocus();
    committing_ = false;
    // Unchanged text writes nothing and fires no OnSetEditText.
    if (text != CellView(col, row)) {
        SetCell(col, row, text);
        Fire(OnSetEditText, this, col, row, text);
    }
}

void TStringGrid::CancelEditor()
{
    QLineEdit* editor = view_->ExistingEditor();
    if (!editor || editor->isHidden())
        return;
    // The flag makes the focus-out commit return early during hide, so the discarded text is not
    // written.
    committing_ = true;
    editCol_ = editRow_ = -1;
    editor->hide();
    committing_ = false;
}
