/*
 * Tests the tray icon component against in-memory notification area and screen doubles. Each test
 * gets a fresh application with a shown form that owns the icons. The icon is keyed in the area by
 * its own address. Tests drive it through property setters and simulated tray activations, then
 * check the area's recorded icons and balloons, the owner form's visibility and the event handlers
 * that fired.
 */
#include "support/waitfor.h"
#include "doubles/memorynotificationarea.h"
#include "doubles/memoryscreen.h"
#include "support/recordingresponder.h"
#include "platform/screen.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"
#include "xcs/xcstrayicon.h"

#include <QMenu>
#include <gtest/gtest.h>

namespace {

// The doubles are installed before the application is created, so the application and every icon
// built in a test use them.
class XcsTrayIconTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A raw pointer is kept before ownership moves to the platform. It stays valid until
        // TearDown installs a replacement.
        auto a = std::make_unique<platform::MemoryNotificationArea>();
        area = a.get();
        platform::installNotificationArea(std::move(a));
        auto s = std::make_unique<platform::MemoryScreen>();
        // Mouse events take their coordinates from this cursor, which is why the logs in the
        // activation test read 1200,1000.
        s->cursor = QPoint(1200, 1000);
        platform::installScreenService(std::move(s));
        app = std::make_unique<TApplication>();
        app->CreateForm(form);
        form->Show();
    }
    void TearDown() override
    {
        // The application goes first, so the form and the icons it owns are destroyed while the
        // doubles they used are still installed. Fresh doubles then start the next test with no
        // icons.
        app.reset();
        platform::installNotificationArea(std::make_unique<platform::MemoryNotificationArea>());
        platform::installScreenService(std::make_unique<platform::MemoryScreen>());
    }
    // The icon is owned by the form, so tests never free it. The hint is set before it is made
    // visible, so it enters the area with its tip.
    TxcsTrayIcon* Shown()
    {
        auto* t = new TxcsTrayIcon(form);
        t->SetHint(QStringLiteral("Аппаратный журнал"));
        t->SetVisible(true);
        return t;
    }
    static QImage Solid(QColor c)
    {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(c);
        return img;
    }
    // The area keys each icon by the address of its component.
    quintptr Id(TxcsTrayIcon* t) { return quintptr(t); }

    platform::MemoryNotificationArea* area = nullptr;
    std::unique_ptr<TApplication> app;
    TForm* form = nullptr;
};

TEST_F(XcsTrayIconTest, VisibleAddsTheIconWithItsTipAndTheTrayRefusingRaises)
{
    int shows = 0, hides = 0;
    auto* t = new TxcsTrayIcon(form);
    t->OnShow = [&](TComponent*) { ++shows; };
    t->OnHide = [&](TComponent*) { ++hides; };
    EXPECT_TRUE(area->icons.empty());   // Visible is False by default
    // A 130-character hint is cut to 127 characters in the tray, as the next check shows.
    t->SetHint(QString(130, QLatin1Char('x')));
    t->SetVisible(true);
    ASSERT_EQ(area->icons.count(Id(t)), 1u);
    EXPECT_EQ(area->icons[Id(t)].tip, QString(127, QLatin1Char('x')));
    EXPECT_EQ(area->icons[Id(t)].image, app->Icon());
    // Turning ShowHint off blanks the tip of the icon already in the tray.
    t->SetShowHint(false);
    EXPECT_EQ(area->icons[Id(t)].tip, QString());
    t->SetIcon(Solid(Qt::red));
    EXPECT_EQ(area->icons[Id(t)].image, Solid(Qt::red));

    // Returns the message of the ExcsTrayIcon thrown by SetVisible, or "no error" if nothing was
    // thrown.
    auto refused = [&](bool visible) {
        try {
            t->SetVisible(visible);
        } catch (const ExcsTrayIcon& e) {
            return e.Message();
        }
        return QStringLiteral("no error");
    };
    // With refuse set, the area fails adds and deletes, and the visibility change is reported by
    // an exception.
    area->refuse = true;
    EXPECT_EQ(refused(false), QStringLiteral("TxcsTrayIcon.DeleteFromTray failed"));
    area->refuse = false;
    t->SetVisible(false);
    EXPECT_TRUE(area->icons.empty());
    area->refuse = true;
    EXPECT_EQ(refused(true), QStringLiteral("TxcsTrayIcon.InsertToTray failed"));
    // Only the successful changes fire events: the show at SetVisible(true) and the hide after the
    // refusal was lifted.
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(hides, 1);
}

TEST_F(XcsTrayIconTest, WithoutATrayNoErrorAndARestartedTrayGetsTheIconOnlyWhileVisible)
{
    // With no tray present, making the icon visible raises nothing and IconShown stays false until
    // a tray appears.
    area->disappear();
    TxcsTrayIcon* t = Shown();
    EXPECT_FALSE(t->IconShown());
    area->appear();
    EXPECT_TRUE(t->IconShown());
    EXPECT_EQ(area->icons.count(Id(t)), 1u);

    area->appear();   // restarted: every icon was dropped
    EXPECT_EQ(area->icons.count(Id(t)), 1u);

    // Once hidden, the icon is not put back when the tray appears again.
    t->SetVisible(false);
    area->appear();
    EXPECT_EQ(area->icons.count(Id(t)), 0u);
}

TEST_F(XcsTrayIconTest, ItStandsBesideTheProgramsOwnTrayIconAndItsMinimiseSlot)
{
    // The program's own icon and its hold on the application's minimise slot.
    ASSERT_TRUE(area->add(1, Solid(Qt::green), QStringLiteral("TRV"), nullptr));
    int ownMinimised = 0;
    app->OnMinimize = [&](TComponent*) { ++ownMinimised; };

    TxcsTrayIcon* t = Shown();
    // The component's icon is added next to the program's own icon rather than replacing it.
    EXPECT_EQ(area->icons.size(), 2u);
    t->SetVisible(false);
    // Deleting the component removes only its icon and leaves the application's OnMinimize handler
    // firing.
    delete t;
    EXPECT_EQ(area->icons.size(), 1u);
    EXPECT_EQ(area->icons[1].tip, QStringLiteral("TRV"));
    app->Minimize();
    EXPECT_EQ(ownMinimised, 1);
}

TEST_F(XcsTrayIconTest, ActivationsGiveThePressesTheyMean)
{
    TxcsTrayIcon* t = Shown();
    auto* menu = new TPopupMenu(form);
    t->SetPopupMenu(menu);
    std::vector<QString> log;
    auto button = [](TMouseButton b) { return b == mbLeft ? QStringLiteral("left") : b == mbRight ? QStringLiteral("right") : QStringLiteral("middle"); };
    t->OnMouseDown = [&](TComponent*, TMouseButton b, TShiftState, int x, int y) {
        log.push_back(QStringLiteral("down %1 %2,%3").arg(button(b)).arg(x).arg(y));
    };
    t->OnMouseUp = [&](TComponent*, TMouseButton b, TShiftState, int, int) { log.push_back(QStringLiteral("up ") + button(b)); };
    t->OnClick = [&](TComponent*) { log.push_back(QStringLiteral("click")); };
    t->OnDblClick = [&](TComponent*) { log.push_back(QStringLiteral("dblclick")); };
    t->OnPopupMenu = [&](TComponent*) { log.push_back(QStringLiteral("popup")); };
    menu->OnPopup = [&](TComponent*) { log.push_back(QStringLiteral("menu")); };

    // Click yields left down, up and click; DoubleClick yields only dblclick; Context yields right
    // down and up, then OnPopupMenu, then the menu's own OnPopup.
    area->activate(Id(t), platform::TrayActivation::Click);
    area->activate(Id(t), platform::TrayActivation::DoubleClick);
    area->activate(Id(t), platform::TrayActivation::Context);
    // The shown menu is closed so it does not stay open across the checks.
    menu->Items()->SubMenu()->hide();
    const std::vector<QString> expected = {"down left 1200,1000", "up left", "click", "dblclick",
                                           "down right 1200,1000", "up right", "popup", "menu"};
    EXPECT_EQ(log, expected);

    log.clear();
    // With PopupByLeft, the menu moves to the left click, after its click event. A context
    // activation then gives only the right-button presses.
    t->SetPopupByLeft(true);
    area->activate(Id(t), platform::TrayActivation::Context);
    area->activate(Id(t), platform::TrayActivation::Click);
    menu->Items()->SubMenu()->hide();
    EXPECT_EQ(log, (std::vector<QString>{"down right 1200,1000", "up right", "down left 1200,1000", "up left", "click", "popup", "menu"}));
}

TEST_F(XcsTrayIconTest, DoubleClickRunsTheDefaultItemElseShowsAndHidesTheOwnerForm)
{
    TxcsTrayIcon* t = Shown();
    auto* menu = new TPopupMenu(form);
    auto* open = new TMenuItem(menu);
    auto* quit = new TMenuItem(menu);
    // Quit is added first, so the default item is not the menu's first item.
    menu->Add(quit);
    menu->Add(open);
    int opened = 0;
    open->OnClick = [&](TComponent*) { ++opened; };
    t->SetPopupMenu(menu);
    t->SetMinimizeToTray(true);

    // With a default item, a double-click runs that item and leaves the form shown.
    open->SetDefault(true);
    area->activate(Id(t), platform::TrayActivation::DoubleClick);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(form->Visible());   // the default item ran instead

    open->SetDefault(false);
    int minimised = 0;
    t->OnMinimize = [&](TComponent*) { ++minimised; };
    // Without a default item, double-clicks toggle the form: the first hides it and fires
    // OnMinimize, the second shows it again without running any item.
    area->activate(Id(t), platform::TrayActivation::DoubleClick);
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(minimised, 1);
    area->activate(Id(t), platform::TrayActivation::DoubleClick);
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(opened, 1);

    // Without MinimizeToTray the form stays; without the icon shown it is not hidden.
    t->SetMinimizeToTray(false);
    area->activate(Id(t), platform::TrayActivation::DoubleClick);
    EXPECT_TRUE(form->Visible());
    t->SetMinimizeToTray(true);
    // A raw callback message carrying WM_LBUTTONDBLCLK goes straight to WndProc, because a hidden
    // icon gets no activations from the area.
    TMessage dbl{xcsTrayIconCallback, 0, WM_LBUTTONDBLCLK, 0};
    t->SetVisible(false);
    t->WndProc(dbl);
    EXPECT_TRUE(form->Visible());
}

TEST_F(XcsTrayIconTest, MinimizeToTrayHidesTheOwnerFormOnlyWhileTheIconIsShown)
{
    int appMinimised = 0, trayMinimised = 0;
    app->OnMinimize = [&](TComponent*) { ++appMinimised; };
    TxcsTrayIcon* t = Shown();
    t->OnMinimize = [&](TComponent*) { ++trayMinimised; };

    app->Minimize();   // without MinimizeToTray the application minimises as always
    EXPECT_TRUE(app->Minimized());
    EXPECT_EQ(appMinimised, 1);
    app->Restore();

    // With MinimizeToTray, the icon takes over the application's minimise. The application stays
    // unminimised, the form is hidden and the icon's OnMinimize fires instead of the
    // application's.
    t->SetMinimizeToTray(true);
    app->Minimize();
    EXPECT_FALSE(app->Minimized());
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(trayMinimised, 1);
    EXPECT_EQ(appMinimised, 1);
    area->activate(Id(t), platform::TrayActivation::DoubleClick);
    EXPECT_TRUE(form->Visible());

    // While the icon is hidden, minimising falls back to the application.
    t->SetVisible(false);
    app->Minimize();
    EXPECT_TRUE(app->Minimized());
    EXPECT_EQ(trayMinimised, 1);
    app->Restore();

    // Gone, it leaves the application's minimising alone.
    t->SetVisible(true);
    // Deleting the icon while it is visible still gives minimising back. The count of 3 comes from
    // the minimises after the handler was set, the tray-handled one excepted.
    delete t;
    app->Minimize();
    EXPECT_TRUE(app->Minimized());
    EXPECT_EQ(appMinimised, 3);
}

// The icon is built and shown in the form's constructor, so MinimizeOnStart is in force while
// CreateForm makes the main form.
struct TrayWindow : TForm {
    explicit TrayWindow(TComponent* owner) : TForm(owner)
    {
        tray = new TxcsTrayIcon(this);
        tray->SetMinimizeOnStart(true);
        tray->SetVisible(true);
    }
    TxcsTrayIcon* tray;
};

TEST_F(XcsTrayIconTest, MinimizeOnStartKeepsTheOwnerFormInTheTray)
{
    TrayWindow* window = nullptr;
    TApplication second;
    second.CreateForm(window);
    EXPECT_TRUE(window->tray->IconShown());
    EXPECT_FALSE(second.ShowMainForm());
    EXPECT_FALSE(window->Visible());
}

TEST_F(XcsTrayIconTest, ATrayRefusingTheIconAtStartUpIsReportedAndTheWindowStillBuilt)
{
    // Cleared so that only the box raised by this test is counted.
    Responder().Clear();
    area->refuse = true;
    TrayWindow* window = nullptr;
    TApplication second;
    second.CreateForm(window);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->tray->IconShown());
    EXPECT_TRUE(second.ShowMainForm());   // not started in a tray it is not in
    ASSERT_EQ(Responder().boxes.size(), 1u);
    // The reported text ends with a full stop, unlike the exception message checked in the first
    // test.
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("TxcsTrayIcon.InsertToTray failed."));
}

TEST_F(XcsTrayIconTest, IconsCycleThroughTheListEveryCycleInterval)
{
    auto* list = new TImageList(form);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (const QColor& c : colours)
        list->Add(Solid(c));
    TxcsTrayIcon* t = Shown();
    t->SetImageList(list);
    // The image index starts at 0, so the first image in the list is shown at once.
    EXPECT_EQ(area->icons[Id(t)].image, Solid(Qt::red));
    // The interval defaults to 200 ms, and no timer runs until cycling is on.
    EXPECT_EQ(t->CycleInterval(), 200u);
    EXPECT_FALSE(t->TimerSet());

    std::vector<int> indexes;
    t->OnCycleIcons = [&](TComponent*) { indexes.push_back(t->ImageIndex()); };
    // A 5 ms interval keeps the wait short.
    t->SetCycleInterval(5);
    // While the icon is disabled, turning cycling on starts no timer. Enabling it starts the
    // timer.
    t->SetEnabled(false);
    t->SetCycleIcons(true);
    EXPECT_FALSE(t->TimerSet());
    t->SetEnabled(true);
    EXPECT_TRUE(t->TimerSet());
    ASSERT_TRUE(waitFor([&] { return indexes.size() >= 4; }));
    t->SetCycleIcons(false);
    // Starting from 0, each tick advances the index and wraps after the last image: 1, 2, 0, 1.
    // Only the first four are compared, because more ticks may land before cycling stops.
    EXPECT_EQ(std::vector<int>(indexes.begin(), indexes.begin() + 4), (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(area->icons[Id(t)].image, list->GetImage(t->ImageIndex()));

    // An index outside the list keeps the picture there is.
    const QImage before = area->icons[Id(t)].image;
    t->SetImageIndex(7);
    EXPECT_EQ(area->icons[Id(t)].image, before);
    t->SetImageIndex(2);
    EXPECT_EQ(area->icons[Id(t)].image, Solid(Qt::blue));
}

TEST_F(XcsTrayIconTest, BalloonShowsAndEndsByOurTimerOrByAClick)
{
    TxcsTrayIcon* t = Shown();
    std::vector<QString> log;
    t->OnBalloonShow = [&](TComponent*) { log.push_back(QStringLiteral("show")); };
    t->OnBalloonTimeout = [&](TComponent*) { log.push_back(QStringLiteral("timeout")); };
    t->OnBalloonClick = [&](TComponent*) { log.push_back(QStringLiteral("click")); };
    // The balloon timeout defaults to 10000 ms.
    EXPECT_EQ(t->InfoTimeout(), 10000u);
    t->SetInfoTitle(QStringLiteral("TRV"));
    t->SetInfoType(tiiWarning);
    t->SetInfoTimeout(10);
    // Setting the text is what posts the balloon, using the title, type and timeout set before it.
    t->SetInfoText(QStringLiteral("Связь записана"));
    ASSERT_EQ(area->balloons.size(), 1u);
    const auto& b = area->balloons[0];
    EXPECT_EQ(b.id, Id(t));
    EXPECT_EQ(b.title, QStringLiteral("TRV"));
    EXPECT_EQ(b.text, QStringLiteral("Связь записана"));
    EXPECT_EQ(b.icon, platform::BalloonIcon::Warning);
    EXPECT_EQ(b.timeoutMs, 10);
    EXPECT_EQ(log, std::vector<QString>{"show"});
    // Timer 2 runs the balloon timeout. After 10 ms it fires OnBalloonTimeout and is not left set.
    ASSERT_TRUE(waitFor([&] { return log.size() == 2; }));
    EXPECT_EQ(log[1], QStringLiteral("timeout"));
    EXPECT_FALSE(t->TimerSet(2));

    log.clear();
    t->SetInfoTimeout(60000);
    t->SetInfoText(QStringLiteral("Ещё"));
    area->clickBalloon(Id(t));
    EXPECT_EQ(log, (std::vector<QString>{"show", "click"}));
    EXPECT_FALSE(t->TimerSet(2));   // a clicked balloon does not time out as well

    // While the icon is hidden, setting the text posts no balloon, so the count stays at 2.
    t->SetVisible(false);
    t->SetInfoText(QStringLiteral("Не видно"));
    EXPECT_EQ(area->balloons.size(), 2u);
}

} // namespace
