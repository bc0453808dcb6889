#include "toolkit/stdctrls.h"
#include "toolkit/updown.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

TEST(UpDown, StepsFromTheTextOfItsEditWithinTheRange)
{
    TEdit edit(nullptr);
    TUpDown upDown(nullptr);
    upDown.SetMin(1);
    upDown.SetMax(12345);
    upDown.SetPosition(12340);
    upDown.SetAssociate(&edit);
    EXPECT_EQ(edit.Text(), QString("12") + QChar(0xA0) + "340");   // grouped by thousands
    upDown.SetThousands(false);
    EXPECT_EQ(edit.Text(), "12340");

    QStringList clicks;
    upDown.OnClick = [&](TComponent*, TUDBtnType b) { clicks << (b == btNext ? "next" : "prev"); };
    edit.SetText("7");   // typed by the operator
    upDown.Click(btNext);
    EXPECT_EQ(upDown.Position(), 8);
    EXPECT_EQ(edit.Text(), "8");
    edit.SetText("99999");
    upDown.Click(btNext);
    EXPECT_EQ(edit.Text(), "12345");
    edit.SetText("x");   // not a number: the last position counts
    upDown.Click(btPrev);
    EXPECT_EQ(edit.Text(), "12344");
    upDown.SetPosition(-4);
    EXPECT_EQ(upDown.Position(), 1);
    upDown.Click(btPrev);
    EXPECT_EQ(edit.Text(), "1");
    EXPECT_EQ(clicks, QStringList({"next", "next", "prev", "prev"}));
}

// Up and Down pressed in the associated edit step as the arrows do; other keys, Alt with the
// arrows and a disabled up-down leave the edit alone, and so does an edit no longer associated.
TEST(UpDown, UpAndDownKeysInItsEditStepIt)
{
    TEdit edit(nullptr);
    TUpDown upDown(nullptr);
    upDown.SetMax(10);
    upDown.SetPosition(5);
    upDown.SetAssociate(&edit);
    QStringList clicks;
    upDown.OnClick = [&](TComponent*, TUDBtnType b) { clicks << (b == btNext ? "next" : "prev"); };
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(edit.Widget(), &event);
    };

    press(Qt::Key_Up);
    EXPECT_EQ(edit.Text(), "6");
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(edit.Text(), "4");
    EXPECT_EQ(upDown.Position(), 4);
    EXPECT_EQ(clicks, QStringList({"next", "prev", "prev"}));

    press(Qt::Key_PageUp);
    press(Qt::Key_Up, Qt::AltModifier);
    upDown.SetEnabled(false);
    press(Qt::Key_Up);
    upDown.SetEnabled(true);
    TEdit other(nullptr);
    upDown.SetAssociate(&other);
    press(Qt::Key_Up);
    EXPECT_EQ(upDown.Position(), 4);
    EXPECT_EQ(clicks.size(), 3);
}

TEST(UpDown, ForgetsAnAssociateThatIsFreed)
{
    TUpDown upDown(nullptr);
    auto* edit = new TEdit(nullptr);
    upDown.SetAssociate(edit);
    delete edit;
    EXPECT_EQ(upDown.Associate(), nullptr);
    upDown.Click(btNext);
    EXPECT_EQ(upDown.Position(), 1);
    TEdit other(nullptr);
    upDown.SetAssociate(&other);
    EXPECT_EQ(other.Text(), "1");
}

} // namespace
