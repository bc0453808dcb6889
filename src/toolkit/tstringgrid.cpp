/*
 * Runs a grid of text cells in a scroll area. It keeps the cells, per-column widths and per-row
 * heights, fixed leading rows and columns, the first scrollable row and column, and a current cell
 * with an anchor for range selection. One set of axis helpers takes vertical = true for rows and
 * false for columns. Mutators end in either ShapeChanged, which re-clamps, resyncs the scroll
 * bars, places the editor and repaints, or Changed, which only repaints. changes_ records which
 * rows each change touched.
 */
#include "toolkit/tstringgrid.h"

#include "toolkit/dispatch.h"
#include "toolkit/tstringgrid_p.h"

#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

// ---------------------------------------------------------------- grid

TStringGrid::TStringGrid(TComponent* owner) : TWinControl(owner, nullptr)
{
    view_ = new GridView(this);
    AttachWidget(view_);
    WatchChild(view_->viewport());
    // The view filters its own viewport's events.
    view_->viewport()->installEventFilter(view_);
    view_->resize(320, 120);
    // The grid starts 5 by 5, with width and height vectors as long as the counts.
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
    // Any change lifts a paint suspension before the repaint is scheduled.
    paintSuspended_ = false;
    Invalidate();
}

void TStringGrid::Invalidate()
{
    view_->viewport()->update();
}

void TStringGrid::Repaint()
{
    // Paints at once, unlike Invalidate, which only schedules a paint.
    view_->viewport()->repaint();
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
    // Fixed cells always count. A scrollable cell counts from the first scrollable index on while
    // it starts inside the client area, even if it is cut off.
    const auto showing = [this](bool vertical, int i) {
        if (i < Fixed(vertical))
            return true;
        return i >= First(vertical) && Position(vertical, i) >= 0;
    };
    return showing(false, col) && showing(true, row);
}

void TStringGrid::SetCell(int col, int row, QStringView text)
{
    // An editor open on this cell shows the new text, so closing it cannot write the old one back.
    if (col == editCol_ && row == editRow_)
        if (QLineEdit* editor = view_->ExistingEditor())
            editor->setText(text.toString());
    cells_.SetCell(col, row, text);
    changes_.Note(row, row);
    // Off-screen cells change silently; only the row is noted.
    if (CellShowing(col, row))
        Changed();
}

void TStringGrid::SetCols(int col, const QStringList& cells)
{
    cells_.SetCol(col, cells);
    // Every row is noted and the grid always repaints, as the column may cross them all.
    changes_.Note(0, RowCount() - 1);
    Changed();
}

void TStringGrid::SetRows(int row, const QStringList& cells)
{
    cells_.SetRow(row, cells);
    changes_.Note(row, row);
    // Only the row's visibility is checked; the columns it covers are not.
    if (row < fixedRows_ || (row >= topRow_ && Position(true, row) >= 0))
        Changed();
}

void TStringGrid::MoveRow(int from, int to)
{
    // Out-of-range or equal rows change nothing.
    if (from < 0 || to < 0 || from >= RowCount() || to >= RowCount() || from == to)
        return;
    // The editor is cancelled because the rows under it shift.
    CancelEditor();
    cells_.MoveRow(from, to);
    // The row heights move with the row. From 1 to 3 turns heights [a, b, c, d] into [a, c, d, b];
    // from 3 to 1 turns them into [a, d, b, c].
    if (int(rowHeights_.size()) > std::max(from, to)) {
        const auto heights = rowHeights_.begin();
        if (from < to)
            std::rotate(heights + from, heights + from + 1, heights + to + 1);
        else
            std::rotate(heights + to, heights + from, heights + from + 1);
    }
    changes_.Note(std::min(from, to), std::max(from, to));
    Changed();
}

void TStringGrid::SetTable(const std::vector<QString>& cells, int colCount)
{
    CancelEditor();
    // A column count below 1 becomes 1.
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
    // Every row is noted and at least one row is kept. Existing columns keep their widths, but
    // every row height returns to the default.
    changes_.NoteAll();
    if (cells_.RowCount() < 1)
        cells_.SetRowCount(1);
    colWidths_.resize(ColCount(), defaultColWidth_);
    rowHeights_.assign(RowCount(), defaultRowHeight_);
    ShapeChanged();
}

void TStringGrid::SetRowCount(int rows)
{
    // At least one row. The editor is cancelled only if its row goes away.
    rows = std::max(rows, 1);
    if (rows == RowCount())
        return;
    if (editRow_ >= rows)
        CancelEditor();
    const int kept = std::min(rows, RowCount());
    cells_.SetRowCount(rows);
    // From 10 to 6 rows, rows 6 to the end are noted; from 6 to 10, rows 6 to 9, the new ones.
    changes_.Note(kept, GridRowSpan::kToEnd);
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
    changes_.NoteAll();
    colWidths_.resize(cols, defaultColWidth_);
    ShapeChanged();
}

void TStringGrid::SetFixedRows(int rows)
{
    // At most RowCount - 1 fixed rows, so at least one row stays scrollable.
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
    // A new default replaces every column's width, including widths set one by one.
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
    // Out-of-range columns answer the default width.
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

void TStringGrid::SetOptions(TGridOptions options)
{
    options_ = options;
    // Turning editing off commits any open editor.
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
    // An axis has grid lines if either its fixed or its normal line option is set.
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
    // Positions outside the client area map to no cell.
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
    // The answer stays between the fixed count and the last index, so an empty scrollable range
    // still gives a valid first index.
    return std::clamp(i + 1, fixed, std::max(fixed, Count(vertical) - 1));
}

int TStringGrid::VisibleRowCount() const
{
    const int client = ClientExtent(true);
    const int line = LineWidth(true);
    int pos = FixedExtent(true), n = 0;
    for (int r = topRow_; r < RowCount(); ++r) {
        // Only wholly visible rows count, and their trailing line need not fit. With client 60,
        // fixed extent 25 and rows 24 high, one row fits (25 + 24 = 49) and a second would end at
        // 74.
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
    // Either both indexes are found or both are -1.
    if (col < 0 || row < 0)
        col = row = -1;
}

TRect TStringGrid::CellRect(int col, int row) const
{
    const int x = Position(false, col);
    const int y = Position(true, row);
    if (x < 0 || y < 0)
        return {};
    // Empty when either axis is off-screen; a cell cut off at the edge still gets its full size.
    return Rect(x, y, x + ColWidths(col), y + RowHeights(row));
}

// ---------------------------------------------------------------- scrolling and current cell

void TStringGrid::ShapeChanged()
{
    // Row and column counts may have shrunk, so the fixed counts are re-clamped before current,
    // anchor and scroll position, which all depend on them.
    fixedRows_ = std::clamp(fixedRows_, 0, RowCount() - 1);
    fixedCols_ = std::clamp(fixedCols_, 0, ColCount() - 1);
    ClampCurrent();
    const int top = std::clamp(topRow_, fixedRows_, MaxFirst(true));
    const int left = std::clamp(leftCol_, fixedCols_, MaxFirst(false));
    if (top != topRow_ || left != leftCol_) {
        topRow_ = top;
        leftCol_ = left;
        // Fired only when clamping actually moved the scroll position.
        Fire(OnTopLeftChanged, this);
    }
    UpdateScrollBars();
    PlaceEditor();
    Changed();
}

void TStringGrid::ClampCurrent()
{
    // The current cell and the anchor each stay within the scrollable cells.
    const auto clampPoint = [this](TPoint& p) {
        p.X = std::clamp(p.X, fixedCols_, ColCount() - 1);
        p.Y = std::clamp(p.Y, fixedRows_, RowCount() - 1);
    };
    clampPoint(current_);
    clampPoint(anchor_);
}

void TStringGrid::UpdateScrollBars()
{
    // syncing is set while the bars are adjusted, so a call arriving meanwhile returns at once.
    if (view_->syncing)
        return;
    view_->syncing = true;
    for (int pass = 0; pass < 2; ++pass) {   // a bar that appears narrows the other axis
        for (bool vertical : {true, false}) {
            QScrollBar* bar = vertical ? view_->verticalScrollBar() : view_->horizontalScrollBar();
            const int fixed = Fixed(vertical);
            const int max = MaxFirst(vertical);
            // The bar's value is the first scrollable index itself, from the fixed count up to
            // MaxFirst.
            bar->setRange(fixed, max);
            bar->setPageStep(std::max(1, vertical ? VisibleRowCount() : VisibleColCount()));
            bar->setSingleStep(1);
            bar->setValue(First(vertical));
            // A bar shows only when there is something to scroll.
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
    // Clamped first, so an out-of-range request scrolls as far as possible; no change means no
    // event.
    top = std::clamp(top, fixedRows_, MaxFirst(true));
    left = std::clamp(left, fixedCols_, MaxFirst(false));
    if (top == topRow_ && left == leftCol_)
        return;
    topRow_ = top;
    leftCol_ = left;
    UpdateScrollBars();
    PlaceEditor();
    Changed();
    // The event fires last, after the bars, the editor and the paint are up to date.
    Fire(OnTopLeftChanged, this);
}

void TStringGrid::SetTopRow(int row)
{
    MoveTopLeft(leftCol_, row);
}

void TStringGrid::ScrollInView(int col, int row)
{
    // For each axis: a fixed index keeps the current first, an index before the current first
    // becomes first, and an index past it gets the smallest first that shows it whole.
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
    // Fixed and out-of-range cells cannot become current.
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
    // The anchor stays behind only when moveAnchor is false and range selection is on, which
    // extends the selection.
    if (moveAnchor || !(options_ & goRangeSelect))
        anchor_ = current_;
    if (show)
        ScrollInView(col, row);
    Changed();
    if ((options_ & goEditing) && (options_ & goAlwaysShowEditor))
        ShowEditor();
    // True when the cell became current.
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
    // Normalised from anchor and current, so either may be the top-left corner.
    TGridRect r{std::min(anchor_.X, current_.X), std::min(anchor_.Y, current_.Y),
                std::max(anchor_.X, current_.X), std::max(anchor_.Y, current_.Y)};
    // Row selection spans every scrollable column.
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
    // The corners are normalised and clamped; the anchor takes the top-left and the current cell
    // the bottom-right. Neither OnSelectCell nor scrolling is involved.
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
    // Shift extends the selection only with range selection, and never for Tab.
    const bool extend = (shift & ssShift) && (options_ & goRangeSelect) && key != VK_TAB;
    const bool ctrl = shift & ssCtrl;
    int c = current_.X, r = current_.Y;
    const int page = std::max(1, VisibleRowCount());
    switch (key) {
    case VK_UP: --r; break;
    case VK_DOWN: ++r; break;
    case VK_LEFT:
        // In row selection, left and right scroll the view by one column and leave the current
        // cell alone.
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
        // Ctrl jumps to the first scrollable row. Otherwise both the current row and the view move
        // back by a page of visible rows.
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
        // Without goTabs the key is left alone.
        if (!(options_ & goTabs))
            return;
        if (shift & ssShift) {
            // Tab wraps: past the last column it goes to the first scrollable column of the next
            // row, and past the last row back to the first scrollable row. With 5 columns and one
            // fixed, Tab at (4, 2) moves to (1, 3); Shift+Tab goes the other way.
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
    // Out-of-range targets stop at the edge, and a key that lands on the same cell changes
    // nothing.
    c = std::clamp(c, fixedCols_, ColCount() - 1);
    r = std::clamp(r, fixedRows_, RowCount() - 1);
    if (c != current_.X || r != current_.Y)
        MoveCurrent(c, r, !extend, true);
}

void TStringGrid::TypeChar(QChar ch)
{
    // Typing does nothing without editing, and control characters never open the editor.
    if (!(options_ & goEditing) || ch.category() == QChar::Other_Control)
        return;
    const QString text(ch);
    // The typed character is handed to the editor as its starting text.
    ShowEditor(&text);
}
