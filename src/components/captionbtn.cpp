/*
 * Adds a push button to a form's title bar by hooking the form's window procedure. Hit tests over
 * the button return the button's own code, a press there captures the mouse and draws the button
 * sunken, and a release over it fires OnClick. PaintButton draws the raised or sunken frame and
 * the glyph onto the window canvas, and records the rectangle that hit tests compare against.
 * Changing the glyph, the margin or the visibility repaints the title bar by sending
 * WM_NCACTIVATE.
 */
#include "components/captionbtn.h"

#include "toolkit/dispatch.h"
#include "toolkit/sysmetrics.h"
#include "toolkit/tform.h"

namespace {
// Every button of the process answers hit tests with a value of its own.
std::uint16_t g_nextHitCode = 666;
} // namespace

TCaptionButton::TCaptionButton(TComponent* owner) : TComponent(owner)
{
    window_ = dynamic_cast<TForm*>(owner);
    // Codes count up from 666, so buttons made one after another get different codes, even on one
    // window.
    hitCode_ = g_nextHitCode++;
    // Without a form owner the button keeps a code but hooks nothing. PaintButton then only stores
    // the state.
    if (!window_)
        return;
    window_->SetDrawnTitleBar(true);
    hookId_ = window_->HookWndProc([this](TMessage& m, const TWinControl::TWndMethod& next) { HookedWndProc(m, next); });
}

TCaptionButton::~TCaptionButton()
{
    // A window that is gone has nothing left to unhook; one that is only hidden keeps working.
    if (window_ && !windowGone_) {
        // The button is hidden first, so the repaint it triggers passes through the hook with
        // visible_ false and draws no button.
        SetVisible(false);
        window_->UnhookWndProc(hookId_);
    }
    if (mouseDown_)
        ReleaseCapture();
}

void TCaptionButton::ForceTitleRepaint()
{
    if (window_ && !windowGone_)
        window_->Perform(WM_NCACTIVATE, 0);
}

void TCaptionButton::SetGlyph(const QImage& picture)
{
    glyph_.SetImage(picture);
    ForceTitleRepaint();
}

void TCaptionButton::SetRightMargin(int margin)
{
    if (margin == rightMargin_)
        return;
    rightMargin_ = margin;
    ForceTitleRepaint();
}

void TCaptionButton::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    ForceTitleRepaint();
}

TRect TCaptionButton::ButtonRect() const
{
    // buttonRect_ is only set by PaintButton. While the window's non-client area is out of date,
    // its picture is requested first.
    if (window_ && !windowGone_ && window_->NonClientOutOfDate())
        window_->WindowPicture();
    return buttonRect_;
}

bool TCaptionButton::OverButton(int clientX) const
{
    const TRect r = ButtonRect();
    // Only the horizontal position is tested, and the bounds are strict. With Left 100 and Right
    // 120, x 100 counts as outside.
    return clientX > r.Left && clientX < r.Right;
}

void TCaptionButton::HookedWndProc(TMessage& m, const TWinControl::TWndMethod& next)
{
    // The window handles the message first. Its HTCAPTION answer to a hit test can then be
    // replaced by the button's code.
    next(m);
    if (m.Msg == WM_CLOSE || m.Msg == WM_DESTROY) {
        // Closing only hides a window here; its end is the destroy message.
        if (m.Msg == WM_DESTROY)
            windowGone_ = true;
        return;
    }
    if (!visible_)
        return;
    switch (m.Msg) {
    case WM_NCPAINT:
    case WM_NCACTIVATE:
        // A hidden window's title bar is drawn later, the button raised with it.
        if (window_->NonClientOutOfDate())
            pressed_ = false;
        else
            PaintButton(false);
        break;
    case WM_NCHITTEST:
        if (m.Result == HTCAPTION) {
            const TPoint client = window_->ScreenToClient({LoWordSigned(m.LParam), HiWordSigned(m.LParam)});
            if (OverButton(client.X)) {
                // A press that is still held and comes back over the button is drawn sunken again.
                if (!pressed_ && mouseDown_)
                    PaintButton(true);
                m.Result = hitCode_;
                break;
            }
        }
        // Off the button, a sunken button is raised again, but the capture stays until the
        // release.
        if (pressed_)
            PaintButton(false);
        break;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        if (m.WParam == hitCode_) {
            if (!pressed_)
                PaintButton(true);
            if (!mouseDown_) {
                mouseDown_ = true;
                // Capturing the mouse sends the release here even when it happens off the title
                // bar.
                SetCapture(window_);
            }
        } else {
            if (pressed_)
                PaintButton(false);
            if (mouseDown_) {
                mouseDown_ = false;
                ReleaseCapture();
            }
        }
        break;
    case WM_NCLBUTTONUP:
    case WM_LBUTTONUP:
        if (mouseDown_) {
            mouseDown_ = false;
            ReleaseCapture();
            // The click needs the release over the button, wherever the hit tests left it.
            int clientX = LoWordSigned(m.LParam);
            if (m.Msg == WM_NCLBUTTONUP)
                clientX = window_->ScreenToClient({LoWordSigned(m.LParam), HiWordSigned(m.LParam)}).X;
            // A release in the client area never counts as over the button, so only a title-bar
            // release can click.
            const bool over = m.Msg == WM_NCLBUTTONUP ? m.WParam == hitCode_ || OverButton(clientX) : false;
            if (pressed_ && over)
                Fire(OnClick, this);
        }
        if (pressed_)
            PaintButton(false);
        break;
    default:
        break;
    }
}

void TCaptionButton::PaintButton(bool pressed)
{
    pressed_ = pressed;
    if (!window_)
        return;
    TCanvas* c = window_->WindowCanvas();
    const int W = window_->Width();
    int Y = 0;
    // Y serves as both the button's top and its gap from the window's right edge, and it depends
    // on the border style.
    switch (window_->BorderStyle()) {
    case bsSingle: Y = GetSystemMetrics(SM_CYFRAME) + 1; break;
    case bsDialog: Y = GetSystemMetrics(SM_CYBORDER) + 4; break;
    case bsSizeToolWin: Y = GetSystemMetrics(SM_CYFRAME) + 2; break;
    case bsToolWindow: Y = GetSystemMetrics(SM_CYBORDER) + 4; break;
    default: Y = GetSystemMetrics(SM_CYFRAME) + 2; break;
    }
    // X is the button's left edge in window coordinates. For example, width 300, margin 40 and Y 6
    // give 254.
    const int X = W - rightMargin_ - Y;
    const bool tool = window_->BorderStyle() == bsToolWindow || window_->BorderStyle() == bsSizeToolWin;
    const int w = GetSystemMetrics(tool ? SM_CXSMSIZE : SM_CXSIZE) - 5;
    const int h = GetSystemMetrics(tool ? SM_CYSMCAPTION : SM_CYCAPTION) - 8;
    // Left and right in client coordinates: this window's client area starts at its left edge
    // (the classic frame put it Y pixels in).
    const int clientOffset = window_->ClientToScreen({0, 0}).X - window_->Left();
    const int left = X - (window_->DrawnTitleBar() ? clientOffset : Y);
    // The rectangle spans w + 3 pixels across, matching the outline drawn from X to X + w + 3.
    buttonRect_ = Rect(left, Y, left + w + 3, h + 2);

    auto line = [c](TColor colour, std::initializer_list<TPoint> points) {
        c->Pen()->SetColor(colour);
        c->Pen()->SetStyle(psSolid);
        auto it = points.begin();
        c->MoveTo(it->X, it->Y);
        for (++it; it != points.end(); ++it)
            c->LineTo(it->X, it->Y);
    };
    const TColor grey = RGB(128, 128, 128), silver = RGB(192, 192, 192);
    // The raised frame is light on the top and left and dark on the bottom and right. The sunken
    // frame swaps those two and adds inner grey and silver lines.
    if (!pressed) {
        line(clWhite, {{X, Y + h + 1}, {X, Y}, {X + w + 3, Y}});
        line(clBlack, {{X, Y + h + 2}, {X + w + 2, Y + h + 2}, {X + w + 2, Y - 1}});
        line(grey, {{X + w + 1, Y + 1}, {X + w + 1, Y + h + 1}, {X, Y + h + 1}});
    } else {
        line(clBlack, {{X, Y + h + 1}, {X, Y}, {X + w + 3, Y}});
        line(clWhite, {{X, Y + h + 2}, {X + w + 2, Y + h + 2}, {X + w + 2, Y - 1}});
        line(grey, {{X + w, Y + 1}, {X + 1, Y + 1}, {X + 1, Y + h + 1}});
        line(silver, {{X + w + 1, Y + 1}, {X + w + 1, Y + h + 1}, {X, Y + h + 1}});
    }
    // When pressed, the glyph sits one pixel further right and down.
    const int d = pressed ? 2 : 1;
    if (!glyph_.Empty())
        c->StretchDraw(Rect(X + d, Y + d, X + d + w, Y + d + h), glyph_.Image());
    frameStyle_ = pressed ? 2 : 1;
    window_->WindowCanvasChanged();
}
