#include "app/programfixture.h"

class CallsignMapTest : public ProgramTest {
protected:
    void TearDown() override
    {
        qunsetenv("TRV_PROGRAM_DIR");
        ProgramTest::TearDown();
    }
};

TEST_F(CallsignMapTest, MapFromBesideTheProgramGrowsBy400AndReturns)
{
    qputenv("TRV_PROGRAM_DIR", TRV_BUILD_DIR);
    Start();
    Form38->Show();
    EXPECT_TRUE(Responder().boxes.empty());
    EXPECT_EQ(Form38->Image1->Picture().size(), QSize(2048, 1024));
    EXPECT_EQ(Form38->Image1->PopupMenu(), Form1->PopupMenu1);

    const TRect filled = Form38->Image1->BoundsRect();
    Form38->Pan().DblClick();
    EXPECT_EQ(Form38->Image1->BoundsRect(), Rect(0, 0, filled.Right + 400, filled.Bottom + 400));
    Form38->Pan().MouseDown(10, 10);
    Form38->Pan().MouseMove(-500, -500);
    EXPECT_EQ(QPoint(Form38->Image1->Left(), Form38->Image1->Top()), QPoint(-400, -400));
    Form38->Pan().MouseUp();
    Form38->Pan().DblClick();
    EXPECT_EQ(Form38->Image1->BoundsRect(), filled);
}

TEST_F(CallsignMapTest, MissingMapSaysSoAndTheWindowStillOpens)
{
    qputenv("TRV_PROGRAM_DIR", "/nonexistent-trv-folder");
    Start();
    Form38->Show();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_TRUE(Responder().boxes[0].text.startsWith(
        QStringLiteral("Не удалось открыть карту позывных /nonexistent-trv-folder/CallsignMap.png")));
    EXPECT_TRUE(Form38->Visible());
}
