#pragma once

#include "toolkit/tcanvas.h"
#include "toolkit/tcomponent.h"
#include "toolkit/tcontrol.h"

#include <cstdint>

class TForm;

// A push button with a picture in the title bar of its owner window (a form, which then draws
// its own title bar). It hooks the window's procedure: it lets the previous procedure work
// first, then paints, hit-tests and tracks the button. Several buttons on one window chain.
class TCaptionButton : public TComponent {
public:
    explicit TCaptionButton(TComponent* owner);
    ~TCaptionButton() override;

    TBitmap* Glyph() { return &glyph_; }
    void SetGlyph(const QImage& picture);
    int RightMargin() const { return rightMargin_; }
    void SetRightMargin(int margin);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    TNotifyEvent OnClick;

    bool Pressed() const { return pressed_; }
    bool MouseDown() const { return mouseDown_; }
    int HitCode() const { return hitCode_; }
    // The hit rectangle: left and right relative to the window's client area, top and bottom
    // in window coordinates; empty until the button is first painted. A title bar waiting to be
    // drawn is drawn first, so the rectangle is the one the operator will see.
    TRect ButtonRect() const;

private:
    void HookedWndProc(TMessage& message, const TWinControl::TWndMethod& next);
    void PaintButton(bool pressed);
    void ForceTitleRepaint();
    bool OverButton(int clientX) const;

    TForm* window_ = nullptr;
    int hookId_ = 0;
    TBitmap glyph_;
    int rightMargin_ = 100;
    bool visible_ = true;
    TRect buttonRect_;
    bool pressed_ = false;
    bool mouseDown_ = false;
    bool windowGone_ = false;
    std::uint16_t hitCode_ = 0;
    int frameStyle_ = 0;   // 1 raised, 2 pressed
};
