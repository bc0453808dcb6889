#include "toolkit/tstringgrid.h"

#include "toolkit/dispatch.h"
#include "toolkit/tstringgrid_p.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <exception>

namespace {

bool SameFont(const TFont& a, const TFont& b)
{
    return a.Name() == b.Name() && a.Size() == b.Size() && a.Color() == b.Color()
        && a.Style() == b.Style();
}

constexpr int kSizingMargin = 3;
constexpr int kWheelRows = 3;

} // namespace

// ---------------------------------------------------------------- view

GridView::GridView(TStringGrid* grid) : grid_(grid)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setAutoFillBackground(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { ScrollBarMoved(true, v); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { ScrollBarMoved(false, v); });
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this,
            [this] { ScrollBarMoved(true, verticalScrollBar()->value()); });
    connect(horizontalScrollBar(), &QScrollBar::sliderReleased, this,
            [this] { ScrollBarMoved(false, horizontalScrollBar()->value()); });
}

QLineEdit* GridView::Editor()
{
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
        const QString text = event->text();
        if (!text.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            grid_->TypeChar(text[0]);
    });
    event->accept();
}

bool GridView::EditorKey(QKeyEvent* event)
{
    const int key = VirtualKeyFromQt(event->key());
    const TShiftState shift = ShiftFromQt(event->modifiers());
    switch (key) {
    case VK_RETURN:
        Dispatch([&] { grid_->CommitEditor(); });
        setFocus();
        return true;
    case VK_ESCAPE:
        Dispatch([&] { grid_->CancelEditor(); });
        setFocus();
        return true;
    case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT: case VK_TAB:
        if (key == VK_TAB && !(grid_->Options() & goTabs))
            return false;
        Dispatch([&] {
            grid_->CommitEditor();
            grid_->KeyNavigate(key, shift);
        });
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
        if (event->type() == QEvent::FocusOut && editor_->isVisible())
            Dispatch([&] { grid_->CommitEditor(); });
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
        const int steps = e->angleDelta().y() / 120;
        if (steps != 0)
            Dispatch([&] { grid_->MoveTopLeft(grid_->LeftCol(), grid_->TopRow() - steps * kWheelRows); });
        return true;
    }
    default:
        break;
    }
    return false;
}

// ---------------------------------------------------------------- grid

TStringGrid::TStringGrid(TComponent* owner) : TWinControl(owner, nullptr)
{
    view_ = new GridView(this);
    AttachWidget(view_);
    WatchChild(view_->viewport());
    view_->viewport()->installEventFilter(view_);
    view_->resize(320, 120);
    cells_.SetColCount(5);
    cells_.SetRowCount(5);
    colWidths_.assign(5, defaultColWidth_);
    rowHeights_.assign(5, defaultRowHeight_);
    TControl::SetColor(clWindow);
    ApplyFont();
    ShapeChanged();
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::Changed()
{
    paintSuspended_ = false;
    Invalidate();
}

void TStringGrid::ApplyFont()
{
    if (view_ && view_->ExistingEditor())
        view_->ExistingEditor()->setFont(Font()->ToQFont());
    Changed();
}

void TStringGrid::ApplyColor()
{
    Changed();
}

bool TStringGrid::CellShowing(int col, int row) const
{
    const auto showing = [this](bool vertical, int i) {
        if (i < Fixed(vertical))
            return true;
        return i >= First(vertical) && Position(vertical, i) >= 0;
    };
    return showing(false, col) && showing(true, row);
}

void TStringGrid::SetCell(int col, int row, QStringView text)
{
    cells_.SetCell(col, row, text);
    ++version_;
    if (CellShowing(col, row))
        Changed();
}

void TStringGrid::SetCols(int col, const QStringList& cells)
{
    cells_.SetCol(col, cells);
    ++version_;
    Changed();
}

void TStringGrid::SetRows(int row, const QStringList& cells)
{
    cells_.SetRow(row, cells);
    ++version_;
    if (row < fixedRows_ || (row >= topRow_ && Position(true, row) >= 0))
        Changed();
}

void TStringGrid::SetTable(const std::vector<QString>& cells, int colCount)
{
    CancelEditor();
    cells_.SetTable(cells, std::max(colCount, 1));
    TableReplaced();
}

void TStringGrid::SetTable(QString text, std::vector<GridCells::Range> cells, int colCount)
{
    CancelEditor();
    cells_.SetTable(std::move(text), std::move(cells), std::max(colCount, 1));
    TableReplaced();
}

void TStringGrid::TableReplaced()
{
    ++version_;
    if (cells_.RowCount() < 1)
        cells_.SetRowCount(1);
    colWidths_.resize(ColCount(), defaultColWidth_);
    rowHeights_.assign(RowCount(), defaultRowHeight_);
    ShapeChanged();
}

void TStringGrid::SetRowCount(int rows)
{
    rows = std::max(rows, 1);
    if (rows == RowCount())
        return;
    if (editRow_ >= rows)
        CancelEditor();
    cells_.SetRowCount(rows);
    ++version_;
    rowHeights_.resize(rows, defaultRowHeight_);
    ShapeChanged();
}

void TStringGrid::SetColCount(int cols)
{
    cols = std::max(cols, 1);
    if (cols == ColCount())
        return;
    if (editCol_ >= cols)
        CancelEditor();
    cells_.SetColCount(cols);
    ++version_;
    colWidths_.resize(cols, defaultColWidth_);
    ShapeChanged();
}

void TStringGrid::SetFixedRows(int rows)
{
    fixedRows_ = std::clamp(rows, 0, RowCount() - 1);
    ShapeChanged();
}

void TStringGrid::SetFixedCols(int cols)
{
    fixedCols_ = std::clamp(cols, 0, ColCount() - 1);
    ShapeChanged();
}

void TStringGrid::SetDefaultColWidth(int width)
{
    defaultColWidth_ = std::max(width, 0);
    colWidths_.assign(ColCount(), defaultColWidth_);
    ShapeChanged();
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    defaultRowHeight_ = std::max(height, 0);
    rowHeights_.assign(RowCount(), defaultRowHeight_);
    ShapeChanged();
}

int TStringGrid::ColWidths(int col) const
{
    return col >= 0 && col < int(colWidths_.size()) ? colWidths_[col] : defaultColWidth_;
}

void TStringGrid::SetColWidth(int col, int width)
{
    if (col < 0 || col >= ColCount())
        return;
    colWidths_[col] = std::max(width, 0);
    ShapeChanged();
}

int TStringGrid::RowHeights(int row) const
{
    return row >= 0 && row < int(rowHeights_.size()) ? rowHeights_[row] : defaultRowHeight_;
}

void TStringGrid::SetRowHeight(int row, int height)
{
    if (row < 0 || row >= RowCount())
        return;
    rowHeights_[row] = std::max(height, 0);
    ShapeChanged();
}

void TStringGrid::SetGridLineWidth(int width)
{
    gridLineWidth_ = std::max(width, 0);
    ShapeChanged();
}

void TStringGrid::SetOptions(TGridOptions options)
{
    options_ = options;
    if (!(options_ & goEditing))
        CommitEditor();
    ShapeChanged();
}

void TStringGrid::SetFixedColor(TColor color)
{
    fixedColor_ = color;
    Changed();
}

// ---------------------------------------------------------------- axes

int TStringGrid::LineWidth(bool vertical) const
{
    // Rows are separated by horizontal lines, columns by vertical ones.
    const TGridOptions any = vertical ? (goFixedHorzLine | goHorzLine) : (goFixedVertLine | goVertLine);
    return (options_ & any) ? gridLineWidth_ : 0;
}

int TStringGrid::Extent(bool vertical, int index) const
{
    return vertical ? RowHeights(index) : ColWidths(index);
}

int TStringGrid::ClientExtent(bool vertical) const
{
    const QWidget* vp = view_->viewport();
    return vertical ? vp->height() : vp->width();
}

int TStringGrid::FixedExtent(bool vertical) const
{
    int pos = 0;
    const int line = LineWidth(vertical);
    for (int i = 0; i < Fixed(vertical); ++i)
        pos += Extent(vertical, i) + line;
    return pos;
}

int TStringGrid::Position(bool vertical, int index) const
{
    if (index < 0 || index >= Count(vertical))
        return -1;
    const int line = LineWidth(vertical);
    const int client = ClientExtent(vertical);
    int pos = 0;
    if (index < Fixed(vertical)) {
        for (int i = 0; i < index; ++i)
            pos += Extent(vertical, i) + line;
        return pos < client ? pos : -1;
    }
    if (index < First(vertical))
        return -1;
    pos = FixedExtent(vertical);
    for (int i = First(vertical); i < index && pos < client; ++i)
        pos += Extent(vertical, i) + line;
    return pos < client ? pos : -1;
}

int TStringGrid::CellAt(bool vertical, int pos) const
{
    if (pos < 0 || pos >= ClientExtent(vertical))
        return -1;
    const int line = LineWidth(vertical);
    int edge = 0;
    for (int i = 0; i < Fixed(vertical); ++i) {
        edge += Extent(vertical, i) + line;
        if (pos < edge)
            return i;
    }
    // A grid line belongs to the cell before it.
    for (int i = First(vertical); i < Count(vertical); ++i) {
        edge += Extent(vertical, i) + line;
        if (pos < edge)
            return i;
    }
    return -1;
}

int TStringGrid::MaxFirst(bool vertical) const
{
    const int fixed = Fixed(vertical);
    const int available = ClientExtent(vertical) - FixedExtent(vertical);
    const int line = LineWidth(vertical);
    int used = 0;
    int i = Count(vertical) - 1;
    for (; i >= fixed; --i) {
        used += Extent(vertical, i) + line;
        if (used > available + line)
            break;
    }
    return std::clamp(i + 1, fixed, std::max(fixed, Count(vertical) - 1));
}

int TStringGrid::VisibleRowCount() const
{
    const int client = ClientExtent(true);
    const int line = LineWidth(true);
    int pos = FixedExtent(true), n = 0;
    for (int r = topRow_; r < RowCount(); ++r) {
        if (pos + RowHeights(r) > client)
            break;
        pos += RowHeights(r) + line;
        ++n;
    }
    return n;
}

int TStringGrid::VisibleColCount() const
{
    const int client = ClientExtent(false);
    const int line = LineWidth(false);
    int pos = FixedExtent(false), n = 0;
    for (int c = leftCol_; c < ColCount(); ++c) {
        if (pos + ColWidths(c) > client)
            break;
        pos += ColWidths(c) + line;
        ++n;
    }
    return n;
}

void TStringGrid::MouseToCell(int x, int y, int& col, int& row) const
{
    col = CellAt(false, x);
    row = CellAt(true, y);
    if (col < 0 || row < 0)
        col = row = -1;
}

TRect TStringGrid::CellRect(int col, int row) const
{
    const int x = Position(false, col);
    const int y = Position(true, row);
    if (x < 0 || y < 0)
        return {};
    return Rect(x, y, x + ColWidths(col), y + RowHeights(row));
}

// ---------------------------------------------------------------- scrolling and current cell

void TStringGrid::ShapeChanged()
{
    fixedRows_ = std::clamp(fixedRows_, 0, RowCount() - 1);
    fixedCols_ = std::clamp(fixedCols_, 0, ColCount() - 1);
    ClampCurrent();
    const int top = std::clamp(topRow_, fixedRows_, MaxFirst(true));
    const int left = std::clamp(leftCol_, fixedCols_, MaxFirst(false));
    if (top != topRow_ || left != leftCol_) {
        topRow_ = top;
        leftCol_ = left;
        Fire(OnTopLeftChanged, this);
    }
    UpdateScrollBars();
    PlaceEditor();
    Changed();
}

void TStringGrid::ClampCurrent()
{
    const auto clampPoint = [this](TPoint& p) {
        p.X = std::clamp(p.X, fixedCols_, ColCount() - 1);
        p.Y = std::clamp(p.Y, fixedRows_, RowCount() - 1);
    };
    clampPoint(current_);
    clampPoint(anchor_);
}

void TStringGrid::UpdateScrollBars()
{
    if (view_->syncing)
        return;
    view_->syncing = true;
    for (int pass = 0; pass < 2; ++pass) {   // a bar that appears narrows the other axis
        for (bool vertical : {true, false}) {
            QScrollBar* bar = vertical ? view_->verticalScrollBar() : view_->horizontalScrollBar();
            const int fixed = Fixed(vertical);
            const int max = MaxFirst(vertical);
            bar->setRange(fixed, max);
            bar->setPageStep(std::max(1, vertical ? VisibleRowCount() : VisibleColCount()));
            bar->setSingleStep(1);
            bar->setValue(First(vertical));
            const Qt::ScrollBarPolicy policy = max > fixed ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
            if (vertical)
                view_->setVerticalScrollBarPolicy(policy);
            else
                view_->setHorizontalScrollBarPolicy(policy);
        }
    }
    view_->syncing = false;
}

void TStringGrid::MoveTopLeft(int left, int top)
{
    top = std::clamp(top, fixedRows_, MaxFirst(true));
    left = std::clamp(left, fixedCols_, MaxFirst(false));
    if (top == topRow_ && left == leftCol_)
        return;
    topRow_ = top;
    leftCol_ = left;
    UpdateScrollBars();
    PlaceEditor();
    Changed();
    Fire(OnTopLeftChanged, this);
}

void TStringGrid::SetTopRow(int row)
{
    MoveTopLeft(leftCol_, row);
}

void TStringGrid::SetLeftCol(int col)
{
    MoveTopLeft(col, topRow_);
}

void TStringGrid::ScrollInView(int col, int row)
{
    const auto first = [this](bool vertical, int index) {
        const int current = First(vertical);
        if (index < Fixed(vertical))
            return current;
        if (index <= current)
            return index;
        // Scroll just far enough that the cell is wholly visible.
        const int available = ClientExtent(vertical) - FixedExtent(vertical);
        const int line = LineWidth(vertical);
        int used = 0, f = index;
        for (; f >= current; --f) {
            used += Extent(vertical, f) + line;
            if (used > available + line)
                break;
        }
        return std::max(current, std::min(index, f + 1));
    };
    MoveTopLeft(first(false, col), first(true, row));
}

bool TStringGrid::MoveCurrent(int col, int row, bool moveAnchor, bool show)
{
    if (col < fixedCols_ || row < fixedRows_ || col >= ColCount() || row >= RowCount())
        return false;
    bool canSelect = true;
    if (OnSelectCell)
        Dispatch([&] { OnSelectCell(this, col, row, canSelect); });
    if (!canSelect)
        return false;
    if (col != editCol_ || row != editRow_)
        CommitEditor();
    current_ = {col, row};
    if (moveAnchor || !(options_ & goRangeSelect))
        anchor_ = current_;
    if (show)
        ScrollInView(col, row);
    Changed();
    if ((options_ & goEditing) && (options_ & goAlwaysShowEditor))
        ShowEditor();
    return true;
}

void TStringGrid::SetRow(int row)
{
    if (row != current_.Y)
        MoveCurrent(current_.X, row, true, true);
}

void TStringGrid::SetCol(int col)
{
    if (col != current_.X)
        MoveCurrent(col, current_.Y, true, true);
}

TGridRect TStringGrid::Selection() const
{
    TGridRect r{std::min(anchor_.X, current_.X), std::min(anchor_.Y, current_.Y),
                std::max(anchor_.X, current_.X), std::max(anchor_.Y, current_.Y)};
    if (options_ & goRowSelect) {
        r.Left = fixedCols_;
        r.Right = ColCount() - 1;
    }
    return r;
}

void TStringGrid::SetSelection(const TGridRect& rect)
{
    const auto cx = [this](int c) { return std::clamp(c, fixedCols_, ColCount() - 1); };
    const auto cy = [this](int r) { return std::clamp(r, fixedRows_, RowCount() - 1); };
    const TPoint anchor{cx(std::min(rect.Left, rect.Right)), cy(std::min(rect.Top, rect.Bottom))};
    const TPoint current{cx(std::max(rect.Left, rect.Right)), cy(std::max(rect.Top, rect.Bottom))};
    if (current.X != editCol_ || current.Y != editRow_)
        CommitEditor();
    anchor_ = anchor;
    current_ = current;
    Changed();
}

void TStringGrid::KeyNavigate(int key, TShiftState shift)
{
    const bool extend = (shift & ssShift) && (options_ & goRangeSelect) && key != VK_TAB;
    const bool ctrl = shift & ssCtrl;
    int c = current_.X, r = current_.Y;
    const int page = std::max(1, VisibleRowCount());
    switch (key) {
    case VK_UP: --r; break;
    case VK_DOWN: ++r; break;
    case VK_LEFT:
        if (options_ & goRowSelect) {
            MoveTopLeft(leftCol_ - 1, topRow_);
            return;
        }
        --c;
        break;
    case VK_RIGHT:
        if (options_ & goRowSelect) {
            MoveTopLeft(leftCol_ + 1, topRow_);
            return;
        }
        ++c;
        break;
    case VK_PRIOR:
        if (ctrl) r = fixedRows_;
        else {
            r -= page;
            MoveTopLeft(leftCol_, topRow_ - page);
        }
        break;
    case VK_NEXT:
        if (ctrl) r = RowCount() - 1;
        else {
            r += page;
            MoveTopLeft(leftCol_, topRow_ + page);
        }
        break;
    case VK_HOME:
        c = fixedCols_;
        if (ctrl) r = fixedRows_;
        break;
    case VK_END:
        c = ColCount() - 1;
        if (ctrl) r = RowCount() - 1;
        break;
    case VK_TAB:
        if (!(options_ & goTabs))
            return;
        if (shift & ssShift) {
            if (--c < fixedCols_) {
                c = ColCount() - 1;
                if (--r < fixedRows_) r = RowCount() - 1;
            }
        } else if (++c >= ColCount()) {
            c = fixedCols_;
            if (++r >= RowCount()) r = fixedRows_;
        }
        break;
    default:
        return;
    }
    c = std::clamp(c, fixedCols_, ColCount() - 1);
    r = std::clamp(r, fixedRows_, RowCount() - 1);
    if (c != current_.X || r != current_.Y)
        MoveCurrent(c, r, !extend, true);
}

void TStringGrid::TypeChar(QChar ch)
{
    if (!(options_ & goEditing) || ch.category() == QChar::Other_Control)
        return;
    const QString text(ch);
    ShowEditor(&text);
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
                i = First(v);
            }
        }
        return -1;
    };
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
    if (!dbl && SizingAt(x, y, vertical, index)) {
        CommitEditor();
        sizing_ = true;
        sizingVertical_ = vertical;
        sizingIndex_ = index;
        sizingOrigin_ = vertical ? y : x;
        sizingStart_ = Extent(vertical, index);
        return;
    }
    int col = -1, row = -1;
    MouseToCell(x, y, col, row);
    if (col < fixedCols_ || row < fixedRows_)
        return;
    if ((options_ & goEditing) && col == current_.X && row == current_.Y) {
        if (dbl || !EditorMode())
            ShowEditor();
        return;
    }
    const bool extend = (mods & Qt::ShiftModifier) && (options_ & goRangeSelect);
    if (MoveCurrent(col, row, !extend, true))
        selecting_ = (options_ & goRangeSelect) != 0;
}

void TStringGrid::MouseDrag(int x, int y)
{
    if (sizing_) {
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
    if (!selecting_ || !(QApplication::mouseButtons() & Qt::LeftButton))
        return;
    int col = -1, row = -1;
    MouseToCell(x, y, col, row);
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
    if (!(options_ & goEditing) || current_.X < fixedCols_ || current_.Y < fixedRows_)
        return;
    QLineEdit* editor = view_->Editor();
    if (EditorMode() && editCol_ == current_.X && editRow_ == current_.Y) {
        if (replaceWith)
            editor->setText(*replaceWith);
        return;
    }
    ScrollInView(current_.X, current_.Y);
    editCol_ = current_.X;
    editRow_ = current_.Y;
    editor->setFont(Font()->ToQFont());
    editor->setText(replaceWith ? *replaceWith : Cells(editCol_, editRow_));
    PlaceEditor();
    editor->show();
    editor->setFocus();
    if (replaceWith)
        editor->end(false);
    else
        editor->selectAll();
}

void TStringGrid::PlaceEditor()
{
    QLineEdit* editor = view_->ExistingEditor();
    if (!editor || editor->isHidden())
        return;
    const TRect r = CellRect(editCol_, editRow_);
    if (r.Width() <= 0) {
        editor->setGeometry(-1000, -1000, 10, 10);   // scrolled away; keeps its text
        return;
    }
    editor->setGeometry(r.Left, r.Top, r.Width(), r.Height());
}

void TStringGrid::CommitEditor()
{
    QLineEdit* editor = view_->ExistingEditor();
    if (committing_ || !editor || editor->isHidden())
        return;
    committing_ = true;
    const int col = editCol_, row = editRow_;
    const QString text = editor->text();
    const bool hadFocus = editor->hasFocus();
    editCol_ = editRow_ = -1;
    editor->hide();
    if (hadFocus)
        view_->setFocus();
    committing_ = false;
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
    committing_ = true;
    editCol_ = editRow_ = -1;
    editor->hide();
    committing_ = false;
}

// ---------------------------------------------------------------- painting

void TStringGrid::Paint(QPainter& painter, const QRect& area)
{
    const int width = view_->viewport()->width();
    const int height = view_->viewport()->height();
    const QColor background = ToQColor(Color());
    if (paintSuspended_) {
        painter.fillRect(area, background);
        return;
    }
    struct Span { int index, pos; };
    const auto visible = [this](bool vertical, int client) {
        std::vector<Span> spans;
        const int line = LineWidth(vertical);
        int pos = 0;
        for (int i = 0; i < Fixed(vertical) && pos < client; ++i) {
            spans.push_back({i, pos});
            pos += Extent(vertical, i) + line;
        }
        for (int i = First(vertical); i < Count(vertical) && pos < client; ++i) {
            spans.push_back({i, pos});
            pos += Extent(vertical, i) + line;
        }
        return std::make_pair(spans, pos);
    };
    const auto [cols, gridRight] = visible(false, width);
    const auto [rows, gridBottom] = visible(true, height);

    if (gridRight < width)
        painter.fillRect(QRect(gridRight, 0, width - gridRight, height), background);
    if (gridBottom < height)
        painter.fillRect(QRect(0, gridBottom, std::min(gridRight, width), height - gridBottom), background);

    const int vLine = LineWidth(false), hLine = LineWidth(true);
    const TColor lineColor = ColorToRGB(Color()) == clSilver ? clGray : clSilver;
    canvas_.Attach(&painter);
    std::exception_ptr failure;
    for (const Span& rs : rows) {
        const int h = RowHeights(rs.index);
        for (const Span& cs : cols) {
            const int w = ColWidths(cs.index);
            const QRect whole(cs.pos, rs.pos, w + vLine, h + hLine);
            if (!whole.intersects(area))
                continue;
            const bool fixed = cs.index < fixedCols_ || rs.index < fixedRows_;
            if (vLine > 0) {
                const bool on = options_ & (fixed ? goFixedVertLine : goVertLine);
                const TColor c = on ? (fixed ? clBlack : lineColor) : (fixed ? fixedColor_ : Color());
                painter.fillRect(QRect(cs.pos + w, rs.pos, vLine, h + hLine), ToQColor(c));
            }
            if (hLine > 0) {
                const bool on = options_ & (fixed ? goFixedHorzLine : goHorzLine);
                const TColor c = on ? (fixed ? clBlack : lineColor) : (fixed ? fixedColor_ : Color());
                painter.fillRect(QRect(cs.pos, rs.pos + h, w, hLine), ToQColor(c));
            }
            const TRect rect = Rect(cs.pos, rs.pos, cs.pos + w, rs.pos + h);
            if (failure) {
                painter.fillRect(QRect(rect.Left, rect.Top, w, h), background);
                continue;
            }
            try {
                DrawOneCell(cs.index, rs.index, rect);
            } catch (...) {
                failure = std::current_exception();
            }
        }
    }
    canvas_.Detach();
    if (failure) {
        // Painting stops until the grid changes, so a failing handler cannot loop on its message.
        paintSuspended_ = true;
        QTimer::singleShot(0, view_, [failure] { Dispatch([&] { std::rethrow_exception(failure); }); });
    }
}

void TStringGrid::DrawOneCell(int col, int row, const TRect& rect)
{
    TGridDrawState state = 0;
    const bool fixed = col < fixedCols_ || row < fixedRows_;
    const bool focusedGrid = view_->hasFocus() || EditorMode();
    if (fixed) {
        state |= gdFixed;
    } else {
        const TGridRect sel = Selection();
        if (col >= sel.Left && col <= sel.Right && row >= sel.Top && row <= sel.Bottom)
            state |= gdSelected;
        if (focusedGrid && col == current_.X && row == current_.Y)
            state |= gdFocused;
    }
    if (defaultDrawing_) {
        if (!SameFont(*canvas_.Font(), *Font()))
            canvas_.Font()->Assign(*Font());
        if ((state & gdSelected)
            && (!(state & gdFocused) || (options_ & (goDrawFocusSelected | goRowSelect)))) {
            canvas_.Brush()->SetColor(clHighlight);
            canvas_.Font()->SetColor(clHighlightText);
        } else {
            canvas_.Brush()->SetColor(fixed ? fixedColor_ : Color());
        }
        canvas_.Brush()->SetStyle(bsSolid);
        canvas_.TextRect(rect, rect.Left + 2, rect.Top + 2, Cells(col, row));
    }
    if (OnDrawCell)
        OnDrawCell(this, col, row, rect, state);
    if (defaultDrawing_ && fixed && (options_ & (goFixedVertLine | goFixedHorzLine)))
        canvas_.DrawEdge(rect, BDR_RAISEDINNER, BF_RECT);
    if (defaultDrawing_ && (state & gdFocused) && !(options_ & goRowSelect)
        && (options_ & (goEditing | goAlwaysShowEditor)) != (goEditing | goAlwaysShowEditor))
        canvas_.DrawFocusRect(rect);
}
