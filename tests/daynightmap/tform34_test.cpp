#include "doubles/fixedclock.h"

#include "app/programfixture.h"
#include "support/waitfor.h"
#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"
#include "windows/daynightmap/tform34.h"

#include <GL/gl.h>
#include <QCoreApplication>
#include <QOpenGLWidget>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <functional>

namespace {

// Text of the box expected after every map choice.
const QString kRestartNotice = QStringLiteral("Для вступления изменений в силу - необходимо перезапустить программу");

// The test clock stands at 2026-01-01 12:00.
LocalClockReading TestClock(int minute = 0)
{
    // The fixed clock's reading, with an optional minute.
    return {2026, 1, 1, 12, minute, 0};
}

// The cast holds only while platform::clock() is the FixedClock double, which lets a test move
// time forward.
platform::FixedClock& TestClockService()
{
    return static_cast<platform::FixedClock&>(platform::clock());
}

TEST_F(ProgramTest, ShowTakesTheOffsetAndTheMapChoiceFromTheSettings)
{
    struct Case { const char* line35; const char* line36; const char* edit2; int hours; TMenuItem* TForm34::*checked; };
    // Empty lines give offset 3 and N11, an unknown choice "9" also falls back to N11, and " 7"
    // keeps its space in Edit2 yet parses as 7.
    const Case cases[] = {
        {"", "", "3", 3, &TForm34::N11},
        {"3", "5", "5", 5, &TForm34::N31},
        {"2", "-2", "-2", -2, &TForm34::N21},
        {"4", " 7", " 7", 7, &TForm34::N41},
        {"9", "0", "0", 0, &TForm34::N11},
    };
    for (const Case& c : cases) {
        // Each case sets the fixture up and tears it down by hand so it starts from its own
        // settings; the SetUp after the loop balances the fixture's own TearDown.
        SetUp();
        WriteSettings({{35, c.line35}, {36, c.line36}});
        Start();
        EXPECT_EQ(Form34->UtcOffsetHours, 0);   // until the first show
        Form34->Show();
        EXPECT_EQ(Form34->Edit2->Text(), QString::fromUtf8(c.edit2)) << c.line36;
        EXPECT_EQ(Form34->UtcOffsetHours, c.hours) << c.line36;
        for (TMenuItem* item : {Form34->N11, Form34->N21, Form34->N31, Form34->N41})
            EXPECT_EQ(item->Checked(), item == Form34->*c.checked) << c.line35 << " " << item->Name().toStdString();
        // The positions shown at once already use the stored offset.
        const DayNightSky expected = ComputeDayNightSky(TestClock(), c.hours, TerminatorBody::Sun);
        EXPECT_DOUBLE_EQ(Form34->Sky().SubSolarPoint.x, expected.SubSolarPoint.x) << c.line36;
        // Universal time is local 12:00 minus the offset, so offset 5 gives 7.0 and offset -2
        // gives 14.0.
        EXPECT_DOUBLE_EQ(Form34->Sky().UniversalTimeHours, 12.0 - c.hours);
        EXPECT_TRUE(Responder().boxes.empty());
        TearDown();
    }
    SetUp();
}

TEST_F(ProgramTest, SettingsPanelTogglesAndStoresTheOffsetOnlyWhenItIsANumber)
{
    Start();
    Form34->Show();
    EXPECT_FALSE(Form34->AutoPanel1->Visible());
    Form34->Edit2->SetText(QStringLiteral("-4"));
    // Opening the panel stores a numeric Edit2 value at once, both in the settings line and in
    // UtcOffsetHours.
    Form34->N1->Click();
    EXPECT_TRUE(Form34->AutoPanel1->Visible());
    EXPECT_TRUE(Form34->N1->Checked());
    EXPECT_EQ(Form34->N1->Caption(), QStringLiteral("Скрыть панель настройки"));
    EXPECT_EQ(Form1->Settings().line(SettingsLine::MapUtcOffset), QStringLiteral("-4"));
    EXPECT_EQ(Form34->UtcOffsetHours, -4);

    Form34->Edit2->SetText(QStringLiteral("abc"));
    // Non-numeric text still lets the panel toggle closed, but raises one box and keeps the stored
    // -4 in both places.
    Form34->N1->Click();
    EXPECT_FALSE(Form34->AutoPanel1->Visible());
    EXPECT_FALSE(Form34->N1->Checked());
    EXPECT_EQ(Form34->N1->Caption(), QStringLiteral("Показать панель настройки"));
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("'abc' is not a valid integer value."));
    EXPECT_EQ(Form1->Settings().line(SettingsLine::MapUtcOffset), QStringLiteral("-4"));
    EXPECT_EQ(Form34->UtcOffsetHours, -4);

    // The next tick uses the offset.
    Form34->Timer1->Tick();
    // At 12:00 with offset -4, universal time is 12 - (-4) = 16.
    EXPECT_EQ(Form34->Edit1->Text(), QStringLiteral("16"));
    TestClockService().set(QDateTime(QDate(2026, 1, 1), QTime(12, 30, 59)));
    Form34->Timer1->Tick();
    // At 12:30:59 the value is 16.5, written with a decimal comma; counting the 59 seconds would
    // give more digits.
    EXPECT_EQ(Form34->Edit1->Text(), QStringLiteral("16,5"));   // seconds are not used
}

TEST_F(ProgramTest, ChoosingAMapStoresItAndAsksForARestart)
{
    // Starting on choice 3 lets the last case, N31, reselect the item already checked.
    WriteSettings({{35, "3"}});
    Start();
    Form34->Show();
    struct Case { TMenuItem* TForm34::*item; const char* line35; };
    // The order ends on N31, so N11 being unchecked after the loop shows the items exclude each
    // other.
    const Case cases[] = {{&TForm34::N11, "1"}, {&TForm34::N21, "2"}, {&TForm34::N41, "4"}, {&TForm34::N31, "3"}};
    for (const Case& c : cases) {
        // Cleared each round so each click must raise exactly one box.
        Responder().Clear();
        (Form34->*c.item)->Click();
        EXPECT_TRUE((Form34->*c.item)->Checked());
        EXPECT_EQ(Form1->Settings().line(SettingsLine::MapPicture), QString::fromLatin1(c.line35));
        ASSERT_EQ(Responder().boxes.size(), 1u);
        EXPECT_EQ(Responder().boxes[0].text, kRestartNotice);
        EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("Внимание!"));
        EXPECT_EQ(Responder().boxes[0].flags, MB_OK);
    }
    EXPECT_FALSE(Form34->N11->Checked());
}

TEST_F(ProgramTest, ShowPlacesTheMapAlongTheBottomOrWhereItWasKept)
{
    Start();
    SetScreen(1280, 1024);
    Form34->Show();
    const int panel = Form1->AutoPanel3->Height();
    EXPECT_EQ(Form34->Left(), 2);
    EXPECT_EQ(Form34->Top(), Form1->Height() - (panel + Form1->StatusBar1->Height() + 5));
    // Full screen width minus 2 pixels on each side: 1280 - 4 = 1276.
    EXPECT_EQ(Form34->Width(), 1276);
    // The map takes the height of the main form's AutoPanel3 less a 5-pixel gap, sitting just
    // above that panel and the status bar.
    EXPECT_EQ(Form34->Height(), panel - 5);
    Form34->Hide();

    // With the log page showing, the map stays where it is.
    Form34->SetBounds(30, 40, 500, 300);
    Form5->Show();
    Form34->Show();
    // SetBounds takes width and height while Rect takes right and bottom, so 30 + 500 = 530 and 40
    // + 300 = 340.
    EXPECT_EQ(Form34->BoundsRect(), Rect(30, 40, 530, 340));
    Form34->Hide();

    // With N93 checked, the four lines from MapWindow give top, left, height and width: top 100,
    // left 50, bottom 100 + 320 = 420, right 50 + 640 = 690.
    Form1->N93->SetChecked(true);
    Form1->Settings().setLine(SettingsLine::MapWindow, QStringLiteral("100"));
    Form1->Settings().setLine(SettingsLine::MapWindow + 1, QStringLiteral("50"));
    Form1->Settings().setLine(SettingsLine::MapWindow + 2, QStringLiteral("320"));
    Form1->Settings().setLine(SettingsLine::MapWindow + 3, QStringLiteral("640"));
    Form34->Show();
    EXPECT_EQ(Form34->BoundsRect(), Rect(50, 100, 690, 420));
    Form34->Hide();

    // A damaged line leaves the map where it is (the log page is showing), and the rest of
    // the show goes on.
    Form1->Settings().setLine(SettingsLine::MapWindow, QStringLiteral("120"));
    Form1->Settings().setLine(SettingsLine::MapWindow + 2, QStringLiteral("x"));
    Form1->Settings().setLine(SettingsLine::MapUtcOffset, QStringLiteral("6"));
    Form34->Show();
    // The top stays 100 rather than 120, so a bad height discards the whole kept position instead
    // of applying part of it.
    EXPECT_EQ(Form34->BoundsRect(), Rect(50, 100, 690, 420));
    EXPECT_TRUE(Responder().boxes.empty());
    // The offset is still read after the bad position line.
    EXPECT_EQ(Form34->UtcOffsetHours, 6);
}

TEST_F(ProgramTest, TickComputesEverySecondAndTheMoonTerminatorChangesOnlyTheOutline)
{
    Start();
    EXPECT_TRUE(Form34->Timer1->Enabled());
    EXPECT_EQ(Form34->Timer1->Interval(), 1000);
    Form34->Timer1->Tick();   // hidden, it still computes
    // Show has not run, so UtcOffsetHours is still 0 and the expected skies use offset 0, which is
    // also why Edit1 shows 12.
    const DayNightSky sun = ComputeDayNightSky(TestClock(), 0, TerminatorBody::Sun);
    const DayNightSky moon = ComputeDayNightSky(TestClock(), 0, TerminatorBody::Moon);
    EXPECT_EQ(Form34->Edit1->Text(), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(Form34->Sky().TerminatorPoints[100].y, sun.TerminatorPoints[100].y);

    // N2 switches the terminator to the Moon and unchecks N3, so the two work as a pair.
    Form34->N2->Click();
    EXPECT_FALSE(Form34->N3->Checked());
    Form34->Timer1->Tick();
    EXPECT_DOUBLE_EQ(Form34->Sky().TerminatorPoints[100].y, moon.TerminatorPoints[100].y);
    EXPECT_NE(moon.TerminatorPoints[100].y, sun.TerminatorPoints[100].y);
    // Besides the outline, the subsolar and sublunar points and the phase are the same as with the
    // Sun terminator.
    EXPECT_DOUBLE_EQ(Form34->Sky().SubSolarPoint.x, sun.SubSolarPoint.x);
    EXPECT_DOUBLE_EQ(Form34->Sky().SubLunarPoint.y, sun.SubLunarPoint.y);
    EXPECT_DOUBLE_EQ(Form34->Sky().MoonPhasePercent, sun.MoonPhasePercent);

    // "Стоп" halts the timer and shows "Считать"; pressed again it runs on.
    Form34->Button2->Click();
    EXPECT_FALSE(Form34->Timer1->Enabled());
    EXPECT_TRUE(Form34->Button1->Visible());
    Form34->Button2->Click();
    EXPECT_TRUE(Form34->Timer1->Enabled());
    EXPECT_FALSE(Form34->Button1->Visible());
}

// The rendering panel is made when the map first shows, not while the program starts nor by the
// ticks of the hidden window; then it fills the window and carries the map's popup menu.
TEST_F(ProgramTest, RenderingPanelIsMadeAtTheFirstShowWithThePopupMenu)
{
    Start();
    Form34->Timer1->Tick();
    EXPECT_EQ(Form34->FindComponent(QStringLiteral("Panel1")), nullptr);
    Form34->Show();
    TComponent* made = Form34->FindComponent(QStringLiteral("Panel1"));
    ASSERT_NE(made, nullptr);
    // The component found by name is the same object as the Panel1 member.
    EXPECT_EQ(made, static_cast<TGLPanel*>(Form34->Panel1));
    EXPECT_EQ(Form34->Panel1->PopupMenu(), Form34->PopupMenu1);
    EXPECT_EQ(Form34->Panel1->Align(), alClient);
    EXPECT_EQ(Form34->Panel1->Width(), Form34->ClientWidth());
    EXPECT_EQ(Form34->Panel1->Height(), Form34->ClientHeight());
    Form34->Hide();
    Form34->Show();
    // A second show reuses the panel made the first time.
    EXPECT_EQ(Form34->FindComponent(QStringLiteral("Panel1")), made);
}

// Frames drawn into the panel and read back from its frame buffer.
class MapFrameTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        // The program is expected to find the written pictures by plain file name in the current
        // folder.
        QDir::setCurrent(folder.path());
    }

    void TearDown() override
    {
        // The program is torn down before the old current folder is restored.
        ProgramTest::TearDown();
        QDir::setCurrent(previous);
    }

    // A one-colour picture, so that every day pixel has that colour.
    void WritePicture(const char* name, std::array<int, 3> rgb)
    {
        QByteArray bmp("BM", 2);
        bmp.append(QByteArray(52, '\0'));
        // An 8 x 4, 24-bit picture has 24-byte rows, already a multiple of 4, so the 32 pixels go
        // in with no padding.
        bmp[10] = 54; bmp[14] = 40; bmp[18] = 8; bmp[22] = 4; bmp[26] = 1; bmp[28] = 24;
        for (int i = 0; i < 32; ++i)
            bmp.append(char(rgb[2])).append(char(rgb[1])).append(char(rgb[0]));
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bmp);
    }

    void ShowMap()
    {
        Form34->Show();
        Form34->SetBounds(0, 0, 724, 400);
        // Waits up to 10000 ms for the texture to exist and the panel to take the new 724-pixel
        // width before any frame is read.
        ASSERT_TRUE(waitFor([] { return Form34->MapTexture() != 0 && Form34->Panel1->Width() == 724; }, 10000))
            << "the map got no rendering context";
    }

    // The frame's colour at a map point (x = longitude + 180, y = latitude).
    std::array<int, 4> PixelAt(double x, double y, int shadow)
    {
        // The track bar position is the shadow opacity used by the next paint.
        Form34->TrackBar1->SetPosition(shadow);
        EXPECT_TRUE(Form34->Panel1->MakeCurrent());
        const int width = Form34->Panel1->Width();
        const int height = Form34->Panel1->Height();
        // The projection is set for the panel's current size before painting into its current
        // context.
        Form34->FormResize(width, height);
        Form34->FormPaint();
        unsigned char rgba[4] = {};
        // Longitude spans 0..359 across the width and latitude -90..90 from the bottom row up, as
        // glReadPixels counts from the bottom; x 180, y 0 at 724 x 400 reads pixel (363, 200).
        glReadPixels(int(x / 359 * width), int((y + 90) / 180 * height), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    static void ExpectNear(const std::array<int, 4>& got, std::array<int, 3> want, const char* where)
    {
        // Only the three colour channels are compared, within 2; alpha is checked separately.
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(got[c], want[c], 2) << where << " channel " << c;
    }

    QTemporaryDir folder;
    QString previous;
};

TEST_F(MapFrameTest, NightSideIsDarkenedByTheShadowOpacityAndTheSunIsYellow)
{
    // The expectations show choice 3 loading MAP2.bmp and choice 1 loading MAP1.bmp.
    WritePicture("MAP2.bmp", {200, 100, 50});
    WritePicture("MAP1.bmp", {0, 255, 0});
    WriteSettings({{35, "3"}, {36, "0"}});
    Start();
    ShowMap();
    EXPECT_TRUE(Responder().boxes.empty());

    const DayNightSky& sky = Form34->Sky();
    const MapPoint sun = sky.SubSolarPoint;
    const MapPoint day{sun.x, sun.y + 30};
    // The night point lies at the opposite longitude and on the other side of the equator, 40
    // degrees past the mirrored subsolar latitude.
    const MapPoint night{std::fmod(sun.x + 180, 360), -sun.y - 40};
    for (const MapPoint& p : {day, night})
        ASSERT_GT(std::hypot(p.x - sky.SubLunarPoint.x, p.y - sky.SubLunarPoint.y), 15) << "the Moon covers the point";

    struct Case { int shadow; std::array<int, 3> night; };
    // Night colour is the day colour scaled by 1 - shadow/100: at 61, 200 x 0.39 = 78, 100 x 0.39
    // = 39 and 50 x 0.39 ≈ 20; at 90 it is 20, 10, 5.
    const Case cases[] = {{61, {78, 39, 20}}, {0, {200, 100, 50}}, {90, {20, 10, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shadow);
        ExpectNear(PixelAt(day.x, day.y, c.shadow), {200, 100, 50}, "day");
        const std::array<int, 4> shaded = PixelAt(night.x, night.y, c.shadow);
        ExpectNear(shaded, c.night, "night");
        EXPECT_EQ(shaded[3], 255);   // darker, not translucent over the window
    }
    // The subsolar point is drawn as a yellow marker, fully opaque.
    ExpectNear(PixelAt(sun.x, sun.y, 61), {255, 255, 0}, "sun");
    EXPECT_EQ(PixelAt(sun.x, sun.y, 61)[3], 255);

    // A new choice waits for the next start.
    const unsigned texture = Form34->MapTexture();
    Form34->N11->Click();
    // Clicking a new choice keeps the same texture, and the frame still shows the old picture.
    EXPECT_EQ(Form34->MapTexture(), texture);
    ExpectNear(PixelAt(day.x, day.y, 61), {200, 100, 50}, "day after the choice");
    Form1->Close();
    Restart();
    ShowMap();
    ExpectNear(PixelAt(day.x, day.y, 61), {0, 255, 0}, "day after the restart");
}

TEST_F(MapFrameTest, MissingPictureIsReportedAtStartAndTheMapIsPlainWhite)
{
    // No pictures are written, so loading the map picture fails.
    WriteSettings({{36, "0"}});
    keepMapNotice = true;
    Start();
    // Reported while the program starts, before the map is ever shown; showing it says nothing more.
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_FALSE(Form34->Visible());
    ShowMap();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Error opening MAP1.bmp"));
    EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("BMP Unit"));
    EXPECT_EQ(Responder().boxes[0].flags, MB_OK);
    const MapPoint sun = Form34->Sky().SubSolarPoint;
    // Without a picture the day side is drawn plain white.
    ExpectNear(PixelAt(sun.x, sun.y + 30, 61), {255, 255, 255}, "day");
}

} // namespace
