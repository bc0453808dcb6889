/*
 * Tests the tray icon component against an in-memory notification area that SetUp installs before
 * the application and a form are created. Each test builds an icon the way a window's constructor
 * would, calls Loaded, and then checks three things: the area's icons keyed by the component's
 * address, the application's minimise and taskbar state, and the component's own properties. Tests
 * drive the area directly, hiding or showing the tray, refusing changes or activating an icon, to
 * reach each path. TearDown destroys the application, and with it the form and its icons, while
 * the test's area is still installed, then installs a fresh empty area.
 */
#include "doubles/memorynotificationarea.h"

#include "components/trayicon.h"

#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <gtest/gtest.h>

namespace {

class TrayIconTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The raw pointer is taken before ownership moves into installNotificationArea, so tests
        // can inspect and drive the area until TearDown installs another one.
        auto a = std::make_unique<platform::MemoryNotificationArea>();
        area = a.get();
        platform::installNotificationArea(std::move(a));
        app = std::make_unique<TApplication>();
        // CreateForm fills form, which stays null until this call, so Loaded must not run before
        // SetUp.
        app->CreateForm(form);
    }
    void TearDown() override
    {
        app.reset();
        platform::installNotificationArea(std::make_unique<platform::MemoryNotificationArea>());
    }
    // A tray icon built as a window's constructor builds it, then loaded.
    TWcTrayIcon* Loaded(std::function<void(TWcTrayIcon*)> setUp = {})
    {
        // Each icon gets its own owner component created under the form, as a window's constructor
        // would pass itself.
        auto* owner = new TComponent(form);
        auto* t = new TWcTrayIcon(owner);
        t->SetHint(QStringLiteral("Аппаратный журнал TRV ..."));
        t->SetRestoreOn(ticLeftClick);
        // setUp runs before Loaded, so properties and handlers set there are already in place when
        // the icon is first added and the application hooked.
        if (setUp)
            setUp(t);
        // Nothing is added to the area before this call; the tests below rely on Loaded being what
        // shows the icon or leaves it waiting for a tray.
        t->Loaded();
        return t;
    }
    // The area keys icons by the component's address, so the pointer value itself is the id.
    quintptr Id(TWcTrayIcon* t) { return quintptr(t); }

    platform::MemoryNotificationArea* area = nullptr;
    std::unique_ptr<TApplication> app;
    TForm* form = nullptr;
};

} // namespace

TEST_F(TrayIconTest, IconWithTipAppearsWhenLoadedOrWhenATrayAppearsLater)
{
    TWcTrayIcon* t = Loaded();
    // ASSERT stops here if the icon is missing, because operator[] below would otherwise make an
    // empty entry instead of failing.
    ASSERT_EQ(area->icons.count(Id(t)), 1u);
    EXPECT_EQ(area->icons[Id(t)].tip, QStringLiteral("Аппаратный журнал TRV ..."));
    EXPECT_EQ(area->icons[Id(t)].image, app->Icon());

    // No tray at start-up: no error, and the icon comes with the tray.
    area->disappear();
    TWcTrayIcon* late = Loaded();
    EXPECT_FALSE(late->IconShown());
    area->appear();
    EXPECT_TRUE(late->IconShown());
    EXPECT_EQ(area->icons.count(Id(late)), 1u);
    // The icon added while the tray was present is listed again once the tray reappears.
    EXPECT_EQ(area->icons.count(Id(t)), 1u);   // a restarted tray gets every icon again
}

TEST_F(TrayIconTest, EnabledAddsAndRemovesAndRefusalsRaise)
{
    TWcTrayIcon* t = Loaded();
    t->SetEnabled(false);
    EXPECT_EQ(area->icons.count(Id(t)), 0u);
    t->SetEnabled(true);
    EXPECT_EQ(area->icons.count(Id(t)), 1u);

    // With refuse set, every add and remove fails, and the two directions raise different texts.
    area->refuse = true;
    try {
        t->SetEnabled(false);
        FAIL() << "no error";
    } catch (const EWcTrayIconError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot remove Shell Notification Icon"));
    }
    // Removal is allowed again so that the next add starts from an absent icon.
    area->refuse = false;
    t->SetEnabled(false);
    EXPECT_EQ(area->icons.count(Id(t)), 0u);
    area->refuse = true;
    try {
        t->SetEnabled(true);
        FAIL() << "no error";
    } catch (const EWcTrayIconError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot create Shell Notification Icon"));
    }
    // A tray that refuses again after its restart is not an error.
    area->present = true;
    EXPECT_NO_THROW(area->appear());
}

TEST_F(TrayIconTest, TipsShorterThan64CharactersOnly)
{
    TWcTrayIcon* t = Loaded();
    // The bound is exact: 63 characters are shown, while 64 are rejected whole rather than cut, so
    // both Hint and the shown tip keep the previous 63-character value.
    const QString ok(63, QLatin1Char('a')), tooLong(64, QLatin1Char('b'));
    t->SetHint(ok);
    EXPECT_EQ(area->icons[Id(t)].tip, ok);
    t->SetHint(tooLong);
    EXPECT_EQ(t->Hint(), ok);
    EXPECT_EQ(area->icons[Id(t)].tip, ok);
    t->SetHint(QString());
    EXPECT_EQ(area->icons[Id(t)].tip, QString());
}

TEST_F(TrayIconTest, MinimiseHidesTheTaskbarEntryAndALeftClickRestoresOnce)
{
    // The form is shown so that minimising has a visible window to hide and restore.
    form->Show();
    int minimised = 0, restored = 0;
    TWcTrayIcon* t = Loaded([&](TWcTrayIcon* t) {
        t->OnMinimizeApp = [&](TComponent*) { ++minimised; };
        t->OnRestoreApp = [&](TComponent*) { ++restored; };
    });
    app->Minimize();
    EXPECT_TRUE(app->Minimized());
    EXPECT_FALSE(app->TaskbarEntryVisible());
    EXPECT_EQ(minimised, 1);

    // Loaded set RestoreOn to ticLeftClick, so only the Click activation restores and the Context
    // one is ignored.
    area->activate(Id(t), platform::TrayActivation::Context);   // the right button does nothing
    EXPECT_TRUE(app->Minimized());
    area->activate(Id(t), platform::TrayActivation::Click);
    EXPECT_FALSE(app->Minimized());
    EXPECT_TRUE(app->TaskbarEntryVisible());
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(restored, 1);
}

TEST_F(TrayIconTest, WithoutAnIconOrWithHideOffTheTaskbarEntryStays)
{
    form->Show();
    // With no tray the icon is never shown, so minimising keeps the taskbar entry even though
    // HideOnMinimize was not changed.
    area->disappear();
    Loaded();
    app->Minimize();
    EXPECT_TRUE(app->TaskbarEntryVisible());
    // The application is restored so that the second case starts from a normal window.
    app->Restore();

    area->appear();
    TWcTrayIcon* t = Loaded([](TWcTrayIcon* t) { t->SetHideOnMinimize(false); });
    ASSERT_TRUE(t->IconShown());
    app->Minimize();
    EXPECT_TRUE(app->TaskbarEntryVisible());
}

TEST_F(TrayIconTest, AnimationCyclesTheListAndOutOfRangeIndexesKeepTheIcon)
{
    // The list is owned by the form and holds three solid 16 x 16 images, red, green and blue, so
    // an index can be read back from a pixel colour.
    auto* icons = new TImageList(form);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (const QColor& c : colours) {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(c);
        icons->Add(img);
    }
    TWcTrayIcon* t = Loaded([&](TWcTrayIcon* t) { t->SetIcons(icons); });
    t->SetInterval(250);
    t->SetAnimate(true);
    EXPECT_EQ(t->Interval(), 250);
    std::vector<int> seen;
    // Each tick advances the index modulo the list's three images, starting from 0: 1, 2, 0, 1,
    // which leaves green shown.
    for (int i = 0; i < 4; ++i) {
        t->AnimateTick();
        seen.push_back(t->IconIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(area->icons[Id(t)].image.pixelColor(0, 0), QColor(Qt::green));

    // Index 7 is past the list's three images, so the shown image stays green.
    t->SetIconIndex(7);
    EXPECT_EQ(area->icons[Id(t)].image.pixelColor(0, 0), QColor(Qt::green));
    delete icons;   // the list going away empties the property
    EXPECT_EQ(t->Icons(), nullptr);
    // With no list, a tick leaves the index at 7 instead of wrapping it.
    t->AnimateTick();
    EXPECT_EQ(t->IconIndex(), 7);
}

TEST_F(TrayIconTest, DestroyedIconLeavesTrayAndApplication)
{
    TWcTrayIcon* t = Loaded();
    const quintptr id = Id(t);
    // Deleting the icon removes it from the area and clears the application's minimise and restore
    // handlers.
    delete t;
    EXPECT_EQ(area->icons.count(id), 0u);
    EXPECT_FALSE(app->OnMinimize);
    EXPECT_FALSE(app->OnRestore);
    form->Show();
    // Minimising after the deletion must run without calling into the deleted icon.
    EXPECT_NO_FATAL_FAILURE(app->Minimize());
    area->appear();
}
