#pragma once

#include "dcl/dclcomponent.h"
#include "toolkit/tcontrol.h"

class TForm;

// Watches the messages of the form that owns it: hooked into the form's window procedure when
// loaded (or by Hook), every message passes WndProc, which hands it on to the procedure the
// window had before. After WM_DESTROY nothing passes any more.
class TDclWndProcComponent : public TDclCustomComponent {
public:
    explicit TDclWndProcComponent(TComponent* owner = nullptr);
    ~TDclWndProcComponent() override;

    bool Enabled = true;
    bool DesignActive = false;
    // 1 for an MDI child form, 2 for an MDI frame form; this toolkit has neither.
    int FormKind() const { return 0; }
    bool Hooked() const { return hookId_ != 0; }
    bool WindowGone() const { return windowGone_; }
    // The form whose window this component hooks (null without a form owner).
    TForm* HookedForm() const;

    virtual bool MainWindowHook(TMessage&) { return true; }
    virtual void Hook();
    virtual void Unhook();
    virtual void WndProc(TMessage& Message);
    virtual void DesignUnhook();
    virtual void WndProcChanged() {}

    void Loaded() override;

protected:
    // Hands the message to the window procedure in place before the hook; its answer stays in
    // the message.
    void CallOldWndProc(TMessage& Message);

private:
    bool Designing() const;

    int hookId_ = 0;
    const TWinControl::TWndMethod* next_ = nullptr;   // the old procedure while a message passes
    bool windowGone_ = false;
};

// Keeps the library's theme switch in step with the system's visual styles from the messages of
// the form it hooks.
class TDclXPThemeManager : public TDclWndProcComponent {
public:
    using TDclWndProcComponent::TDclWndProcComponent;
    void WndProc(TMessage& Message) override;

private:
    // Switching the themes tells the visible forms, the hooked one too, of a theme change.
    bool switching_ = false;
};

// The library's own theme manager: made without owner on first use, so it hooks no window.
TDclXPThemeManager* DclThemeManager();
void FreeDclThemeManager();
