/*
 * Gives a form a title bar that it draws itself and that acts like a native one. GetSystemMetrics
 * answers fixed pixel sizes that size the bar, its frame and its close button. TForm paints the
 * bar into the lazily made nonClient_ bitmap when WM_NCPAINT or WM_NCACTIVATE reaches WndProc;
 * when DefersNonClientPaint() answers true it only sets nonClientOutOfDate_, and
 * BringNonClientUpToDate sends the paint later. TitleBarWidget shows that bitmap and turns each
 * mouse event into WM_NCHITTEST followed by a button message through Perform. WndProc hands
 * caption drags and edge drags to the window system.
 */
#include "toolkit/sysmetrics.h"
#include "toolkit/tcanvas.h"
#include "toolkit/tform.h"
#include "toolkit/titlebar_p.h"

#include "toolkit/dispatch.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWindow>

// Answers a fixed table, so every size below is a constant; any metric not listed answers 0.
int GetSystemMetrics(int metric)
{
    switch (metric) {
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
    case SM_CYCAPTION: return 19;
    case SM_CXSIZE: case SM_CYSIZE: return 18;
    case SM_CXFRAME: case SM_CYFRAME: return 4;
    case SM_CXSMSIZE: return 12;
    case SM_CYSMSIZE: return 15;
    case SM_CYSMCAPTION: return 16;
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL: return 16;
    case SM_CYVTHUMB: case SM_CXHTHUMB: return 16;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    default: return 0;
    }
}

namespace {

// Both tool-window styles take the small caption and small button metrics.
bool IsToolWindow(TFormBorderStyle s) { return s == bsToolWindow || s == bsSizeToolWin; }

// The int casts drop any fractional part of the screen position before it is packed.
std::intptr_t ScreenLParam(const QPointF& global)
{
    return MakeLParam(int(global.x()), int(global.y()));
}

} // namespace

// The frame plus the caption: 4 + 19 = 23 pixels normally and 4 + 16 = 20 for a tool window; 0
// when the form draws no bar.
int TForm::TitleBarHeight() const
{
    if (!drawnTitleBar_)
        return 0;
    return GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(IsToolWindow(borderStyle_) ? SM_CYSMCAPTION : SM_CYCAPTION);
}

TCanvas* TForm::WindowCanvas()
{
    // Runs any deferred paint first. That paint reaches this method again through
    // PaintDefaultTitleBar, and returns at once because the out-of-date flag is already cleared.
    BringNonClientUpToDate();
    // Without a drawn bar the height falls back to the normal 23 pixels, and std::max keeps it at
    // least 1, so the canvas always has an area.
    const int w = Width(), h = std::max(1, TitleBarHeight() ? TitleBarHeight() : GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION));
    // The bitmap is made on first use and resized only when the size differs, so repeated calls
    // keep what was drawn.
    if (!nonClient_)
        nonClient_ = std::make_unique<TBitmap>();
    if (nonClient_->Width() != w || nonClient_->Height() != h)
        nonClient_->SetSize(w, h);
    return nonClient_->Canvas();
}

// Unlike DrawnWindowPicture, this makes the bitmap and runs any pending paint before returning the
// image.
const QImage& TForm::WindowPicture()
{
    WindowCanvas();
    return nonClient_->Image();
}

// Makes nothing and paints nothing: null until WindowCanvas has run once. This lets paintEvent
// read the picture without starting the paint chain.
const QImage* TForm::DrawnWindowPicture()
{
    return nonClient_ ? &nonClient_->Image() : nullptr;
}

// Called after drawing. The update only schedules a repaint of the widget, which then shows the
// new bitmap.
void TForm::WindowCanvasChanged()
{
    if (nonClient_)
        nonClient_->Canvas()->Release();
    if (titleBar_)
        titleBar_->update();
}

void TForm::RedrawNonClient()
{
    // Goes through Perform rather than calling PaintDefaultTitleBar, so every handler of
    // WM_NCPAINT takes part.
    Perform(WM_NCPAINT);
}

void TForm::BringNonClientUpToDate()
{
    if (!nonClientOutOfDate_)
        return;
    // Cleared before the paint is sent, so the re-entry through WindowCanvas stops here and does
    // not recurse.
    nonClientOutOfDate_ = false;
    // The whole chain, so the hooks paint over the default bar as they always do.
    const QScopedValueRollback<bool> bringing(bringingNonClientUpToDate_, true);
    Perform(WM_NCPAINT);
}

// Normal bar on a form 200 wide: bw = 16, bh = 14, top = 6, right = 200 - 4 - 2 = 194, giving
// (178, 6, 194, 20). A tool window gives a 10 by 11 button.
TRect TForm::CloseButtonRect() const
{
    const bool tool = IsToolWindow(borderStyle_);
    const int bw = GetSystemMetrics(tool ? SM_CXSMSIZE : SM_CXSIZE) - 2;
    const int bh = GetSystemMetrics(tool ? SM_CYSMSIZE : SM_CYSIZE) - 4;
    const int top = GetSystemMetrics(SM_CYFRAME) + 2;
    const int right = Width() - GetSystemMetrics(SM_CXFRAME) - 2;
    return Rect(right - bw, top, right, top + bh);
}

// Fills the whole bitmap with the face colour. It then draws the caption band, which is inset by
// the frame on the left, top and right and runs to the bottom. The caption text and, with
// biSystemMenu, the close button follow. Last, it signals the widget to show the result.
void TForm::PaintDefaultTitleBar()
{
    TCanvas* c = WindowCanvas();
    const int w = nonClient_->Width(), h = nonClient_->Height();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(Rect(0, 0, w, h));
    const int frame = GetSystemMetrics(SM_CYFRAME);
    // The caption band: dark blue when active, grey when not, with the caption in white.
    c->Brush()->SetColor(activeLook_ ? RGB(0, 0, 128) : RGB(128, 128, 128));
    c->FillRect(Rect(frame, frame, w - frame, h));
    c->Brush()->SetStyle(bsClear);
    c->Font()->SetName(QStringLiteral("MS Sans Serif"));
    c->Font()->SetSize(8);
    c->Font()->SetStyle(fsBold);
    c->Font()->SetColor(activeLook_ ? clWhite : RGB(212, 208, 200));
    // The text stops 4 pixels short of the close button's place even when no button is drawn, and
    // DT_SINGLELINE with DT_VCENTER centres it in the band.
    TRect text = Rect(frame + 4, frame, CloseButtonRect().Left - 4, h);
    c->DrawText(Caption(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (borderIcons_ & biSystemMenu) {
        const TRect b = CloseButtonRect();
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(clBtnFace);
        c->FillRect(b);
        c->DrawEdge(b, BDR_RAISEDOUTER | BDR_RAISEDINNER, BF_RECT);
        c->Pen()->SetColor(clBlack);
        // For the button (178, 6, 194, 20): cx = 186, cy = 13, d = min(16, 14) / 4 = 3. The
        // strokes run (183, 10) to (190, 17) and (189, 10) to (182, 17), one pixel past d at their
        // far ends.
        const int cx = (b.Left + b.Right) / 2, cy = (b.Top + b.Bottom) / 2, d = std::min(b.Width(), b.Height()) / 4;
        c->MoveTo(cx - d, cy - d);
        c->LineTo(cx + d + 1, cy + d + 1);
        c->MoveTo(cx + d, cy - d);
        c->LineTo(cx - d - 1, cy + d + 1);
    }
    WindowCanvasChanged();
}

void TForm::WndProc(TMessage& message)
{
    // The cases below never pass their message on to TWinControl::WndProc; only the default case
    // does.
    switch (message.Msg) {
    case WM_CLOSE:
        CloseByOperator();
        break;
    case WM_NCACTIVATE:
        // The look is stored before painting so the band and text colours follow the new state.
        activeLook_ = message.WParam != 0;
        if (drawnTitleBar_ && DefersNonClientPaint())
            nonClientOutOfDate_ = true;
        else if (drawnTitleBar_)
            PaintDefaultTitleBar();
        message.Result = 1;
        break;
    case WM_NCPAINT:
        if (drawnTitleBar_ && DefersNonClientPaint()) {
            nonClientOutOfDate_ = true;
        } else if (drawnTitleBar_) {
            nonClientOutOfDate_ = false;   // this paint is the whole chain's
            PaintDefaultTitleBar();
        }
        break;
    // Tests run in order: outside the bar, top edge and corners, left and right edges, close
    // button, then caption. With width 200 and frame 4: (2, 2) is HTTOPLEFT, (198, 10) is HTRIGHT,
    // (180, 10) is HTCLOSE, and (100, 10) is HTCAPTION. Styles that cannot be sized skip the edge
    // tests.
    case WM_NCHITTEST: {
        // The window's place is asked of the display, so it is taken once for every mouse move.
        const QRect outer = FrameRect();
        const int width = outer.width();
        // Signed halves keep positions left of or above the screen origin negative, and
        // subtracting the frame's origin makes the point frame-relative.
        const TPoint p = {LoWordSigned(message.LParam) - outer.left(), HiWordSigned(message.LParam) - outer.top()};
        const int frame = GetSystemMetrics(SM_CXFRAME);
        const bool sizeable = borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin;
        const TRect close = CloseButtonRect();
        if (!drawnTitleBar_ || p.Y >= TitleBarHeight() || p.Y < 0 || p.X < 0 || p.X >= width)
            message.Result = HTCLIENT;
        else if (sizeable && p.Y < frame)
            message.Result = p.X < frame ? HTTOPLEFT : p.X >= width - frame ? HTTOPRIGHT : HTTOP;
        else if (sizeable && p.X < frame)
            message.Result = HTLEFT;
        else if (sizeable && p.X >= width - frame)
            message.Result = HTRIGHT;
        else if ((borderIcons_ & biSystemMenu) && p.X >= close.Left && p.X < close.Right && p.Y >= close.Top && p.Y < close.Bottom)
            message.Result = HTCLOSE;
        else
            message.Result = HTCAPTION;
        break;
    }
    case WM_NCLBUTTONDOWN: {
        // Moving and sizing act on the top-level window's native handle; with no widget or handle
        // the press is ignored.
        QWindow* window = Widget() ? Widget()->window()->windowHandle() : nullptr;
        if (!window)
            break;
        // Moving and sizing are the window manager's.
        switch (message.WParam) {
        case HTCAPTION: window->startSystemMove(); break;
        case HTLEFT: window->startSystemResize(Qt::LeftEdge); break;
        case HTRIGHT: window->startSystemResize(Qt::RightEdge); break;
        case HTTOP: window->startSystemResize(Qt::TopEdge); break;
        case HTTOPLEFT: window->startSystemResize(Qt::TopEdge | Qt::LeftEdge); break;
        case HTTOPRIGHT: window->startSystemResize(Qt::TopEdge | Qt::RightEdge); break;
        // HTCLOSE and HTCLIENT start nothing here; the widget closes the form on release.
        default: break;
        }
        break;
    }
    case WM_NCLBUTTONDBLCLK:
        // Only bsSizeable with biMaximize toggles, so a sizeable tool window does not maximise.
        if (message.WParam == HTCAPTION && (borderStyle_ == bsSizeable) && (borderIcons_ & biMaximize))
            SetWindowState(WindowState() == wsMaximized ? wsNormal : wsMaximized);
        break;
    default:
        TWinControl::WndProc(message);
        break;
    }
}

// ---------------------------------------------------------------- title bar widget

TitleBarWidget::TitleBarWidget(TForm* form, QWidget* parent) : QWidget(parent), form_(form)
{
    // Tracking delivers moves without a pressed button, so every hover is hit-tested.
    setMouseTracking(true);
    // Declares that paintEvent covers every pixel, which the fill below guarantees.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TitleBarWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background shows wherever the picture is smaller than the widget, and also after Detach.
    painter.fillRect(rect(), palette().window());
    if (!form_)
        return;
    if (const QImage* picture = form_->DrawnWindowPicture())
        painter.drawImage(QPoint(0, 0), *picture);
    // Bringing the picture up to date asks the display for the window's place, which runs
    // pending events and with them another paint of this very window; so it is done after this
    // paint, and shown by the next.
    if (form_->NonClientOutOfDate())
        QMetaObject::invokeMethod(this, [this] {
            // Checked again when the call runs, as the form may have been detached or brought up
            // to date meanwhile. The call is queued on this widget, so it is dropped if the widget
            // goes first.
            if (form_ && form_->NonClientOutOfDate())
                Dispatch([&] { form_->WindowPicture(); });
        }, Qt::QueuedConnection);
}

void TitleBarWidget::mousePressEvent(QMouseEvent* e)
{
    // Only the left button counts.
    if (!form_ || e->button() != Qt::LeftButton)
        return;
    const std::intptr_t lp = ScreenLParam(e->globalPosition());
    Dispatch([&] {
        const std::intptr_t hit = form_->Perform(WM_NCHITTEST, 0, lp);
        // Remembered so the release can tell whether the press began on the close button.
        closePressed_ = hit == HTCLOSE;
        // The hit code travels as WParam, which WndProc uses to start a move or a resize.
        form_->Perform(WM_NCLBUTTONDOWN, hit, lp);
    });
}

void TitleBarWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!form_ || e->button() != Qt::LeftButton)
        return;
    const std::intptr_t lp = ScreenLParam(e->globalPosition());
    // The hit code from a fresh test becomes WParam, so only a double-click on the caption reaches
    // the maximise toggle.
    Dispatch([&] { form_->Perform(WM_NCLBUTTONDBLCLK, form_->Perform(WM_NCHITTEST, 0, lp), lp); });
}

void TitleBarWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (!form_)
        return;
    const std::intptr_t lp = ScreenLParam(e->globalPosition());
    // The answer is unused; each move is sent so handlers of WM_NCHITTEST see it.
    Dispatch([&] { form_->Perform(WM_NCHITTEST, 0, lp); });
}

void TitleBarWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (!form_ || e->button() != Qt::LeftButton)
        return;
    const std::intptr_t lp = ScreenLParam(e->globalPosition());
    Dispatch([&] {
        const std::intptr_t hit = form_->Perform(WM_NCHITTEST, 0, lp);
        // A release inside the bar is a non-client release. A release elsewhere, after a drag off
        // the bar, goes to the form as a client release in client coordinates.
        if (rect().contains(e->position().toPoint())) {
            form_->Perform(WM_NCLBUTTONUP, hit, lp);
        } else {
            const TPoint client = form_->ScreenToClient({int(e->globalPosition().x()), int(e->globalPosition().y())});
            form_->Perform(WM_LBUTTONUP, 0, MakeLParam(client.X, client.Y));
        }
        // Closes only when both press and release hit the close button. Pressing it and releasing
        // on the caption does nothing, and the flag is reset on every left release.
        const bool close = closePressed_ && hit == HTCLOSE;
        closePressed_ = false;
        if (close)
            form_->Perform(WM_CLOSE);
    });
}
