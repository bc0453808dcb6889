/*
 * Puts one hook into a control's chain of window procedures and keeps it matched to the chosen
 * control. Target swaps the control and its free notification, and Hook and Unhook add and remove
 * the chain entry. hooked_ records which control owns hookId_, so the entry is removed from that
 * control even after control_ changes.
 */
#include "xcs/xcswndprochook.h"

#include "toolkit/dispatch.h"
#include "toolkit/tform.h"

#include <QWindow>

namespace {

// A form's window is the frame around the form's own widget.
QWidget* WindowOf(TWinControl* control)
{
    if (!control || !control->Widget())
        return nullptr;
    return dynamic_cast<TForm*>(control) ? control->Widget()->window() : control->Widget();
}

TWinControl* ControlOfWindow(WId handle)
{
    QWidget* widget = handle ? QWidget::find(handle) : nullptr;
    if (!widget)
        return nullptr;
    if (auto* control = dynamic_cast<TWinControl*>(TControl::FromWidget(widget)))
        return control;
    // A top-level frame holds a form's widget as a direct child, so the frame's id leads back to
    // the form.
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* form = dynamic_cast<TForm*>(TControl::FromWidget(child)); form && WindowOf(form) == widget)
            return form;
    return nullptr;
}

} // namespace

TxcsCustomWndProcHook::TxcsCustomWndProcHook(TComponent* owner) : TxcsComponent(owner) {}

TxcsCustomWndProcHook::~TxcsCustomWndProcHook()
{
    Unhook();
}

void TxcsCustomWndProcHook::SetActive(bool active)
{
    // Stored even when Hook declines (no control, or designing), so a later Target hooks then.
    active_ = active;
    if (active)
        Hook();
    else
        Unhook();
}

void TxcsCustomWndProcHook::Hook()
{
    if (hookId_ || !control_ || Designing())
        return;
    hooked_ = control_;
    hookId_ = control_->HookWndProc([this](TMessage& m, const TWinControl::TWndMethod& previous) { Message(m, previous); });
}

void TxcsCustomWndProcHook::Unhook()
{
    if (hookId_ && hooked_)
        hooked_->UnhookWndProc(hookId_);
    hookId_ = 0;
    hooked_ = nullptr;
}

void TxcsCustomWndProcHook::Message(TMessage& message, const TWinControl::TWndMethod& previous)
{
    bool handled = false;
    if (OnMessageBefore)
        OnMessageBefore(this, message, handled);
    if (!handled) {
        // A handled message skips both the previous procedure and the drag start, but
        // OnMessageAfter still sees it.
        previous(message);
        if (autoDrag_ && message.Msg == WM_LBUTTONDOWN && hooked_ && hooked_->Widget()) {
            // The window manager moves the window for as long as the button is held.
            if (QWindow* window = hooked_->Widget()->window()->windowHandle())
                window->startSystemMove();
        }
    }
    if (OnMessageAfter)
        OnMessageAfter(this, message);
}

void TxcsCustomWndProcHook::Target(TWinControl* control)
{
    // Unhook clears hookId_; without that, the Hook below would return early and leave the hook on
    // the old control.
    Unhook();
    if (control_)
        RemoveFreeNotification(control_);
    control_ = control;
    if (control_)
        FreeNotification(control_);
    if (active_)
        Hook();
}

void TxcsCustomWndProcHook::SetWinControl(TWinControl* control)
{
    if (control == control_)
        return;
    Target(control);
    const WId old = handle_;
    QWidget* window = WindowOf(control);
    // A widget with no native window yet gives id 0.
    handle_ = window ? window->internalWinId() : 0;
    Fire(OnChangeWinControl, this);
    if (handle_ != old)
        Fire(OnChangeHandle, this);
}

void TxcsCustomWndProcHook::SetHandle(WId handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    // Only a window of this program has a procedure we can reach.
    Target(ControlOfWindow(handle));
    Fire(OnChangeHandle, this);
}

void TxcsCustomWndProcHook::Notification(TComponent* component, TOperation operation)
{
    TxcsComponent::Notification(component, operation);
    if (operation != opRemove || component != control_)
        return;
    // The control is being destroyed: its hook list goes with it, so there is nothing to undo.
    hookId_ = 0;
    hooked_ = nullptr;
    control_ = nullptr;
    handle_ = 0;
    Fire(OnChangeWinControl, this);
}
