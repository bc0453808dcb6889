/*
 * Draws pieces the xcs controls share. XcsPaintOver filters a widget's paint events: it lets the
 * widget paint itself, then runs a callback with a painter on the same widget. The free functions
 * draw arrows, scroll buttons and the three-frame flat border on a TCanvas. xcsDrawScrollButton
 * insets the rectangle for its edge and hands the rest to xcsDrawArrow.
 */
#include "xcs/xcscontrols_draw.h"

#include "toolkit/dispatch.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

// The filter object is a child of the widget, so Qt deletes it with the widget, and parent() later
// names the watched widget.
XcsPaintOver::XcsPaintOver(QWidget* widget, std::function<void(QPainter&)> paint)
    : QObject(widget), paint_(std::move(paint))
{
    widget->installEventFilter(this);
}

bool XcsPaintOver::eventFilter(QObject* watched, QEvent* event)
{
    // Only the parent widget's paint events are taken, and none while inside_ is set, so an event
    // arriving during the overlay's own painting goes its normal way.
    if (event->type() != QEvent::Paint || inside_ || watched != parent())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    inside_ = true;
    static_cast<QObject*>(widget)->event(event);   // the widget's own painting first
    {
        QPainter painter(widget);
        Dispatch([&] { paint_(painter); });
    }
    inside_ = false;
    // Returning true marks the event handled, so Qt does not deliver it to the widget a second
    // time, which would paint over the overlay.
    return true;
}

void xcsDrawArrow(TCanvas& canvas, const TRect& rect, XcsArrow arrow, bool enabled)
{
    QPainter* p = canvas.Painter();
    if (!p || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    // Half the base of the triangle, from the smaller side; at least one pixel.
    const int side = std::min(rect.Width(), rect.Height());
    // For a 16 by 16 rectangle: side 16, half 4, centre (7, 7). An Up arrow gets five rows, from a
    // base nine pixels wide at y 9 to a single pixel at y 5.
    const int half = std::max(1, side / 4);
    const int cx = rect.Left + (rect.Width() - 1) / 2, cy = rect.Top + (rect.Height() - 1) / 2;
    const QColor color = ToQColor(enabled ? clBtnText : clBtnShadow);
    // Rows of the triangle, from its base to its point.
    for (int i = 0; i <= half; ++i) {
        const int len = half - i;
        QRect line;
        switch (arrow) {
        case XcsArrow::Up: line = QRect(cx - len, cy + half / 2 - i, 2 * len + 1, 1); break;
        case XcsArrow::Down: line = QRect(cx - len, cy - half / 2 + i, 2 * len + 1, 1); break;
        case XcsArrow::Left: line = QRect(cx + half / 2 - i, cy - len, 1, 2 * len + 1); break;
        case XcsArrow::Right: line = QRect(cx - half / 2 + i, cy - len, 1, 2 * len + 1); break;
        }
        p->fillRect(line, color);
    }
}

void xcsDrawScrollButton(TCanvas& canvas, const TRect& rect, XcsArrow arrow, bool pushed, bool enabled)
{
    canvas.Brush()->SetColor(clBtnFace);
    canvas.FillRect(rect);
    TRect inner = rect;
    if (pushed) {
        canvas.Brush()->SetColor(clBtnShadow);
        canvas.FrameRect(rect);
        inner = Rect(rect.Left + 2, rect.Top + 2, rect.Right, rect.Bottom);
    } else {
        canvas.DrawEdge(rect, BDR_RAISEDOUTER | BDR_RAISEDINNER, BF_RECT);
        inner = Rect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1);
    }
    xcsDrawArrow(canvas, inner, arrow, enabled);
}

void xcsDrawFlatBorder(TCanvas& canvas, TRect r, bool focusLook, TColor frameColor)
{
    auto inset = [&r] { r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1); };
    if (focusLook) {
        canvas.DrawEdge(r, BDR_SUNKENOUTER, BF_RECT);
    } else {
        canvas.Brush()->SetColor(frameColor);
        canvas.FrameRect(r);
    }
    inset();
    canvas.Brush()->SetColor(frameColor);
    canvas.FrameRect(r);
    inset();
    canvas.Brush()->SetColor(clWindow);
    canvas.FrameRect(r);
}
