#include "toolkit/stdctrls.h"
#include "toolkit/updown.h"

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

} // namespace
