#pragma once

#include "toolkit/tcontrol.h"
#include "xcs/xcscomponent.h"

#include <QWidget>

using TxcsMessageBeforeEvent = std::function<void(TComponent* Sender, TMessage& Message, bool& Handled)>;
using TxcsMessageAfterEvent = std::function<void(TComponent* Sender, TMessage& Message)>;

// Hooks the window procedure of one of the program's own controls: every message passes
// OnMessageBefore (which may mark it handled), then, unless handled, the control's previous
// procedure, then OnMessageAfter. A window of another program cannot be hooked on X11.
// With AutoDrag a press of the left button in the control moves its window with the mouse.
class TxcsCustomWndProcHook : public TxcsComponent {
public:
    explicit TxcsCustomWndProcHook(TComponent* owner);
    ~TxcsCustomWndProcHook() override;

    bool Active() const { return active_; }
    void SetActive(bool active);
    bool AutoDrag() const { return autoDrag_; }
    void SetAutoDrag(bool autoDrag) { autoDrag_ = autoDrag; }
    TWinControl* WinControl() const { return control_; }
    void SetWinControl(TWinControl* control);
    // The hooked window by its window id: one of the program's own windows is hooked through its
    // control; any other id hooks nothing.
    WId Handle() const { return handle_; }
    void SetHandle(WId handle);
    // Whether a window procedure is hooked now.
    bool Hooked() const { return hookId_ != 0; }

    TNotifyEvent OnChangeHandle;
    TNotifyEvent OnChangeWinControl;
    TxcsMessageAfterEvent OnMessageAfter;
    TxcsMessageBeforeEvent OnMessageBefore;

    void Notification(TComponent* component, TOperation operation) override;

private:
    void Hook();
    void Unhook();
    void Target(TWinControl* control);
    void Message(TMessage& message, const TWinControl::TWndMethod& previous);

    bool active_ = false;
    bool autoDrag_ = false;
    TWinControl* control_ = nullptr;
    TWinControl* hooked_ = nullptr;
    WId handle_ = 0;
    int hookId_ = 0;
};

class TxcsWndProcHook : public TxcsCustomWndProcHook {
public:
    using TxcsCustomWndProcHook::TxcsCustomWndProcHook;
};
