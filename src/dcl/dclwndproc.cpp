/*
 * Lets a component sit in its owner form's window-procedure chain. Hook registers a handler with
 * the form, WndProc sees each message, and CallOldWndProc hands the message to the next procedure.
 * After WM_DESTROY the component swallows later messages. A singleton theme manager, created on
 * first request, builds on this to follow theme changes.
 */
#include "dcl/dclwndproc.h"

#include "dcl/dclapplication.h"
#include "toolkit/tform.h"

#include <memory>

TDclWndProcComponent::TDclWndProcComponent(TComponent* owner) : TDclCustomComponent(owner) {}

TDclWndProcComponent::~TDclWndProcComponent()
{
    Unhook();
}

TForm* TDclWndProcComponent::HookedForm() const
{
    // Only a TForm owner can be hooked; any other owner yields nullptr, and Hook then does
    // nothing.
    return dynamic_cast<TForm*>(Owner());
}

bool TDclWndProcComponent::Designing() const
{
    const TForm* form = HookedForm();
    return (ComponentState() & csDesigning) || (form && (form->ComponentState() & csDesigning));
}

void TDclWndProcComponent::Loaded()
{
    TDclCustomComponent::Loaded();
    if (!Designing() || DesignActive)
        Hook();
}

void TDclWndProcComponent::Hook()
{
    TForm* form = HookedForm();
    // A nonzero hookId_ means the form is already hooked, so repeated calls register only one
    // handler.
    if (!Enabled || !form || hookId_ || (Designing() && !DesignActive))
        return;
    windowGone_ = false;
    hookId_ = form->HookWndProc([this](TMessage& m, const TWinControl::TWndMethod& next) {
        // next_ is saved and restored around the call. A nested message, sent while another is
        // being handled, then forwards to its own next procedure, and the outer message still
        // finds its own afterwards.
        const TWinControl::TWndMethod* outer = next_;
        next_ = &next;
        WndProc(m);
        next_ = outer;
    });
}

void TDclWndProcComponent::Unhook()
{
    if (hookId_)
        if (TForm* form = HookedForm())
            form->UnhookWndProc(hookId_);
    hookId_ = 0;
    windowGone_ = false;
}

void TDclWndProcComponent::CallOldWndProc(TMessage& Message)
{
    // Outside a hooked message next_ is null, and the call does nothing.
    if (next_)
        (*next_)(Message);
}

void TDclWndProcComponent::WndProc(TMessage& Message)
{
    if (windowGone_)
        return;
    if (Message.Msg == WM_DESTROY) {
        windowGone_ = true;
        // When FormKind() is 1 the component leaves the chain instead of passing WM_DESTROY on.
        if (FormKind() == 1)
            Unhook();
        else
            CallOldWndProc(Message);
        return;
    }
    CallOldWndProc(Message);
}

void TDclWndProcComponent::DesignUnhook()
{
    if (Designing() && !DesignActive)
        Unhook();
}

void TDclXPThemeManager::WndProc(TMessage& Message)
{
    // Read before the base call, which sets the flag on WM_DESTROY, so WM_DESTROY itself still
    // reaches the checks below.
    const bool gone = WindowGone();
    TDclWndProcComponent::WndProc(Message);
    if (gone)
        return;
    TDclApplication* app = DclApplication();
    if (Message.Msg == WM_CREATE)
        app->SetThemesSwitch(app->ThemesAvailable());
    else if (Message.Msg == WM_THEMECHANGED && app->ThemesEnabled() && !switching_) {
        // Off and on again refreshes every visible form, this one included: the notice that
        // comes back meanwhile is the refresh, not a new change.
        switching_ = true;
        app->SwitchThemes(false);
        app->SwitchThemes(true);
        switching_ = false;
    }
}

namespace {
std::unique_ptr<TDclXPThemeManager>& ThemeManagerInstance()
{
    static std::unique_ptr<TDclXPThemeManager> instance;
    return instance;
}
} // namespace

TDclXPThemeManager* DclThemeManager()
{
    auto& instance = ThemeManagerInstance();
    // Created on first request; after FreeDclThemeManager, the next call makes a fresh one.
    if (!instance)
        instance = std::make_unique<TDclXPThemeManager>();
    return instance.get();
}

void FreeDclThemeManager()
{
    ThemeManagerInstance().reset();
}
