/*
 * Checks that TApplication's Minimize and Restore hide and bring back the shown windows, and that
 * OnMinimize and OnRestore fire once per actual change of state. It also checks that hooks added
 * with HookMainWindow receive each minimise and restore as a WM_SYSCOMMAND message, newest hook
 * first, and that any hook returning true stops the message from going further or taking effect.
 */
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <gtest/gtest.h>

TEST(ApplicationMinimize, VisibleWindowsGoAndComeBack)
{
    TApplication app;
    TForm* main = nullptr;
    TForm* other = nullptr;
    TForm* hidden = nullptr;
    app.CreateForm(main);
    app.CreateForm(other);
    app.CreateForm(hidden);
    main->Show();
    other->Show();
    int minimised = 0, restored = 0;
    app.OnMinimize = [&](TComponent*) { ++minimised; };
    app.OnRestore = [&](TComponent*) { ++restored; };

    // Minimising twice counts once: the second call finds the application already minimised, so
    // OnMinimize stays at 1.
    app.Minimize();
    app.Minimize();
    EXPECT_EQ(minimised, 1);
    EXPECT_EQ(main->WindowState(), wsMinimized);
    EXPECT_FALSE(other->Visible());
    // Hiding the taskbar entry while minimised also hides the minimised main window.
    app.SetTaskbarEntryVisible(false);
    EXPECT_FALSE(main->Visible());

    // Restore shows only the windows that were visible before minimising, so hidden stays hidden,
    // and it brings the taskbar entry back; the second call changes nothing.
    app.Restore();
    app.Restore();
    EXPECT_EQ(restored, 1);
    EXPECT_TRUE(main->Visible());
    EXPECT_NE(main->WindowState(), wsMinimized);
    EXPECT_TRUE(other->Visible());
    EXPECT_FALSE(hidden->Visible());
    EXPECT_TRUE(app.TaskbarEntryVisible());
}

TEST(ApplicationMinimize, MainWindowHooksSeeMinimiseAndRestoreFirstAndMayTakeThem)
{
    TApplication app;
    TForm* main = nullptr;
    app.CreateForm(main);
    main->Show();
    int minimised = 0;
    app.OnMinimize = [&](TComponent*) { ++minimised; };
    std::vector<QString> seen;
    bool take = true;
    // Returns false, so it only records the WParam and lets the message go on.
    const int older = app.HookMainWindow([&](TMessage& m) {
        seen.push_back(QStringLiteral("older %1").arg(m.WParam, 0, 16));
        return false;
    });
    const int newer = app.HookMainWindow([&](TMessage& m) {
        EXPECT_EQ(m.Msg, WM_SYSCOMMAND);
        seen.push_back(QStringLiteral("newer %1").arg(m.WParam, 0, 16));
        // Takes only SC_MINIMIZE, and only while take is set; SC_RESTORE always passes on.
        return take && m.WParam == SC_MINIMIZE;
    });

    app.Minimize();   // taken by the newer hook: the older one never hears of it
    EXPECT_FALSE(app.Minimized());
    EXPECT_EQ(minimised, 0);
    EXPECT_EQ(seen, std::vector<QString>{"newer f020"});

    take = false;
    app.Minimize();
    app.Restore();
    EXPECT_EQ(minimised, 1);
    EXPECT_FALSE(app.Minimized());
    // The first entry is the minimise the newer hook took. Then one minimise (f020, SC_MINIMIZE)
    // and one restore (f120, SC_RESTORE) each reach both hooks, newer first.
    const std::vector<QString> passed = {"newer f020", "newer f020", "older f020", "newer f120", "older f120"};
    EXPECT_EQ(seen, passed);

    app.UnhookMainWindow(newer);
    app.UnhookMainWindow(older);
    app.Minimize();
    // With both hooks removed, the third minimise reaches no hook but still fires OnMinimize.
    EXPECT_EQ(seen.size(), passed.size());
    EXPECT_EQ(minimised, 2);
}
