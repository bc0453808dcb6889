#pragma once

#include "toolkit/messages.h"
#include "toolkit/tcomponent.h"
#include "toolkit/tfont.h"
#include "toolkit/types.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class TWinControl;
class TForm;
class TPopupMenu;
class ControlBridge;
class QKeyEvent;

using TNotifyEvent = std::function<void(TComponent* Sender)>;
using TMouseEvent = std::function<void(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TComponent* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TComponent* Sender, int& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TComponent* Sender, QChar& Key)>;

// A visible component over one Qt widget. Geometry is relative to the parent control.
class TControl : public TComponent {
public:
    TControl(TComponent* owner, QWidget* widget);
    ~TControl() override;

    QWidget* Widget() const { return widget_; }
    static TControl* FromWidget(const QWidget* widget);   // the control of a widget or of its nearest ancestor

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);
    TForm* ParentForm() const;

    virtual int Left() const;
    virtual int Top() const;
    virtual int Width() const;
    virtual int Height() const;
    virtual void SetBounds(int left, int top, int width, int height);
    void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
    void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
    void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
    // Controls that draw a frame of their own answer the size inside it.
    virtual int ClientWidth() const { return widget_ ? widget_->width() : 0; }
    virtual int ClientHeight() const { return widget_ ? widget_->height() : 0; }
    TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
    TRect BoundsRect() const { return Rect(Left(), Top(), Left() + Width(), Top() + Height()); }

    virtual bool Visible() const;
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const;
    virtual void SetEnabled(bool enabled);

    virtual QString Caption() const { return caption_; }
    virtual void SetCaption(const QString& caption);
    QString Text() const { return Caption(); }
    void SetText(const QString& text) { SetCaption(text); }

    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);

    TFont* Font() { return &font_; }
    const TFont* Font() const { return &font_; }
    TColor Color() const { return color_; }
    virtual void SetColor(TColor color);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

    virtual void Invalidate();
    virtual void Repaint();
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    // Runs OnClick as a click of the user would.
    virtual void Click();

    // The window procedure: a message passes the hooks, the newest first, each of which may
    // hand it on to the next; the last one hands it to WndProc. Hooks may be removed in any order.
    // Plain Qt-backed controls answer nothing; drawn controls get their input this way.
    using TWndMethod = std::function<void(TMessage& message)>;
    using TWndHook = std::function<void(TMessage& message, const TWndMethod& next)>;
    int HookWndProc(TWndHook hook);
    void UnhookWndProc(int id);
    std::intptr_t Perform(unsigned msg, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
    void SendMessage(TMessage& message);
    virtual void WndProc(TMessage& message);
    // Whether the control's mouse input arrives as messages rather than through its bridge.
    virtual bool MouseAsMessages() const { return false; }

protected:
    virtual void ApplyFont();
    virtual void ApplyColor();
    // Controls whose widget reports clicks itself (buttons, menus) answer false.
    virtual bool ClickOnRelease() const { return true; }
    // Another widget inside this control whose events count as the control's own.
    void WatchChild(QWidget* child);
    void AttachWidget(QWidget* widget);

private:
    friend class ControlBridge;
    friend class TWinControl;

    QPointer<QWidget> widget_;
    // The bridge is a child of the widget; a parent widget that dies first takes both along.
    QPointer<ControlBridge> bridge_;
    TWinControl* parent_ = nullptr;
    QString caption_;
    QString hint_;
    bool showHint_ = true;
    TFont font_;
    TColor color_ = clBtnFace;
    TAlign align_ = alNone;
    TPopupMenu* popupMenu_ = nullptr;
    bool pressed_ = false;
    void CallHook(std::size_t index, TMessage& message);
    struct Hook {
        int id;
        TWndHook hook;
    };
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
};

// A control that can hold the focus and other controls.
class TWinControl : public TControl {
public:
    TWinControl(TComponent* owner, QWidget* widget);
    ~TWinControl() override;

    const std::vector<TControl*>& Controls() const { return controls_; }
    int ControlCount() const { return int(controls_.size()); }

    bool CanFocus() const;
    bool Focused() const;
    virtual void SetFocus();
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    bool TabStop() const;
    void SetTabStop(bool stop);

    // Lays out the children that have an alignment, as the classic toolkit does.
    void Realign();
    // Runs after every change of size, shown or hidden, once the children are realigned; not
    // while the control is loading. Fires OnResize.
    virtual void Resize();
    // Realigns and runs Resize when the size differs from the last one seen.
    void SizeMaybeChanged();

    // Sends the message to each child control in turn until one answers it (non-zero Result).
    void Broadcast(TMessage& message);
    void WndProc(TMessage& message) override;
    // The widget that child controls are placed on.
    virtual QWidget* ChildHost() const { return Widget(); }
    // A child was placed, moved or resized.
    virtual void ChildGeometryChanged() {}
    // The rectangle, in ChildHost() coordinates, that aligned children share.
    virtual QRect AlignArea() const { return ChildHost()->contentsRect(); }

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnResize;

    // Dispatch points, so forms can preview keys and tests can type.
    virtual void DoKeyDown(int& key, TShiftState shift);
    virtual void DoKeyUp(int& key, TShiftState shift);
    virtual void DoKeyPress(QChar& key);
    virtual void DoEnter();
    virtual void DoExit();

private:
    friend class TControl;
    std::vector<TControl*> controls_;
    int tabOrder_ = 0;
    int lastWidth_ = -1;
    int lastHeight_ = -1;
};

// Mouse capture: every mouse event goes to the capturing control's window until released.
void SetCapture(TWinControl* control);
void ReleaseCapture();
TWinControl* GetCapture();

// Sends the message to the control later, from the event loop; nothing when it is gone by then.
void PostMessage(TControl* control, unsigned msg, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
// Whether the caption marks the character as its accelerator ("&S" for 's' or 'S').
bool IsAccel(int character, const QString& caption);

// Converts a Qt key to the virtual key code the handlers test for (0 when it has none).
int VirtualKeyFromQt(int qtKey);
// The same for a key event; a key Qt names by another layout's character (a Cyrillic letter)
// or by punctuation gets the code of its place on the keyboard, as the classic platform gives it.
int VirtualKeyOf(const QKeyEvent* event);
TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
