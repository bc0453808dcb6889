/*
 * Implements controls that draw into a backing surface and receive Qt input as classic window
 * messages. TDrawnControl owns a DrawnSurface made in its constructor. WndProc routes erase,
 * paint, frame, mouse and wheel messages to virtual hooks and fires the matching events through
 * Fire, so an exception from a handler stays inside Dispatch. The setters compare before and after
 * and send a CM_ change message, which WndProc answers with a repaint. TCustomControl adds key
 * routing that asks WM_GETDLGCODE and the parent form before sending key messages, and a caret
 * drawn as the surface's overlay.
 */
#include "toolkit/customcontrol.h"

#include "toolkit/dispatch.h"
#include "toolkit/drawncaret.h"
#include "toolkit/drawnsurface_p.h"
#include "toolkit/screencursor.h"
#include "toolkit/tform.h"

#include <QCursor>
#include <QGuiApplication>
#include <type_traits>

// Alt and double-click have no MK_ bit and are dropped, so a round trip through ShiftOfMouseKeys
// loses them.
unsigned MouseKeysOf(TShiftState shift)
{
    unsigned keys = 0;
    if (shift & ssLeft) keys |= MK_LBUTTON;
    if (shift & ssRight) keys |= MK_RBUTTON;
    if (shift & ssMiddle) keys |= MK_MBUTTON;
    if (shift & ssShift) keys |= MK_SHIFT;
    if (shift & ssCtrl) keys |= MK_CONTROL;
    return keys;
}

TShiftState ShiftOfMouseKeys(unsigned keys)
{
    TShiftState shift = 0;
    if (keys & MK_LBUTTON) shift |= ssLeft;
    if (keys & MK_RBUTTON) shift |= ssRight;
    if (keys & MK_MBUTTON) shift |= ssMiddle;
    if (keys & MK_SHIFT) shift |= ssShift;
    if (keys & MK_CONTROL) shift |= ssCtrl;
    return shift;
}

namespace {

// Alt is not among the mouse keys; the classic platform adds it from the keyboard state.
TShiftState WithAlt(TShiftState shift)
{
    // Read when the message is handled rather than taken from the message, since the mouse keys
    // carry no Alt bit.
    if (QGuiApplication::keyboardModifiers() & Qt::AltModifier)
        shift |= ssAlt;
    return shift;
}

} // namespace

template <class Base>
TDrawnControl<Base>::TDrawnControl(TComponent* owner, bool windowed) : Base(owner, nullptr)
{
    surface_ = new DrawnSurface(this);
    this->AttachWidget(surface_);
    surface_->setFocusPolicy(windowed ? Qt::StrongFocus : Qt::NoFocus);
    // The surface's first show allocates the handle, which runs CreateParams and sets the frame
    // width.
    surface_->OnFirstShow = [this] { HandleNeeded(); };
}

template <class Base>
TDrawnControl<Base>::~TDrawnControl()
{
    surface_->Detach();
}

template <class Base>
TCanvas* TDrawnControl<Base>::Canvas()
{
    // Outside a paint the drawing is queued for a flush from the event loop; inside a paint, the
    // paint itself copies the image out.
    if (!surface_->Painting())
        surface_->FlushSoon();
    return surface_->ClientCanvas();
}

template <class Base>
TCanvas* TDrawnControl<Base>::WindowCanvas()
{
    if (!surface_->Painting())
        surface_->FlushSoon();
    return surface_->FrameCanvas();
}

template <class Base>
void TDrawnControl<Base>::Flush()
{
    surface_->Flush();
}

template <class Base>
bool TDrawnControl<Base>::Painting() const
{
    return surface_->Painting();
}

template <class Base>
void TDrawnControl<Base>::SetControlStyle(TControlStyle style)
{
    controlStyle_ = style;
    // csOpaque decides whether the surface covers what lies under it or lets it show through.
    surface_->SetOpaque(style & csOpaque);
}

template <class Base>
void TDrawnControl<Base>::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    // crDefault unsets the widget's cursor, so it shows its parent's cursor as Qt does for an
    // unset cursor.
    if (cursor == crDefault)
        surface_->unsetCursor();
    else
        surface_->setCursor(CursorOfNumber(cursor));
}

template <class Base>
bool TDrawnControl<Base>::MouseCapture() const
{
    return surface_->ButtonsHeld();
}

template <class Base>
int TDrawnControl<Base>::ClientWidth() const
{
    // Clamped so that a negative area width reads as 0.
    return std::max(0, surface_->ClientArea().width());
}

template <class Base>
int TDrawnControl<Base>::ClientHeight() const
{
    return std::max(0, surface_->ClientArea().height());
}

template <class Base>
int TDrawnControl<Base>::FrameWidth() const
{
    return surface_->FrameWidth();
}

template <class Base>
void TDrawnControl<Base>::HandleNeeded()
{
    // Later calls do nothing; only RecreateWnd runs CreateParams again.
    if (handleAllocated_)
        return;
    handleAllocated_ = true;
    RecreateWnd();
}

template <class Base>
void TDrawnControl<Base>::RecreateWnd()
{
    handleAllocated_ = true;
    TCreateParams params;
    CreateParams(params);
    // WS_EX_CLIENTEDGE wins: a style holding both bits gives 2, WS_BORDER alone gives 1, neither
    // gives 0.
    surface_->SetFrameWidth((params.ExStyle & WS_EX_CLIENTEDGE) ? 2 : (params.Style & WS_BORDER) ? 1 : 0);
    this->Invalidate();
}

template <class Base>
void TDrawnControl<Base>::SetEnabled(bool enabled)
{
    // Comparing Enabled() before and after the base setter means a call that changes nothing sends
    // no message.
    const bool was = this->Enabled();
    Base::SetEnabled(enabled);
    if (was != this->Enabled())
        this->Perform(CM_ENABLEDCHANGED);
}

template <class Base>
void TDrawnControl<Base>::SetVisible(bool visible)
{
    const bool was = this->Visible();
    Base::SetVisible(visible);
    // The message's WParam carries the new state: 1 for shown, 0 for hidden.
    if (was != this->Visible())
        this->Perform(CM_VISIBLECHANGED, visible ? 1 : 0);
}

template <class Base>
void TDrawnControl<Base>::SetCaption(const QString& caption)
{
    // Compared before the base setter, since afterwards the caption always equals the argument.
    const bool changed = caption != this->Caption();
    Base::SetCaption(caption);
    if (changed)
        this->Perform(CM_TEXTCHANGED);
}

template <class Base>
void TDrawnControl<Base>::ApplyFont()
{
    this->Perform(CM_FONTCHANGED);
}

template <class Base>
void TDrawnControl<Base>::ApplyColor()
{
    this->Perform(CM_COLORCHANGED);
}

template <class Base>
void TDrawnControl<Base>::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    Fire(this->OnMouseDown, this, button, shift, x, y);
}

template <class Base>
void TDrawnControl<Base>::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    Fire(this->OnMouseUp, this, button, shift, x, y);
}

template <class Base>
void TDrawnControl<Base>::MouseMove(TShiftState shift, int x, int y)
{
    Fire(this->OnMouseMove, this, shift, x, y);
}

template <class Base>
bool TDrawnControl<Base>::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos)
{
    bool handled = false;
    // A handler that leaves handled at false makes the wheel message's result 0.
    Fire(OnMouseWheel, this, shift, wheelDelta, mousePos, handled);
    return handled;
}

template <class Base>
void TDrawnControl<Base>::PaintFrame()
{
    TCanvas* c = surface_->FrameCanvas();
    const TRect r = Rect(0, 0, this->Width(), this->Height());
    // A width of 0 draws nothing; 1 draws a single line in clWindowFrame; 2 or more draws a sunken
    // two-line edge.
    if (FrameWidth() == 1) {
        c->Brush()->SetColor(clWindowFrame);
        c->FrameRect(r);
    } else if (FrameWidth() >= 2) {
        c->DrawEdge(r, BDR_SUNKENOUTER | BDR_SUNKENINNER, BF_RECT);
    }
}

template <class Base>
void TDrawnControl<Base>::MouseMessage(TMessage& m)
{
    // Signed halves, so a position left of or above the control, seen while the mouse is grabbed,
    // comes out negative.
    const int x = LoWordSigned(m.LParam), y = HiWordSigned(m.LParam);
    TShiftState shift = WithAlt(ShiftOfMouseKeys(unsigned(m.WParam)));
    TMouseButton button = mbLeft;
    // Relies on each button's down, up and double-click messages forming a consecutive range; any
    // other message stays mbLeft.
    if (m.Msg >= WM_RBUTTONDOWN && m.Msg <= WM_RBUTTONDBLCLK)
        button = mbRight;
    else if (m.Msg >= WM_MBUTTONDOWN && m.Msg <= WM_MBUTTONDBLCLK)
        button = mbMiddle;
    switch (m.Msg) {
    case WM_MOUSEMOVE:
        MouseMove(shift, x, y);
        break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        // Without csDoubleClicks a double-click is handled as a plain press; OnDblClick fires only
        // for the left button.
        if (controlStyle_ & csDoubleClicks) {
            shift |= ssDouble;
            if (button == mbLeft)
                Fire(this->OnDblClick, this);
        }
        // A double-click also reaches MouseDown, carrying ssDouble when double-clicks are enabled.
        [[fallthrough]];
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (button == mbLeft)
            clickPending_ = (controlStyle_ & csClickEvents) && !(shift & ssDouble);
        MouseDown(button, shift, x, y);
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
        // Mouse-up comes before the click; a click needs the release inside the client area.
        const bool click = button == mbLeft && clickPending_;
        if (button == mbLeft)
            clickPending_ = false;
        MouseUp(button, shift, x, y);
        // Example: a press, a drag and a release at x = -5 fires MouseUp but no Click.
        if (click && x >= 0 && y >= 0 && x < ClientWidth() && y < ClientHeight())
            this->Click();
        break;
    }
    default:
        break;
    }
}

template <class Base>
void TDrawnControl<Base>::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_ERASEBKGND:
        // A window erases itself with its colour; a graphic control only when it is opaque.
        if (std::is_base_of_v<TWinControl, Base> || (controlStyle_ & csOpaque)) {
            // A nonzero WParam is the canvas the paint supplies; otherwise the client canvas is
            // used.
            auto* canvas = m.WParam ? reinterpret_cast<TCanvas*>(m.WParam) : surface_->ClientCanvas();
            canvas->Brush()->SetColor(this->Color());
            canvas->FillRect(this->ClientRect());
        }
        // Result 1 reports the background as erased even when nothing was filled, so the base does
        // not erase it.
        m.Result = 1;
        return;
    case WM_PAINT: {
        TCanvas* canvas = surface_->ClientCanvas();
        // Font and brush are reset every paint, so Paint always starts from the control's font and
        // colour.
        canvas->Font()->Assign(*this->Font());
        canvas->Brush()->SetColor(this->Color());
        Paint();
        return;
    }
    case WM_NCPAINT:
        PaintFrame();
        return;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK:
        MouseMessage(m);
        return;
    case WM_CAPTURECHANGED:
        // Losing the mouse drops a pending click, so a later release does not click.
        clickPending_ = false;
        return;
    case WM_MOUSEWHEEL: {
        // The low word of WParam holds the mouse keys and its high word the signed delta, such as
        // 120 or -120 per notch; LParam holds the screen position.
        const TShiftState shift = WithAlt(ShiftOfMouseKeys(unsigned(m.WParam & 0xFFFF)));
        const TPoint screen{LoWordSigned(m.LParam), HiWordSigned(m.LParam)};
        m.Result = DoMouseWheel(shift, HiWordSigned(m.WParam), screen) ? 1 : 0;
        return;
    }
    case CM_ENABLEDCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
    case CM_SYSCOLORCHANGE:
        this->Invalidate();
        return;
    default:
        Base::WndProc(m);
    }
}

template class TDrawnControl<TWinControl>;
template class TDrawnControl<TControl>;

namespace {

// Written by DoKeyDown and DoKeyUp before they send the key message and read through
// KeyMessageShift; it keeps the last value afterwards.
TShiftState g_keyShift = 0;

// Which dialog-code bits a key needs to reach the control before the form's navigation; 0 for
// a key that always reaches it.
unsigned DialogCodeNeeded(int key)
{
    switch (key) {
    case VK_TAB: return DLGC_WANTTAB | DLGC_WANTALLKEYS;
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    case VK_RETURN: case VK_ESCAPE: return DLGC_WANTALLKEYS;
    default: return 0;
    }
}

} // namespace

TShiftState KeyMessageShift()
{
    return g_keyShift;
}

TCustomControl::TCustomControl(TComponent* owner)
    : TDrawnControl<TWinControl>(owner, true),
      caret_(std::make_unique<DrawnCaret>([this] { Surface()->Flush(true); }))
{
    Surface()->Overlay = [this](QPainter& p, const QPoint& origin) { caret_->Draw(p, origin); };
}

TCustomControl::~TCustomControl()
{
    // The overlay captures this and the caret, so it is cleared before they go.
    Surface()->Overlay = nullptr;
}

void TCustomControl::DoKeyDown(int& key, TShiftState shift)
{
    // OnKeyDown runs first; a handler that sets key to 0 stops the key here.
    TDrawnControl<TWinControl>::DoKeyDown(key, shift);
    if (key == 0)
        return;
    g_keyShift = shift;
    if (const unsigned needed = DialogCodeNeeded(key); needed != 0) {
        const auto code = unsigned(Perform(WM_GETDLGCODE, key));
        // Example: Enter to a control whose answer lacks DLGC_WANTALLKEYS goes to the form as
        // CM_DIALOGKEY, and a nonzero answer sets key to 0.
        if (!(code & needed)) {
            // Tab is Qt's own navigation; the form may take Enter and Escape (its default and
            // cancel buttons); the arrows go nowhere else.
            if (key == VK_TAB)
                return;
            if (key == VK_RETURN || key == VK_ESCAPE) {
                TForm* form = ParentForm();
                std::intptr_t taken = 0;
                // A control that is its own parent form does not send the dialog key to itself.
                if (form && static_cast<TControl*>(form) != this)
                    Dispatch([&] { taken = form->Perform(CM_DIALOGKEY, key); });
                if (taken != 0) {
                    key = 0;
                    return;
                }
            } else {
                // Arrows the control does not ask for are dropped with the key left unchanged.
                return;
            }
        }
    }
    std::intptr_t handled = 0;
    Dispatch([&] { handled = Perform(WM_KEYDOWN, key); });
    (void)handled;
}

void TCustomControl::DoKeyUp(int& key, TShiftState shift)
{
    TDrawnControl<TWinControl>::DoKeyUp(key, shift);
    if (key == 0)
        return;
    g_keyShift = shift;
    Dispatch([&] { Perform(WM_KEYUP, key); });
}

void TCustomControl::DoKeyPress(QChar& key)
{
    TDrawnControl<TWinControl>::DoKeyPress(key);
    // Characters arrive only when the control's WM_GETDLGCODE answer, asked here without a key,
    // holds DLGC_WANTCHARS.
    if (key.isNull() || !(unsigned(Perform(WM_GETDLGCODE)) & DLGC_WANTCHARS))
        return;
    // Copied so the message carries the character as it stood after OnKeyPress.
    const QChar ch = key;
    Dispatch([&] { Perform(WM_CHAR, ch.unicode()); });
}

void TCustomControl::CreateCaret(int width, int height)
{
    caret_->Create(width, height);
}

void TCustomControl::CreateCaret(const QImage& shape)
{
    caret_->Create(shape);
}

void TCustomControl::DestroyCaret()
{
    caret_->Destroy();
}

void TCustomControl::SetCaretPos(int x, int y)
{
    caret_->SetPos(x, y);
}

void TCustomControl::ShowCaret()
{
    caret_->Show();
}

void TCustomControl::HideCaret()
{
    caret_->Hide();
}

void TCustomControl::SetCaretBlinkTime(int ms)
{
    caret_->SetBlinkTime(ms);
}

// With windowed false the surface takes NoFocus, so this control never takes the focus.
TGraphicControl::TGraphicControl(TComponent* owner) : TDrawnControl<TControl>(owner, false)
{
}
