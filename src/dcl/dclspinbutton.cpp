/*
 * Paints a button of up to four arrow parts and turns left-button presses into click events.
 * states_ keeps which parts exist and the state of each; repeat_ paces the repeat while the button
 * is held. A timer, created on the first press and destroyed on release or on loss of capture,
 * calls RepeatTick through Dispatch. Paint asks the theme service for each part, builds a classic
 * face from PartImage images, and copies from that face only the parts the theme did not draw.
 */
#include "dcl/dclspinbutton.h"

#include "dcl/edges.h"
#include "platform/themes.h"
#include "toolkit/dispatch.h"

#include <QTimer>

namespace {
// The parts are single bits; Parts combines them, and this order is used in painting and matching.
constexpr TDclSpinPart kParts[] = {spUp, spDown, spLeft, spRight};
}

TDclSpinButton::TDclSpinButton(TComponent* Owner) : TDclGraphicControl(Owner)
{
    SetBounds(Left(), Top(), 20, 20);
    MakeOpaque();
}

TDclSpinButton::~TDclSpinButton() = default;

void TDclSpinButton::SetParts(std::uint8_t Value)
{
    states_.Parts = Value;
    Invalidate();
}

void TDclSpinButton::SetDiagonal(bool Value)
{
    diagonal_ = Value;
    Invalidate();
}

void TDclSpinButton::SetHotColor(TColor Value)
{
    hotColor_ = Value;
    Invalidate();
}

std::uint8_t TDclSpinButton::PartAt(int X, int Y)
{
    // The part under a point, or 0 for none; Paint leaves the pixels of no part white.
    return DclSpinPartAt(states_.Parts, diagonal_, Themed(), Width(), Height(), X, Y);
}

void TDclSpinButton::FireParts(std::uint8_t parts)
{
    // Each bit set fires its own event, in the order up, down, left, right.
    if (parts & spUp) Fire(OnUpClick, this);
    if (parts & spDown) Fire(OnDownClick, this);
    if (parts & spLeft) Fire(OnLeftClick, this);
    if (parts & spRight) Fire(OnRightClick, this);
}

void TDclSpinButton::Leave()
{
    if (states_.Leave(Enabled()))
        Invalidate();
}

void TDclSpinButton::MouseMove(TShiftState Shift, int X, int Y)
{
    TDclGraphicControl::MouseMove(Shift, X, Y);
    // The hot and pressed states are recomputed from the part under the pointer and the held left
    // button; only a change repaints.
    if (states_.Recompute(Enabled(), PartAt(X, Y), Shift & ssLeft))
        Invalidate();
}

void TDclSpinButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TDclGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Enabled())
        return;
    // Press fires the parts at once, and the timer repeats them later.
    const std::uint8_t fired = states_.Press(Enabled(), PartAt(X, Y));
    FireParts(fired);
    repeat_.Press();
    if (!timer_) {
        timer_ = std::make_unique<QTimer>();
        // Timeouts are handed to Dispatch rather than handled in the timer's callback.
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { Dispatch([this] { RepeatTick(); }); });
    }
    timer_->start(repeat_.CurrentInterval());
    Invalidate();
}

void TDclSpinButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TDclGraphicControl::MouseUp(Button, Shift, X, Y);
    // Any release ends the repeat, inside the button or not.
    repeat_.Release();
    // Destroying the timer stops it; a tick already dispatched then finds no timer and does
    // nothing.
    timer_.reset();
    states_.Recompute(Enabled(), PartAt(X, Y), false);
    Invalidate();
}

int TDclSpinButton::RepeatInterval() const
{
    // 0 while no repeat is running.
    return timer_ ? timer_->interval() : 0;
}

void TDclSpinButton::RepeatTick()
{
    if (!timer_)
        return;
    // The interval is updated on every tick, and the pressed parts fire only when repeat_ says so,
    // given the mouse capture.
    const bool fire = repeat_.Tick(MouseCapture());
    timer_->setInterval(repeat_.CurrentInterval());
    if (fire)
        FireParts(states_.Pressed());
}

void TDclSpinButton::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CM_ENABLEDCHANGED:
        states_.SetEnabled(Enabled());
        Invalidate();
        return;
    case WM_CAPTURECHANGED:
        // Losing capture ends the repeat as a release does, and the message then goes on to the
        // base.
        repeat_.Release();
        timer_.reset();
        break;
    case CM_MOUSELEAVE:
        TDclGraphicControl::WndProc(m);
        Leave();
        return;
    default:
        break;
    }
    TDclGraphicControl::WndProc(m);
}

QImage TDclSpinButton::PartImage(TDclSpinPart part, TDclSpinPartState state, int w, int h) const
{
    TBitmap bmp(w, h);
    TCanvas* c = bmp.Canvas();
    c->Brush()->SetColor(Color());
    c->FillRect(Rect(0, 0, w, h));
    TRect r = Rect(0, 0, w, h);
    // Pressed parts look sunk, all others raised.
    DrawEdgeStyled(c, r, state == spsPressed ? lsLowered : lsSingleRaised, BF_RECT);
    const bool enabled = state != spsDisabled;
    const TColor arrow = state == spsHot ? hotColor_ : clBlack;
    const bool pair = states_.Parts == (spUp | spDown);
    constexpr int size = 3;
    if (part == spUp || part == spDown) {
        const bool down = part == spDown;
        int cx = w / 2, cy = h / 2;
        if (pair && diagonal_) {
            // In a diagonal pair the up arrow moves to the upper left and the down arrow to the
            // lower right. In a 20x20 image up centres at (6, 5) and down at (13, 13).
            cx = down ? w * 3 / 4 - 2 : w / 4 + 1;
            cy = down ? h * 3 / 4 - 2 : h / 4;
        }
        // With size 3 and cx 10, up starts at x 9 and down at x 8.
        const int x = down ? cx - (size - 1) : cx - size / 2;
        const int y = cy - size / 2;
        DrawDropDownArrow(c, x, y, enabled, down, arrow, size);
    } else {
        // Left and right arrows are three one-pixel columns of heights 1, 3 and 5, with the tip
        // toward their own side; a disabled one uses a fixed colour.
        const TColor fill = enabled ? arrow : TColor(0x808080);
        c->Brush()->SetColor(fill);
        const int cx = w / 2, cy = h / 2;
        for (int i = 0; i <= 2; ++i) {
            const int col = part == spLeft ? cx - 1 + i : cx + 1 - i;
            c->FillRect(Rect(col, cy - i, col + 1, cy + i + 1));
        }
    }
    if (pair && diagonal_) {
        // The diagonal from the inner rectangle's top-right to its bottom-left corner.
        const bool pressed = state == spsPressed;
        // Pressing swaps the light and dark of each half's line.
        const TColor line = part == spDown ? (pressed ? TColor(0x808080) : clWhite) : (pressed ? clWhite : TColor(0xC0C0C0));
        const TColor beside = part == spDown ? TColor(0xC0C0C0) : TColor(0x808080);
        // Each half draws its line on its own side of the split, so both show.
        const int side = part == spDown ? 1 : 0, d = part == spDown ? 1 : -1;
        c->Pen()->SetColor(line);
        // side moves the down part's line one pixel right, and a pressed part adds a second line
        // one pixel further out, in direction d.
        c->MoveTo(r.Right - 1 + side, r.Top);
        c->LineTo(r.Left - 1 + side, r.Bottom);
        if (pressed) {
            c->Pen()->SetColor(beside);
            c->MoveTo(r.Right - 1 + side + d, r.Top);
            c->LineTo(r.Left - 1 + side + d, r.Bottom);
        }
    }
    return bmp.Image();
}

void TDclSpinButton::Paint()
{
    // Nothing is painted without a visible parent, or while the parent loads or is being
    // destroyed.
    if (!Parent() || !Parent()->Visible() || (Parent()->ComponentState() & (csLoading | csDestroying)))
        return;
    const int w = Width(), h = Height();
    if (w <= 0 || h <= 0)
        return;
    const bool pair = states_.Parts == (spUp | spDown);
    const bool themed = Themed();
    // The styles draw each part in its own rectangle; a part they leave undrawn gets the
    // classic face.
    std::uint8_t drawnByTheme = 0;
    if (themed) {
        platform::ThemeService& themes = platform::themeService();
        for (const TDclSpinPart part : kParts) {
            if (!(states_.Parts & part))
                continue;
            const TDclSpinThemePart t = DclSpinThemePart(states_.Parts, part, states_.State(part));
            const TDclSpinPartRect r = DclSpinPartRect(states_.Parts, part, w, h);
            // drawBackground reports whether the style drew the part, and only those parts are
            // marked as drawn.
            if (themes.drawBackground(QString::fromLatin1(t.ThemeClass), t.Part, t.State, QRect(r.X, r.Y, r.Width, r.Height)))
                drawnByTheme |= part;
        }
    }
    QImage face(w, h, QImage::Format_RGB32);
    face.fill(Qt::white);
    if (pair && (!diagonal_ || themed)) {
        // The pair is split across its height with up on top. For a 21-high button up gets 11 rows
        // and down 10.
        const int half = (h + 1) / 2;
        const QImage up = PartImage(spUp, states_.State(spUp), w, half);
        const QImage down = PartImage(spDown, states_.State(spDown), w, h - half);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                face.setPixel(x, y, y < half ? up.pixel(x, y) : down.pixel(x, y - half));
    } else {
        // Each part is drawn full size and shows only inside its own region.
        QImage images[4];
        for (int i = 0; i < 4; ++i)
            if (states_.Parts & kParts[i])
                images[i] = PartImage(kParts[i], states_.State(kParts[i]), w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (const std::uint8_t part = PartAt(x, y); part != 0)
                    for (int i = 0; i < 4; ++i)
                        if (part == kParts[i] && !images[i].isNull())
                            face.setPixel(x, y, images[i].pixel(x, y));
    }
    // With no themed part the whole face is drawn; otherwise only the rectangles of undrawn parts
    // are copied from it.
    if (drawnByTheme == 0) {
        Canvas()->Draw(0, 0, face);
        return;
    }
    for (const TDclSpinPart part : kParts) {
        if (!(states_.Parts & part) || (drawnByTheme & part))
            continue;
        const TDclSpinPartRect r = DclSpinPartRect(states_.Parts, part, w, h);
        Canvas()->Draw(r.X, r.Y, face.copy(r.X, r.Y, r.Width, r.Height));
    }
}
