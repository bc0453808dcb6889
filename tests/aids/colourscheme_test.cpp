/*
 * Checks the colour-scheme window against the settings store. It covers which three lines each
 * colour box writes, the defaults a blank or bad line falls back to, and Cancel writing every
 * default. It also follows the saved colours to the main window's fields, log cells and hints,
 * including on form activation.
 */
#include "app/programfixture.h"
#include "windows/aids/tform24.h"
#include "windows/main/tform1.h"

#include "components/hintmanager.h"
#include "components/hintwindows.h"
#include "logpage/logcellpaint.h"
#include "support/controlpixels.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

class ColourSchemeTest : public ProgramTest {
protected:
    // Reads the RGB triple that begins at settings line first; a line that is not a number reads
    // as 0.
    std::array<int, 3> Line3(int first) const
    {
        SettingsStore& s = Form1->Settings();
        return {s.line(first).toInt(), s.line(first + 1).toInt(), s.line(first + 2).toInt()};
    }
};

} // namespace

TEST_F(ColourSchemeTest, EachBoxWritesItsThreeLines)
{
    Start();
    struct Case { int box, firstLine; };
    const Case cases[] = {{1, 7}, {2, 10}, {3, 1}, {4, 4}, {5, 13}, {6, 16}, {7, 30}};
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        Form24->Box(c.box)->Choose(RGB(n, 100 + n, 200 + n));
        EXPECT_EQ(Line3(c.firstLine), (std::array<int, 3>{n, 100 + n, 200 + n})) << "box " << c.box;
    }
    // A system colour is stored as its RGB value of the moment.
    Form24->ColorBox3->Choose(clBtnFace);
    const TColor face = ColorToRGB(clBtnFace);
    EXPECT_EQ(Line3(1), (std::array<int, 3>{GetRValue(face), GetGValue(face), GetBValue(face)}));
}

TEST_F(ColourSchemeTest, ShowingLoadsEveryBoxWithTheDefaultsForBlankLines)
{
    WriteSettings({{1, "1"}, {2, "2"}, {3, "3"}, {13, "40"}, {14, "50"}, {15, "60"}, {16, "x"}, {17, ""}, {18, ""}});
    Start();
    Form24->FormShow();
    EXPECT_EQ(Form24->ColorBox3->Selected(), RGB(1, 2, 3));
    EXPECT_EQ(Form24->ColorBox4->Selected(), RGB(166, 202, 240));
    EXPECT_EQ(Form24->ColorBox1->Selected(), RGB(255, 255, 255));
    EXPECT_EQ(Form24->ColorBox2->Selected(), RGB(128, 0, 0));
    EXPECT_EQ(Form24->ColorBox7->Selected(), RGB(166, 202, 240));
    EXPECT_EQ(Form24->ColorBox5->Selected(), RGB(40, 50, 60));
    EXPECT_EQ(Form24->ColorBox6->Selected(), RGB(0, 0, 0));

    // Saving right away keeps the stored hint colours.
    Form24->SpeedButton2Click();
    EXPECT_EQ(Line3(13), (std::array<int, 3>{40, 50, 60}));
}

TEST_F(ColourSchemeTest, CancelWritesAndAppliesEveryDefault)
{
    Start();
    for (int box = 1; box <= 7; ++box)
        Form24->Box(box)->Choose(RGB(9, 9, 9));
    Form24->SpeedButton1Click();
    const std::map<int, std::array<int, 3>> expected = {
        {1, {0, 0, 0}}, {4, {166, 202, 240}}, {7, {255, 255, 255}}, {10, {128, 0, 0}},
        {13, {196, 196, 255}}, {16, {0, 0, 0}}, {30, {166, 202, 240}},
    };
    for (const auto& [line, rgb] : expected)
        EXPECT_EQ(Line3(line), rgb) << "line " << line;
    EXPECT_EQ(Form1->ComboBox5->Color(), RGB(166, 202, 240));
    EXPECT_EQ(Form1->ComboBox5->Font()->Color(), RGB(0, 0, 0));
    EXPECT_EQ(Form1->stHintManager1->stStyle()->Painting()->ColorActive(), RGB(196, 196, 255));
}

TEST_F(ColourSchemeTest, SavedSchemeReachesFieldsPageCellsAndHints)
{
    Start();
    Form24->ColorBox3->Choose(RGB(10, 20, 30));
    Form24->ColorBox4->Choose(RGB(200, 210, 220));
    Form24->ColorBox1->Choose(RGB(1, 2, 3));
    Form24->ColorBox2->Choose(RGB(4, 5, 6));
    Form24->ColorBox5->Choose(RGB(250, 240, 100));
    Form24->ColorBox6->Choose(RGB(0, 0, 200));
    Form24->SpeedButton2Click();

    for (TComboBox* c : {Form1->ComboBox1, Form1->ComboBox9}) {
        EXPECT_EQ(c->Font()->Color(), RGB(10, 20, 30));
        EXPECT_EQ(c->Color(), RGB(200, 210, 220));
    }
    // Boxes 1 and 2 feed the log cells' filter text and background colours.
    const LogCellStyle style = LogCellStyleFromSettings(Form1->Settings(), QString(), QString());
    EXPECT_EQ(style.filterTextColor, RGB(1, 2, 3));
    EXPECT_EQ(style.filterBackColor, RGB(4, 5, 6));

    // The main window's hints come in the scheme's colours.
    EXPECT_EQ(CurrentHintManager, Form1->stHintManager1);
    EXPECT_EQ(Form1->stHintManager1->Font()->Color(), RGB(0, 0, 200));
    app->ActivateHint(Form24->SpeedButton1, {300, 300});
    auto* hint = dynamic_cast<TstSimplyHintWindow*>(app->HintWindow());
    ASSERT_NE(hint, nullptr);
    // Box 5's colour is the hint background; the alpha byte is masked off on both sides before
    // comparing.
    EXPECT_EQ(hint->Surface().Image().pixel(3, 3) & 0xFFFFFF, qRgb(250, 240, 100) & 0xFFFFFF);
    app->CancelHint();
}

TEST_F(ColourSchemeTest, ChosenTextColourPaintsTheTextTypedInTheFields)
{
    Start();
    Form1->Show();
    Form24->ColorBox3->Choose(RGB(255, 0, 0));
    Form24->SpeedButton2Click();
    for (TComboBox* c : {Form1->ComboBox1, Form1->ComboBox5, Form1->ComboBox9}) {
        QLineEdit* field = static_cast<QComboBox*>(c->Widget())->lineEdit();
        field->insert(QStringLiteral("WWWW"));
        const QImage shot = ControlImage(c);
        // More than 10 pixels near red inside the edit field, and none near black, show that the
        // typed text took the chosen colour rather than the black default.
        EXPECT_GT(PixelsNear(shot, Qt::red, 40, field->geometry()), 10) << c->Name().toStdString();
        EXPECT_EQ(PixelsNear(shot, Qt::black, 60, field->geometry()), 0) << c->Name().toStdString();
    }
}

TEST_F(ColourSchemeTest, ActivationAppliesHintColoursAndTodayBox)
{
    WriteSettings({{13, "1"}, {14, "2"}, {15, "3"}, {16, "4"}, {17, "5"}, {18, "6"}, {30, "7"}, {31, "8"}, {32, "9"}});
    Start();
    Form1->Show();
    EXPECT_EQ(Form1->stHintManager1->stStyle()->Painting()->ColorActive(), RGB(1, 2, 3));
    EXPECT_EQ(Form1->stHintManager1->Font()->Color(), RGB(4, 5, 6));
    EXPECT_EQ(Form24->ColorBox7->Selected(), RGB(7, 8, 9));
    EXPECT_EQ(Form1->stHintManager1->PreDefinitions(), shCustom);
    EXPECT_EQ(Form1->stHintManager1->Style(), hsSimply);
    EXPECT_EQ(app->HintHidePause(), 2500);   // until the first hint copies PauseHide
}

TEST_F(ColourSchemeTest, TodayBoxTakesTheColourOfTheLatestActivation)
{
    WriteSettings({{30, "7"}, {31, "8"}, {32, "9"}});
    Start();
    Form1->Show();
    // Activated again with another stored colour before the scheme window was ever opened.
    Form1->Settings().setRgb(SettingsLine::TodayRowColor, 10, 20, 30);
    // A later activation with a new stored colour wins over the first, even before the scheme
    // window has been opened.
    Form1->FormActivate();
    EXPECT_EQ(Form24->ColorBox7->Selected(), RGB(10, 20, 30));
    // Once the box exists, an activation sets it at once.
    Form1->Settings().setRgb(SettingsLine::TodayRowColor, 40, 50, 60);
    Form1->FormActivate();
    EXPECT_EQ(Form24->ColorBox7->Selected(), RGB(40, 50, 60));
    EXPECT_EQ(Form24->ColorBox3->Selected(), clBlack);   // the others keep their design colours
}
