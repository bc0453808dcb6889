/*
 * Checks the callsign-map window against the folder named by TRV_PROGRAM_DIR: loading from the
 * build folder, zooming and panning, and the message for a missing or damaged map.
 */
#include "app/programfixture.h"
#include "windows/aids/tform38.h"
#include "windows/main/tform1.h"

#include <QTemporaryDir>

class CallsignMapTest : public ProgramTest {
protected:
    void TearDown() override
    {
        // Unset after each test so the next one does not start with this folder.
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
    // The first double click grows the picture by 400 in both directions from the origin.
    EXPECT_EQ(Form38->Image1->BoundsRect(), Rect(0, 0, filled.Right + 400, filled.Bottom + 400));
    Form38->Pan().MouseDown(10, 10);
    Form38->Pan().MouseMove(-500, -500);
    // A drag of 510 pixels up and left from (10,10) stops at -400, the amount the picture grew.
    EXPECT_EQ(QPoint(Form38->Image1->Left(), Form38->Image1->Top()), QPoint(-400, -400));
    Form38->Pan().MouseUp();
    Form38->Pan().DblClick();
    EXPECT_EQ(Form38->Image1->BoundsRect(), filled);
}

TEST_F(CallsignMapTest, AMissingOrDamagedMapSaysSoAndTheWindowStillOpens)
{
    QTemporaryDir damaged;
    WriteBytes(damaged.filePath(QStringLiteral("CallsignMap.png")), "not a picture");
    const struct {
        QString folder;
        QString reason;
    } cases[] = {
        {QStringLiteral("/nonexistent-trv-folder"), QStringLiteral("Файл или папка не найдены.")},
        {damaged.path(), QStringLiteral("Файл не является рисунком или поврежден.")},
    };
    for (const auto& c : cases) {
        // Each case starts its own program with its own folder and its own message list.
        TearDown();
        SetUp();
        qputenv("TRV_PROGRAM_DIR", c.folder.toLocal8Bit());
        Start();
        Form38->Show();
        ASSERT_EQ(Responder().boxes.size(), 1u);
        EXPECT_EQ(Responder().boxes[0].text,
                  QStringLiteral("Не удалось открыть карту позывных %1/CallsignMap.png:\n%2").arg(c.folder, c.reason));
        EXPECT_TRUE(Form38->Visible());
    }
}
