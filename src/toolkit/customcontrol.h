#pragma once

#include "toolkit/tcanvas.h"
#include "toolkit/tcontrol.h"

#include <memory>

class DrawnSurface;
class DrawnCaret;

// What a drawn control is and does, as flags of its ControlStyle.
enum TControlStyleFlag : unsigned {
    csAcceptsControls = 0x1, csCaptureMouse = 0x2, csDesignInteractive = 0x4, csClickEvents = 0x8,
    csFramed = 0x10, csSetCaption = 0x20, csOpaque = 0x40, csDoubleClicks = 0x80,
    csFixedWidth = 0x100, csFixedHeight = 0x200, csNoDesignVisible = 0x400, csReplicatable = 0x800,
    csNoStdEvents = 0x1000
};
using TControlStyle = unsigned;

// The window styles a windowed drawn control asks for when its window is made.
constexpr unsigned WS_BORDER = 0x00800000, WS_CLIPCHILDREN = 0x02000000, WS_EX_CLIENTEDGE = 0x200,
                   CS_VREDRAW = 0x1, CS_HREDRAW = 0x2;
struct TCreateParams {
    unsigned Style = 0;
    unsigned ExStyle = 0;
    unsigned WindowClassStyle = CS_HREDRAW | CS_VREDRAW;
};

enum TCursor : int {
    crDefault = 0, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6, crSizeNS = -7,
    crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11, crNo = -18, crHandPoint = -21
};

using TMouseWheelEvent = std::function<void(TComponent* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;

// A control that draws itself into a backing image. Qt input arrives as window messages through
// the control's window procedure; painting sends WM_ERASEBKGND and WM_PAINT (WParam: the canvas)
// and copies the image out. Drawing on Canvas() outside a paint reaches the screen at the next
// Flush, which is synchronous, or else soon after from the event loop. An exception while
// painting goes to the application's handler and that control paints no more.
template <class Base>
class TDrawnControl : public Base {
public:
    explicit TDrawnControl(TComponent* owner, bool windowed);
    ~TDrawnControl() override;

    // The client area's backing image.
    TCanvas* Canvas();
    // The whole control, non-client frame included.
    TCanvas* WindowCanvas();
    void Flush();
    // Inside the erase and paint of a paint event.
    bool Painting() const;

    TControlStyle ControlStyle() const { return controlStyle_; }
    void SetControlStyle(TControlStyle style);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    // Whether the mouse button pressed on the control is still held (Qt grabs the mouse for it).
    bool MouseCapture() const;

    int ClientWidth() const override;
    int ClientHeight() const override;
    // The frame width the window's styles ask for: 0, 1 (WS_BORDER) or 2 (WS_EX_CLIENTEDGE).
    int FrameWidth() const;
    // Made when first shown, or when asked for.
    bool HandleAllocated() const { return handleAllocated_; }
    void HandleNeeded();
    // Asks CreateParams again, re-applies the frame and repaints; every setting stays.
    void RecreateWnd();

    void SetEnabled(bool enabled) override;
    void SetVisible(bool visible) override;
    void SetCaption(const QString& caption) override;
    bool MouseAsMessages() const override { return true; }
    void WndProc(TMessage& message) override;

    TMouseWheelEvent OnMouseWheel;

protected:
    virtual void Paint() {}
    virtual void CreateParams(TCreateParams& params) { (void)params; }
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos);
    // Draws the non-client frame in the classic edge colours.
    virtual void PaintFrame();
    void ApplyFont() override;
    void ApplyColor() override;
    DrawnSurface* Surface() const { return surface_; }

private:
    void MouseMessage(TMessage& message);
    DrawnSurface* surface_;
    TControlStyle controlStyle_ = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
    TCursor cursor_ = crDefault;
    bool handleAllocated_ = false;
    bool clickPending_ = false;
};

extern template class TDrawnControl<TWinControl>;
extern template class TDrawnControl<TControl>;

// A windowed drawn control: it takes the focus and holds other controls, and erases its
// background with its colour before it paints. Keys reach it as messages after the key events:
// WM_KEYDOWN and WM_KEYUP after OnKeyDown and OnKeyUp (a key set to 0 goes no further), WM_CHAR
// after OnKeyPress. Its WM_GETDLGCODE answer decides whether Tab, the arrows, Enter and Escape
// reach it before the form's navigation, and whether characters reach it at all.
class TCustomControl : public TDrawnControl<TWinControl> {
public:
    explicit TCustomControl(TComponent* owner);
    ~TCustomControl() override;

    void DoKeyDown(int& key, TShiftState shift) override;
    void DoKeyUp(int& key, TShiftState shift) override;
    void DoKeyPress(QChar& key) override;

    // The caret: one per control, made in a size or from a picture, hidden when made.
    void CreateCaret(int width, int height);
    void CreateCaret(const QImage& shape);
    void DestroyCaret();
    void SetCaretPos(int x, int y);
    void ShowCaret();
    void HideCaret();
    // Milliseconds per blink phase; a new caret takes the system blink time.
    void SetCaretBlinkTime(int ms);
    DrawnCaret& CaretState() { return *caret_; }

private:
    std::unique_ptr<DrawnCaret> caret_;
};

// The shift state of the key message being handled, as the classic key-state query answers it.
TShiftState KeyMessageShift();

// A drawn control without a window of its own: it never takes the focus, and shows what lies
// under it wherever it does not paint, unless its style holds csOpaque.
class TGraphicControl : public TDrawnControl<TControl> {
public:
    explicit TGraphicControl(TComponent* owner);
};

// The message keys (MK_) of a shift state, and back.
unsigned MouseKeysOf(TShiftState shift);
TShiftState ShiftOfMouseKeys(unsigned keys);
