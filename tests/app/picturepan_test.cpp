/*
 * Tests picture panning in two ways. First, PanLimitsFor and ClampedPanStep are tested as plain
 * functions of a parent size and a picture size. Second, the main window's Image1 is tested
 * through Image1Pan's mouse events: a double click switches between the scroll box's size and
 * twice that size, and a drag moves the doubled picture only within bounds. A third test points
 * TRV_PROGRAM_DIR at a temporary folder holding CallsignMap.png and expects the main picture to
 * come from it.
 */
#include "app/programfixture.h"
#include "windows/main/tform1.h"

#include "app/picturepan.h"
#include "support/waitfor.h"

#include <QTemporaryDir>

namespace {

TEST(PicturePanLogic, LimitsAndStepsKeepThePictureOverItsParent)
{
    // The result is the step actually allowed, not the new position. For example, a 600x500
    // picture over 400x300 can move from 0 to -200 each way. At -150 a step of -100 is cut to -50,
    // and at -190 a step of -30 is cut to -10.
    const struct {
        QSize parent, picture;
        bool drag;
        QPoint at, step, expected;
    } cases[] = {
        {{400, 300}, {200, 100}, false, {0, 0}, {0, 0}, {0, 0}},          // smaller both ways: no drag
        {{400, 300}, {600, 200}, true, {0, 0}, {-50, 30}, {-50, 0}},       // wider only: across only
        {{400, 300}, {200, 500}, true, {0, -10}, {40, -60}, {0, -60}},     // taller only: up and down only
        {{400, 300}, {600, 500}, true, {-150, -190}, {-100, -30}, {-50, -10}},   // stops at the far edges
        {{400, 300}, {600, 500}, true, {-20, -10}, {50, 50}, {20, 10}},    // stops at the near edges
        {{400, 300}, {400, 300}, true, {0, 0}, {-5, 5}, {0, 0}},           // the same size does not move
    };
    for (const auto& c : cases) {
        const PanLimits limits = PanLimitsFor(c.parent, c.picture);
        EXPECT_EQ(limits.drag, c.drag);
        // The step is checked only when a drag is allowed. Only the first row, smaller both ways,
        // has none.
        if (limits.drag) {
            EXPECT_EQ(ClampedPanStep(c.at, c.step, limits), c.expected)
                << c.picture.width() << "x" << c.picture.height() << " step " << c.step.x() << "," << c.step.y();
        }
    }
}

TEST_F(ProgramTest, MainPictureDoublesAndReturnsToTheScrollBoxExactly)
{
    Start();
    Form1->Show();
    TImage* picture = Form1->Image1;
    const QSize box = Form1->ScrollBox1->AlignArea().size();
    ASSERT_EQ(QSize(picture->Width(), picture->Height()), box);

    Form1->Image1Pan->MouseMove(5, 5);
    EXPECT_EQ(picture->Hint(), QStringLiteral("Двойной щелчок - Увеличить"));
    Form1->Image1Pan->MouseDown(5, 5);
    Form1->Image1Pan->MouseMove(50, 60);   // a picture filling its box has nowhere to go
    EXPECT_EQ(picture->BoundsRect(), Rect(0, 0, box.width(), box.height()));
    Form1->Image1Pan->MouseUp();

    Form1->Image1Pan->DblClick();
    EXPECT_EQ(QSize(picture->Width(), picture->Height()), box * 2);
    Form1->Image1Pan->MouseMove(5, 5);
    EXPECT_EQ(picture->Hint(), QStringLiteral("Двойной щелчок - Уменьшить. Нажать и двигать - Перемещение."));

    // Dragged left and up by 30 and 20; a drag back past the corner stops at it.
    Form1->Image1Pan->MouseDown(100, 100);
    Form1->Image1Pan->MouseMove(70, 80);
    EXPECT_EQ(QPoint(picture->Left(), picture->Top()), QPoint(-30, -20));
    Form1->Image1Pan->MouseMove(400, 400);
    EXPECT_EQ(QPoint(picture->Left(), picture->Top()), QPoint(0, 0));
    // A pointer far beyond the far corner leaves the picture at minus one box size each way, which
    // is the limit for a picture twice the box.
    Form1->Image1Pan->MouseMove(100 - 5 * box.width(), 100 - 5 * box.height());
    EXPECT_EQ(QPoint(picture->Left(), picture->Top()), QPoint(-box.width(), -box.height()));
    Form1->Image1Pan->MouseUp();
    Form1->Image1Pan->MouseMove(0, 0);
    EXPECT_EQ(QPoint(picture->Left(), picture->Top()), QPoint(-box.width(), -box.height()));

    Form1->Image1Pan->DblClick();
    EXPECT_EQ(picture->BoundsRect(), Rect(0, 0, box.width(), box.height()));
}

} // namespace

namespace {

TEST_F(ProgramTest, MainPictureIsTheCallsignMapReadBesideTheProgram)
{
    QTemporaryDir folder;
    QImage map(64, 32, QImage::Format_RGB32);
    map.fill(Qt::blue);
    ASSERT_TRUE(map.save(folder.filePath(QStringLiteral("CallsignMap.png"))));
    qputenv("TRV_PROGRAM_DIR", folder.path().toUtf8());
    Start();
    qunsetenv("TRV_PROGRAM_DIR");
    EXPECT_TRUE(waitFor([] { return !Form1->Image1->Picture().isNull(); }));
    EXPECT_EQ(Form1->Image1->Picture().size(), QSize(64, 32));
}

} // namespace
