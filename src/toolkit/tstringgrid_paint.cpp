/*
 * Paints the grid: Paint lists the fixed columns and rows and then the scrolled ones from LeftCol
 * and TopRow until the viewport is filled, fills the space beyond the last cells with the
 * background, and for each cell in the update area draws its right and bottom lines and then calls
 * DrawOneCell. DrawOneCell works out the cell's draw state, draws default colours and text when
 * DefaultDrawing is on, calls OnDrawCell, then adds fixed-cell edges and the focus rectangle. An
 * exception from a cell stops further cell drawing, suspends painting and is thrown again from a
 * queued call.
 */
#include "toolkit/tstringgrid.h"

#include "toolkit/dispatch.h"
#include "toolkit/tstringgrid_p.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace {

// The colour aside: a colour change alone keeps the canvas's font, so it is set on its own.
bool SameFace(const TFont& a, const TFont& b)
{
    return a.Name() == b.Name() && a.Size() == b.Size() && a.Style() == b.Style();
}

} // namespace

// ---------------------------------------------------------------- painting

void TStringGrid::Paint(QPainter& painter, const QRect& area)
{
    const int width = view_->viewport()->width();
    const int height = view_->viewport()->height();
    const QColor background = ToQColor(Color());
    // After a failed paint only the background is drawn until Changed resumes painting.
    if (paintSuspended_) {
        painter.fillRect(area, background);
        return;
    }
    struct Span { int index, pos; };
    // Returns each listed cell's start and the position just past the last one, which may lie past
    // the viewport: client 100 with 65-pixel cells lists starts 0 and 65 and returns 130.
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
    // The bottom strip stops at the grid's right edge, as the strip to its right already covers
    // the corner.
    if (gridBottom < height)
        painter.fillRect(QRect(0, gridBottom, std::min(gridRight, width), height - gridBottom), background);

    const int vLine = LineWidth(false), hLine = LineWidth(true);
    // Gray lines on a silver background, silver on any other, so lines stay visible.
    const TColor lineColor = ColorToRGB(Color()) == clSilver ? clGray : clSilver;
    canvas_.Attach(&painter);
    std::exception_ptr failure;
    for (const Span& rs : rows) {
        const int h = RowHeights(rs.index);
        for (const Span& cs : cols) {
            const int w = ColWidths(cs.index);
            // The cell with its right and bottom lines; cells outside the update area are skipped.
            const QRect whole(cs.pos, rs.pos, w + vLine, h + hLine);
            if (!whole.intersects(area))
                continue;
            const bool fixed = cs.index < fixedCols_ || rs.index < fixedRows_;
            if (vLine > 0) {
                const bool on = options_ & (fixed ? goFixedVertLine : goVertLine);
                // A switched-off line is still painted, in the cell's background, since the
                // viewport is opaque and is not cleared first.
                const TColor c = on ? (fixed ? clBlack : lineColor) : (fixed ? fixedColor_ : Color());
                painter.fillRect(QRect(cs.pos + w, rs.pos, vLine, h + hLine), ToQColor(c));
            }
            if (hLine > 0) {
                const bool on = options_ & (fixed ? goFixedHorzLine : goHorzLine);
                const TColor c = on ? (fixed ? clBlack : lineColor) : (fixed ? fixedColor_ : Color());
                painter.fillRect(QRect(cs.pos, rs.pos + h, w, hLine), ToQColor(c));
            }
            const TRect rect = Rect(cs.pos, rs.pos, cs.pos + w, rs.pos + h);
            // Once a cell has failed, the remaining cells get the background only.
            if (failure) {
                painter.fillRect(QRect(rect.Left, rect.Top, w, h), background);
                continue;
            }
            try {
                DrawOneCell(cs.index, rs.index, rect);
            } catch (...) {
                // Only the first exception is kept; the loop goes on so the canvas is always
                // detached afterwards.
                failure = std::current_exception();
            }
        }
    }
    canvas_.Detach();
    if (failure) {
        // Painting stops until the grid changes, so a failing handler cannot loop on its message.
        paintSuspended_ = true;
        // Thrown again from a zero timer through Dispatch, outside the paint event.
        QTimer::singleShot(0, view_, [failure] { Dispatch([&] { std::rethrow_exception(failure); }); });
    }
}

void TStringGrid::DrawOneCell(int col, int row, const TRect& rect)
{
    TGridDrawState state = 0;
    const bool fixed = col < fixedCols_ || row < fixedRows_;
    // The grid counts as focused while its editor has focus too.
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
        if (!SameFace(*canvas_.Font(), *Font()))
            canvas_.Font()->Assign(*Font());
        // Selected cells are highlighted except the focused one, unless goDrawFocusSelected or
        // goRowSelect is set.
        if ((state & gdSelected)
            && (!(state & gdFocused) || (options_ & (goDrawFocusSelected | goRowSelect)))) {
            canvas_.Brush()->SetColor(clHighlight);
            canvas_.Font()->SetColor(clHighlightText);
        } else {
            canvas_.Brush()->SetColor(fixed ? fixedColor_ : Color());
            canvas_.Font()->SetColor(Font()->Color());
        }
        canvas_.Brush()->SetStyle(bsSolid);
        canvas_.TextRect(rect, rect.Left + 2, rect.Top + 2, CellView(col, row));
    }
    // Called after the default background and text, so a handler draws over them.
    if (OnDrawCell)
        OnDrawCell(this, col, row, rect, state);
    if (defaultDrawing_ && fixed && (options_ & (goFixedVertLine | goFixedHorzLine)))
        canvas_.DrawEdge(rect, BDR_RAISEDINNER, BF_RECT);
    // No focus rectangle with row select, or when goEditing and goAlwaysShowEditor are both set.
    if (defaultDrawing_ && (state & gdFocused) && !(options_ & goRowSelect)
        && (options_ & (goEditing | goAlwaysShowEditor)) != (goEditing | goAlwaysShowEditor))
        canvas_.DrawFocusRect(rect);
}
