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

    app.Minimize();
    app.Minimize();
    EXPECT_EQ(minimised, 1);
    EXPECT_EQ(main->WindowState(), wsMinimized);
    EXPECT_FALSE(other->Visible());
    app.SetTaskbarEntryVisible(false);
    EXPECT_FALSE(main->Visible());

    app.Restore();
    app.Restore();
    EXPECT_EQ(restored, 1);
    EXPECT_TRUE(main->Visible());
    EXPECT_NE(main->WindowState(), wsMinimized);
    EXPECT_TRUE(other->Visible());
    EXPECT_FALSE(hidden->Visible());
    EXPECT_TRUE(app.TaskbarEntryVisible());
}
