/*
 * Tests a timer component through TxcsColorPicker, and then the picker itself. The first three
 * tests check when the timer is armed, how ticks arrive as WM_TIMER messages with identifier 1,
 * and what happens when the platform refuses a timer. The ColorPickerTest fixture installs an
 * in-memory screen as the global screen service and keeps a raw pointer so tests can move the
 * pointer and block copying. TearDown puts a blank screen back and resets the screen cursor so
 * later tests start clean. The last test checks that registering the component classes a second
 * time adds nothing.
 */
#include "doubles/memoryscreen.h"

#include "support/waitfor.h"
#include "platform/screen.h"
#include "toolkit/exceptions.h"
#include "xcs/xcscolorpicker.h"
#include "toolkit/classes.h"
#include "xcs/xcsclasses.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

constexpr short kCross = -3;   // the classic toolkit's number of the cross cursor

// The colour picker publishes what the timer base keeps protected.
using Timer = TxcsColorPicker;

TEST(TxcsCustomTimer, ArmedOnlyWithIntervalEnabledAndHandler)
{
    TComponent owner;
    auto* t = new Timer(&owner);
    // A new timer is enabled with a 100 ms interval, but it stays unarmed until a handler is set.
    EXPECT_EQ(t->Interval(), 100u);
    EXPECT_TRUE(t->Enabled());
    EXPECT_FALSE(t->TimerSet());   // no handler yet

    t->SetOnTimer([](TComponent*) {});
    EXPECT_TRUE(t->TimerSet());
    struct Case {
        unsigned interval;
        bool enabled;
        bool handler;
        bool armed;
    };
    // The loop reuses one timer, so each row sets all three inputs. Each of the first four rows
    // drops one condition, and the last row shows that even a 1 ms interval arms the timer.
    const Case cases[] = {{100, true, true, true}, {0, true, true, false}, {100, false, true, false},
                          {100, true, false, false}, {1, true, true, true}};
    for (const Case& c : cases) {
        t->SetInterval(c.interval);
        t->SetEnabled(c.enabled);
        t->SetOnTimer(c.handler ? TNotifyEvent([](TComponent*) {}) : TNotifyEvent());
        // Streaming the row's fields makes a failure report which case broke.
        EXPECT_EQ(t->TimerSet(), c.armed) << c.interval << c.enabled << c.handler;
    }
}

TEST(TxcsCustomTimer, TicksThroughThePrivateWindowAndOtherMessagesAreIgnored)
{
    TComponent owner;
    auto* t = new Timer(&owner);
    int ticks = 0;
    t->SetInterval(5);
    t->SetOnTimer([&](TComponent* sender) {
        EXPECT_EQ(sender, t);
        ++ticks;
    });
    // With a 5 ms interval the real timer should reach three ticks; EXPECT_TRUE fails if waitFor
    // gives up first.
    EXPECT_TRUE(waitFor([&] { return ticks >= 3; }));

    // Once the timer is disabled, real ticks stop, so the count can only change through the
    // Perform calls below.
    t->SetEnabled(false);
    const int stopped = ticks;
    // Neither a WM_TIMER carrying a different identifier nor an unrelated message reaches the
    // handler.
    t->Perform(WM_TIMER, 2);   // another timer's identifier
    t->Perform(WM_PAINT);
    EXPECT_EQ(ticks, stopped);
    // Identifier 1 still fires the handler once while the timer is disabled, and the message
    // returns 0.
    EXPECT_EQ(t->Perform(WM_TIMER, 1), 0);
    EXPECT_EQ(ticks, stopped + 1);
}

TEST(TxcsCustomTimer, ARefusedTimerRaisesOutOfResources)
{
    TComponent owner;
    auto* t = new Timer(&owner);
    t->SetOnTimer([](TComponent*) {});
    try {
        // The test relies on this interval being refused, which makes the setter throw
        // EOutOfResources with that exact text.
        t->SetInterval(0x80000000u);
        FAIL() << "no error";
    } catch (const EOutOfResources& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Not enough timers available"));
    }
    // After the refusal the timer reports unarmed, even though it is enabled and has a handler.
    EXPECT_FALSE(t->TimerSet());
}

class ColorPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto s = std::make_unique<platform::MemoryScreen>();
        screen = s.get();
        // A white desktop with one coloured pixel at (40, 30) lets the tests tell the target pixel
        // apart from its neighbours.
        screen->desktop = QImage(1280, 1024, QImage::Format_RGB32);
        screen->desktop.fill(Qt::white);
        screen->desktop.setPixelColor(40, 30, QColor(10, 20, 30));
        platform::installScreenService(std::move(s));
    }
    void TearDown() override
    {
        // Replacing the service with a fresh screen frees this one, so the raw pointer must not be
        // used after TearDown.
        platform::installScreenService(std::make_unique<platform::MemoryScreen>());
        SetScreenCursor(0);
    }
    platform::MemoryScreen* screen = nullptr;
};

TEST_F(ColorPickerTest, ReadsThePixelUnderThePointerAndBlackWithoutACopy)
{
    TComponent owner;
    auto* picker = new TxcsColorPicker(&owner);
    screen->cursor = QPoint(40, 30);
    EXPECT_EQ(picker->Color(), RGB(10, 20, 30));
    screen->cursor = QPoint(41, 30);
    EXPECT_EQ(picker->Color(), RGB(255, 255, 255));
    screen->cursor = QPoint(40, 30);
    // When the screen refuses a copy, Color gives clBlack instead of the pixel under the pointer.
    screen->copyAllowed = false;
    EXPECT_EQ(picker->Color(), clBlack);
}

TEST_F(ColorPickerTest, EachTickFiresOnTimerThenShowsTheCursorUntilStopped)
{
    TComponent owner;
    auto* picker = new TxcsColorPicker(&owner);
    std::vector<int> seen;
    picker->SetOnTimer([&](TComponent*) { seen.push_back(ScreenCursor()); });
    picker->Perform(WM_TIMER, 1);
    // Cursor index 0 means no cursor, so a tick applies none.
    EXPECT_EQ(ScreenCursor(), 0);   // no cursor index: none applied

    picker->SetCursor(kCross);
    picker->Perform(WM_TIMER, 1);
    // The handler recorded 0 on both ticks, which shows that OnTimer runs before the tick applies
    // the picker's cursor.
    EXPECT_EQ(seen, (std::vector<int>{0, 0}));   // OnTimer comes first
    EXPECT_EQ(ScreenCursor(), kCross);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);

    // Disabling restores screen cursor 0 and removes the Qt override cursor at once, without
    // waiting for a tick.
    picker->SetEnabled(false);
    EXPECT_EQ(ScreenCursor(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    picker->SetEnabled(true);
    picker->Perform(WM_TIMER, 1);
    EXPECT_EQ(ScreenCursor(), kCross);
    // Deleting the picker while its cursor is shown also removes the override.
    delete picker;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(XcsClasses, TheWindowComponentsAreRegisteredOnce)
{
    xcsRegisterComponentClasses();
    const QStringList before = RegisteredClassNames();
    for (const char* name : {"TxcsWndProcHook", "TxcsStartButtonProperties", "TxcsColorPicker", "TxcsTrayIcon"})
        EXPECT_TRUE(before.contains(QLatin1String(name))) << name;
    // The second registration must leave the list identical, so no class is added twice.
    xcsRegisterComponentClasses();
    EXPECT_EQ(RegisteredClassNames(), before);
}

} // namespace
