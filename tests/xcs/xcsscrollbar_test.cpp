#include "toolkit/sysmetrics.h"
#include "xcs/xcscontrols_scrollbar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(ScrollButtons, FollowTheLengthMarginAndButtonSize)
{
    const struct {
        int length, margin, size;
        XcsScrollButtons buttons;
    } rows[] = {
        {100, 0, 16, {0, 16, 84, 100}},
        {100, 5, 16, {5, 21, 79, 95}},
        {30, 0, 16, {0, 15, 15, 30}},    // at most twice the size: half each
        {31, 0, 16, {0, 15, 16, 31}},    // halves round toward zero
        {32, 0, 16, {0, 16, 16, 32}},
        {12, 5, 16, {5, 6, 6, 7}},       // two pixels left: one each, then the margin
        {10, 5, 16, {5, 0, 10, 5}},      // nothing left: no buttons
        {1, 0, 16, {0, 0, 1, 1}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(xcsScrollButtons(row.length, row.margin, row.size), row.buttons)
            << row.length << " " << row.margin << " " << row.size;
}

TEST(ScrollBar, StartsVerticalWithTheSystemWidth)
{
    TxcsScrollBar bar(nullptr);
    EXPECT_EQ(bar.Kind(), sbVertical);
    EXPECT_EQ(bar.Width(), GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(bar.Height(), 100);
    EXPECT_EQ(bar.Color(), clBtnFace);
    EXPECT_EQ(bar.DecrementRect(), Rect(0, 0, 16, GetSystemMetrics(SM_CYVSCROLL)));
    EXPECT_EQ(bar.IncrementRect(), Rect(0, 100 - GetSystemMetrics(SM_CYVSCROLL), 16, 100));
    EXPECT_EQ(bar.TimerInterval(), 100);
    // Turning it swaps width and height.
    bar.SetKind(sbHorizontal);
    EXPECT_EQ(bar.Width(), 100);
    EXPECT_EQ(bar.Height(), GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_EQ(bar.IncrementRect(), Rect(100 - GetSystemMetrics(SM_CXHSCROLL), 0, 100, bar.Height()));
}

TEST(ScrollBar, RangeAndPosition)
{
    TxcsScrollBar bar(nullptr);
    int changes = 0;
    bar.OnChange = [&](TComponent*) { ++changes; };
    bar.SetPosition(150);
    EXPECT_EQ(bar.Position(), 100);
    bar.SetMax(40);   // pulls the position inside
    EXPECT_EQ(bar.Position(), 40);
    bar.SetMax(-5);   // below Min: Min follows
    EXPECT_EQ(bar.Min(), -5);
    EXPECT_EQ(bar.Position(), -5);
    bar.SetMin(10);   // above Max: only up to Max
    EXPECT_EQ(bar.Min(), -5);
    bar.SetMax(20);
    bar.SetMin(10);
    EXPECT_EQ(bar.Position(), 10);
    EXPECT_EQ(changes, 4);
}

// Min 10, Max 20, Position 10: the decrement button is hidden and ignores presses; holding
// increment steps once a tick up to 20, where it hides.
TEST(ScrollBar, HoldingAButtonRepeatsUpToTheEnd)
{
    TxcsScrollBar bar(nullptr);
    bar.SetMax(20);
    bar.SetMin(10);
    EXPECT_FALSE(bar.DecrementShown());
    bar.MouseDown(mbLeft, 0, 5, 5);
    EXPECT_FALSE(bar.Repeating());
    bar.MouseUp(mbLeft, 0, 5, 5);
    EXPECT_EQ(bar.Position(), 10);

    bar.MouseDown(mbLeft, 0, 5, 95);
    EXPECT_TRUE(bar.Repeating());
    EXPECT_EQ(bar.Position(), 10);   // no step on the press itself
    for (int tick = 1; tick <= 4; ++tick)
        bar.RepeatTimer()->Perform(WM_TIMER, 1);
    EXPECT_EQ(bar.Position(), 14);
    // Off the button the ticks do nothing; back on it they step again.
    bar.MouseMove(ssLeft, 5, 50);
    bar.RepeatTimer()->Perform(WM_TIMER, 1);
    EXPECT_EQ(bar.Position(), 14);
    bar.MouseMove(ssLeft, 5, 95);
    for (int tick = 0; tick < 10; ++tick)
        bar.RepeatTimer()->Perform(WM_TIMER, 1);
    EXPECT_EQ(bar.Position(), 20);
    EXPECT_FALSE(bar.IncrementShown());
    EXPECT_TRUE(bar.DecrementShown());
    bar.MouseUp(mbLeft, 0, 5, 95);
    EXPECT_FALSE(bar.Repeating());

    // A click steps once, on the release inside the button.
    bar.MouseDown(mbLeft, 0, 5, 5);
    bar.MouseUp(mbLeft, 0, 5, 5);
    EXPECT_EQ(bar.Position(), 19);
    bar.MouseDown(mbLeft, 0, 5, 5);
    bar.MouseUp(mbLeft, 0, 5, 50);
    EXPECT_EQ(bar.Position(), 19);
    bar.SetHideButtons(false);
    bar.SetPosition(20);
    EXPECT_TRUE(bar.IncrementShown());
}

// Through the window's mouse: held, repeating, released.
TEST(ScrollBar, TakesTheMouseOfItsWindow)
{
    TxcsScrollBar bar(nullptr);
    int changes = 0;
    bar.OnChange = [&](TComponent*) { ++changes; };
    auto send = [&](QEvent::Type type, QPoint at) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), bar.Widget()->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(bar.Widget(), &e);
    };
    send(QEvent::MouseButtonPress, {5, 95});
    EXPECT_TRUE(bar.Repeating());
    bar.RepeatTimer()->Perform(WM_TIMER, 1);
    send(QEvent::MouseButtonRelease, {5, 95});
    EXPECT_FALSE(bar.Repeating());
    EXPECT_EQ(bar.Position(), 2);
    EXPECT_EQ(changes, 2);
}

TEST(ScrollBar, PaintsHiddenAndPushedButtons)
{
    TxcsScrollBar bar(nullptr);
    bar.SetBounds(0, 0, 16, 100);
    auto grab = [&] { return bar.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    QImage image = grab();
    // At Min the decrement button is hidden: only the background there.
    EXPECT_EQ(FromQColor(image.pixelColor(0, 0)), ColorToRGB(clBtnFace));
    EXPECT_EQ(FromQColor(image.pixelColor(0, 90)), ColorToRGB(cl3DLight));   // raised edge
    bar.MouseDown(mbLeft, 0, 5, 95);
    image = grab();
    EXPECT_EQ(FromQColor(image.pixelColor(0, 90)), ColorToRGB(clBtnShadow));   // pushed
    bar.MouseUp(mbLeft, 0, 5, 95);
    image = grab();
    EXPECT_EQ(FromQColor(image.pixelColor(0, 0)), ColorToRGB(cl3DLight));
}

} // namespace
