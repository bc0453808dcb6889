#include "doubles/recordingthemeservice.h"

#include "dcl/dclapplication.h"
#include "dcl/dclmessages.h"
#include "dcl/dclwndproc.h"
#include "platform/themes.h"
#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <gtest/gtest.h>

namespace {

using Log = std::vector<unsigned>;

// Records every message its window procedure receives.
template <class Base>
class Logging : public Base {
public:
    using Base::Base;
    void WndProc(TMessage& m) override
    {
        log.push_back(m.Msg);
        Base::WndProc(m);
    }
    Log log;
};
using LoggingForm = Logging<TForm>;
using LoggingHook = Logging<TDclWndProcComponent>;

// A form that builds its hook component as a form file would.
class HookedForm : public LoggingForm {
public:
    explicit HookedForm(TComponent* owner) : LoggingForm(owner), hook(new LoggingHook(this)) {}
    LoggingHook* hook;
};

class ThemedForm : public LoggingForm {
public:
    explicit ThemedForm(TComponent* owner) : LoggingForm(owner), manager(new TDclXPThemeManager(this))
    {
        panel = new TPanel(this);
        panel->SetParent(this);
        edit = new TEdit(this);
        edit->SetParent(panel);
        button = new TButton(this);
        button->SetParent(this);
    }
    TDclXPThemeManager* manager;
    TPanel* panel;
    TEdit* edit;
    TButton* button;
};

struct WndProcHooks : ::testing::Test {
    void SetUp() override
    {
        FreeDclApplication();
        app = std::make_unique<TApplication>();
    }
    void TearDown() override
    {
        app.reset();
        FreeDclApplication();
        platform::installThemeService(nullptr);
    }
    std::unique_ptr<TApplication> app;
};

} // namespace

TEST_F(WndProcHooks, AHookedFormPassesMessagesOnUntilItsWindowGoes)
{
    HookedForm* form = nullptr;
    app->CreateForm(form);
    LoggingHook* hook = form->hook;
    // Hooked when loaded, so the creation notice already passes the hook on to the form.
    EXPECT_EQ(hook->log, Log({WM_CREATE}));
    EXPECT_EQ(form->log, Log({WM_CREATE}));

    hook->Hook();   // already hooked: changes nothing
    EXPECT_EQ(form->Perform(WM_NCACTIVATE, 1), 1);   // the old procedure's answer comes back
    EXPECT_EQ(hook->log, Log({WM_CREATE, WM_NCACTIVATE}));
    EXPECT_EQ(form->log, Log({WM_CREATE, WM_NCACTIVATE}));

    form->Perform(WM_DESTROY);
    form->Perform(WM_USER);
    EXPECT_TRUE(hook->WindowGone());
    EXPECT_EQ(hook->log, Log({WM_CREATE, WM_NCACTIVATE, WM_DESTROY, WM_USER}));
    EXPECT_EQ(form->log, Log({WM_CREATE, WM_NCACTIVATE, WM_DESTROY}));   // nothing after the end

    hook->Unhook();   // the window's own procedure again
    form->Perform(WM_USER);
    EXPECT_EQ(hook->log.size(), 4u);
    EXPECT_EQ(form->log.back(), WM_USER);
    EXPECT_FALSE(hook->WindowGone());
    delete form;
}

TEST_F(WndProcHooks, DisabledOrOwnerlessComponentsHookNothing)
{
    LoggingForm form(nullptr);
    LoggingHook* disabled = new LoggingHook(&form);
    disabled->Enabled = false;
    form.LoadTree();
    disabled->Hook();
    EXPECT_FALSE(disabled->Hooked());
    LoggingHook ownerless;
    ownerless.Hook();
    EXPECT_FALSE(ownerless.Hooked());
    EXPECT_FALSE(DclThemeManager()->Hooked());   // the library's own manager has no window
    FreeDclThemeManager();
}

TEST_F(WndProcHooks, ThemeManagerFollowsCreationAndThemeChanges)
{
    auto recording = std::make_unique<platform::RecordingThemeService>();
    auto* themes = recording.get();
    platform::installThemeService(std::move(recording));
    TDclApplication* dcl = DclApplication();
    dcl->SetThemesSwitch(false);

    ThemedForm* form = nullptr;
    app->CreateForm(form);
    EXPECT_TRUE(dcl->ThemesSwitch());   // WM_CREATE: switched to what is available
    form->Show();
    Log panel, edit;
    auto record = [](TWinControl* c, Log& log) {
        c->HookWndProc([&log](TMessage& m, const TWinControl::TWndMethod& next) {
            log.push_back(m.Msg);
            next(m);
        });
    };
    record(form->panel, panel);
    record(form->edit, edit);
    std::vector<QString> order;
    form->panel->HookWndProc([&](TMessage& m, const TWinControl::TWndMethod& next) { order.push_back("panel"); next(m); });
    form->edit->HookWndProc([&](TMessage& m, const TWinControl::TWndMethod& next) { order.push_back("edit"); next(m); });
    form->button->HookWndProc([&](TMessage& m, const TWinControl::TWndMethod& next) { order.push_back("button"); next(m); });
    form->log.clear();

    form->Perform(WM_THEMECHANGED);
    // Off and on again, once, however often the refresh tells the form.
    EXPECT_EQ(themes->properties, std::vector<int>({0, 3}));
    EXPECT_TRUE(dcl->ThemesEnabled());
    // Each switch refreshes: the form's windowed children hear the library's notice, then every
    // windowed control the system's, depth first, then the form.
    const std::vector<QString> refresh = {"panel", "button", "panel", "edit", "button"};
    std::vector<QString> twice = refresh;
    twice.insert(twice.end(), refresh.begin(), refresh.end());
    EXPECT_EQ(order, twice);
    EXPECT_EQ(panel, Log({CM_DCLTHEMECHANGED, WM_THEMECHANGED, CM_DCLTHEMECHANGED, WM_THEMECHANGED}));
    EXPECT_EQ(edit, Log({WM_THEMECHANGED, WM_THEMECHANGED}));
    EXPECT_EQ(form->log, Log({WM_THEMECHANGED, WM_THEMECHANGED, WM_THEMECHANGED}));   // the notice, two refreshes

    dcl->SwitchThemes(false);
    form->Perform(WM_THEMECHANGED);   // themes off: the manager leaves the switch alone
    EXPECT_FALSE(dcl->ThemesSwitch());
    delete form;
}

TEST_F(WndProcHooks, ARefreshPassesOverAFormThatAHandlerFreed)
{
    LoggingForm* first = nullptr;
    LoggingForm* second = nullptr;
    app->CreateForm(first);
    app->CreateForm(second);
    first->Show();
    second->Show();
    first->HookWndProc([&](TMessage& m, const TWinControl::TWndMethod& next) {
        next(m);
        if (m.Msg == WM_THEMECHANGED && second) {
            delete second;
            second = nullptr;
        }
    });
    first->log.clear();
    DclApplication()->RefreshThemes();
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(first->log, Log({WM_THEMECHANGED}));
    delete first;
}
