/*
 * Tests what starting the program leaves behind. Each test writes settings, sets the screen or
 * installs a test double before Start(), then checks the forms through the fixture's globals
 * (Form1, Form5 and so on). Responder() records message boxes and modal forms. Its onModal hooks
 * act inside a modal window as the operator would, and shell records the commands that were run.
 * Start() has to run after the settings, screen and tray area are prepared, and Show() or
 * FormActivate() after Start() for the activation checks.
 */
#include "app/programfixture.h"
#include "windows/aids/tform33.h"
#include "windows/aids/tform39.h"
#include "windows/aids/tform7.h"
#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"
#include "app/toolpictures.h"
#include "doubles/memorynotificationarea.h"
#include "platform/notifyarea.h"

#include <QToolButton>
#include <set>

TEST_F(ProgramTest, AllWindowsAreCreatedInTheFixedOrderMainWindowFirst)
{
    Start();
    const auto& forms = app->Forms();
    QStringList names;
    for (TForm* f : forms)
        names << f->Name();
    QStringList expected;
    for (int i = 1; i <= 32; ++i)
        expected << QStringLiteral("Form%1").arg(i);
    // After Form1 to Form32 in number order, the last seven forms are created out of order, so
    // Form35 comes before Form33 and Form34 is second to last; 39 names in all.
    expected << "Form35" << "Form33" << "Form36" << "Form37" << "Form38" << "Form34" << "Form39";
    EXPECT_EQ(names, expected);
    EXPECT_EQ(app->MainForm(), Form1);
    EXPECT_EQ(Form5->Caption(), QStringLiteral(" Страница журнала"));
    EXPECT_EQ(Form39->Caption(), QStringLiteral(" Установка  резервного  копирования"));
}

TEST_F(ProgramTest, StartPutsTheProgramsIconInTheTray)
{
    // The memory area is installed before Start() so that the program's tray call lands in it. The
    // raw pointer is kept because ownership moves into installNotificationArea.
    auto a = std::make_unique<platform::MemoryNotificationArea>();
    platform::MemoryNotificationArea* area = a.get();
    platform::installNotificationArea(std::move(a));
    Start();
    // Exactly one icon; its tip and image are then read from the only entry.
    ASSERT_EQ(area->icons.size(), 1u);
    EXPECT_EQ(area->icons.begin()->second.tip, QStringLiteral("Аппаратный журнал TRV ..."));
    EXPECT_EQ(area->icons.begin()->second.image, app->Icon());
}

TEST_F(ProgramTest, StartWithoutSettingsFileUsesTheTemplate)
{
    // With no WriteSettings call, startup creates the C:\TRV folder (mapped to the host by Host())
    // and takes its settings from the template, 83 lines of them.
    Start();
    EXPECT_TRUE(QFileInfo(Host("C:\\TRV")).isDir());
    EXPECT_EQ(Form1->Settings().count(), 83);
    // These eight menu marks start unchecked from the template while N87 starts checked; the
    // streamed name tells which mark failed.
    for (TMenuItem* off : {Form1->N45, Form1->N46, Form1->N47, Form1->N88, Form1->N93, Form1->N94, Form1->N110, Form1->N210})
        EXPECT_FALSE(off->Checked()) << off->Name().toStdString();
    EXPECT_TRUE(Form1->N87->Checked());
    EXPECT_EQ(Form1->StatusBar1->PanelText(3), QStringLiteral(" Без поправки GMT"));
    EXPECT_EQ(Form1->GmtCorrectionHours, 0);
    EXPECT_EQ(Form1->Label0->Caption(), QStringLiteral("C:\\TempTRV"));
}

TEST_F(ProgramTest, StartTakesMarksAndCorrectionFromTheSettingsFile)
{
    // WriteSettings takes pairs of settings line index and text; lines not given stay empty.
    WriteSettings({{0, "yes"}, {19, "yes"}, {20, "Yes"}, {21, "-3"}, {22, "yes"},
                   {23, " Поправка GMT > + 3 часа "}, {33, "no"}, {37, "1"}, {38, "1"}, {52, "1"}, {53, "0"}});
    Start();
    EXPECT_TRUE(Form1->N45->Checked());
    EXPECT_TRUE(Form1->N46->Checked());
    EXPECT_FALSE(Form1->N47->Checked());   // option words compare exactly
    EXPECT_FALSE(Form1->N87->Checked());
    EXPECT_TRUE(Form1->N88->Checked());
    EXPECT_TRUE(Form1->N94->Checked());
    EXPECT_TRUE(Form1->N93->Checked());
    EXPECT_TRUE(Form1->N110->Checked());
    EXPECT_FALSE(Form1->N210->Checked());
    EXPECT_EQ(Form1->GmtCorrectionHours, -3);
    EXPECT_EQ(Form1->StatusBar1->PanelText(3), QStringLiteral(" Поправка GMT > + 3 часа "));
}

TEST_F(ProgramTest, CorrectionIsRestoredOnlyWhenKeptAndOnlyWhenItIsANumber)
{
    struct Case { const char* line21; const char* line22; int hours; const char* panel; };
    const Case cases[] = {
        {"5", "no", 0, " Без поправки GMT"},
        {"5", "", 0, " Без поправки GMT"},
        {"5", "yes", 5, "saved"},
        {"abc", "yes", 0, "saved"},
        {"", "yes", 0, "saved"},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh fixture, so SetUp and TearDown run by hand around it. The SetUp
        // after the loop leaves a set-up state for the fixture's own TearDown.
        SetUp();
        WriteSettings({{21, c.line21}, {22, c.line22}, {23, "saved"}});
        Start();
        EXPECT_EQ(Form1->GmtCorrectionHours, c.hours) << c.line21 << "/" << c.line22;
        EXPECT_EQ(Form1->StatusBar1->PanelText(3), QString::fromUtf8(c.panel));
        // No case, not even an unreadable number, raises a message box.
        EXPECT_TRUE(Responder().boxes.empty());
        TearDown();
    }
    SetUp();
}

TEST_F(ProgramTest, SplashRunsItsProgressWhileTheMainWindowIsCreated)
{
    Start();
    // The first instance lived and died inside the main window's creation; the second stays hidden.
    EXPECT_FALSE(Form33->Visible());
    EXPECT_EQ(Form33->DclProgress1->Position(), 0);
    const QDateTime started = QDateTime(QDate(2026, 1, 1), QTime(12, 0));
    // The test clock moves 505 ms from its fixed start while the main window is created, the
    // splash's progress steps added up.
    EXPECT_EQ(started.msecsTo(platform::clock().now()), 101 * 5);
    EXPECT_TRUE(Form33->Image1->Picture().isNull());   // drawn only where it shows
    EXPECT_EQ(Form33->ClientWidth(), 540);
    Form33->Show();
    // The splash picture is drawn on Show at the client size, 540 by 360.
    EXPECT_EQ(Form33->Image1->Picture().size(), QSize(540, 360));
}

TEST_F(ProgramTest, ActivationMaximisesAndSetsFontsByScreenClass)
{
    Start();
    // The screen is set after Start() but before Show(), so the first activation reads it; the
    // default density yields class "96".
    SetScreen(1280, 1024);
    Form1->Show();
    EXPECT_EQ(Form1->WindowState(), wsMaximized);
    EXPECT_EQ(Form1->Label10->Caption(), QStringLiteral("96"));
    EXPECT_EQ(Form1->Label4->Font()->Size(), 10);
    EXPECT_EQ(Form1->SpeedButton1->Font()->Size(), 11);
    EXPECT_EQ(Form1->SpeedButton2->Font()->Size(), 10);
    EXPECT_EQ(Form1->SpeedButton9->Font()->Size(), 9);
    // At 1280 wide no resolution warning opens.
    EXPECT_TRUE(Responder().modalForms.empty());
    // The class is the screen's logical dots per inch, rounded.
    SetScreen(1280, 1024, 119.6);
    // The window is already shown, so activation is run directly to read the new density again:
    // 119.6 rounds to 120.
    Form1->FormActivate();
    EXPECT_EQ(Form1->Label10->Caption(), QStringLiteral("120"));
}

TEST_F(ProgramTest, ActivationAppliesTheStoredEntryColours)
{
    WriteSettings({{1, "255"}, {2, "abc"}, {3, "0"}, {4, "10"}, {5, "20"}, {6, "30"}});
    Start();
    Form1->Show();
    for (TComboBox* c : {Form1->ComboBox1, Form1->ComboBox4, Form1->ComboBox9}) {
        EXPECT_EQ(c->Font()->Color(), RGB(255, 0, 0));
        EXPECT_EQ(c->Color(), RGB(10, 20, 30));
    }
}

TEST_F(ProgramTest, NarrowScreenShowsTheResolutionWarningWhoseButtonEndsTheProgram)
{
    Start();
    // A width of 799 is one under 800 and makes activation open Form7 modally; the hook presses
    // its Button2.
    SetScreen(799, 600);
    Responder().onModal[QStringLiteral("Form7")] = [](TForm&) { Form7->Button2Click(); };
    Form1->Show();
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form7")), 1);
    EXPECT_TRUE(app->Terminated());
    // The program ends only after its settings file has been written.
    EXPECT_TRUE(QFileInfo::exists(Host("C:\\TRV\\Nastroiki.trvN")));
}

TEST_F(ProgramTest, DisplaySettingsButtonRunsTheDisplayPanelAndEndsTheProgram)
{
    Start();
    SetScreen(640, 480);
    Responder().onModal[QStringLiteral("Form7")] = [](TForm&) { Form7->Button1Click(); };
    Form1->Show();
    // Button1 on the same warning runs the display control panel through the shell double before
    // the program ends.
    EXPECT_EQ(shell->commands, QStringList{QStringLiteral("rundll32 shell32,Control_RunDLL desk.cpl")});
    EXPECT_TRUE(app->Terminated());
}

TEST_F(ProgramTest, ToolButtonsShowTheirPictures)
{
    Start();
    const std::pair<TControl*, ToolPictureId> buttons[] = {
        {Form1->ToolButton3, ToolPictureId::Create}, {Form1->ToolButton1, ToolPictureId::Open},
        {Form1->ToolButton2, ToolPictureId::Save}, {Form1->ToolButton6, ToolPictureId::Print},
        {Form1->ToolButton5, ToolPictureId::Award}, {Form1->SpeedButton7, ToolPictureId::Statistics},
        {Form1->SpeedButton8, ToolPictureId::Matches}, {Form1->SpeedButton4, ToolPictureId::Top},
        {Form1->SpeedButton3, ToolPictureId::LastRow}, {Form1->SpeedButton10, ToolPictureId::Enlarge},
        {Form1->SpeedButton11, ToolPictureId::StandardSize}};
    // The raw pixel bytes of each picture are kept, so identical pictures collapse into one entry
    // of the set.
    std::set<QByteArray> distinct;
    for (const auto& [button, id] : buttons) {
        SCOPED_TRACE(button->Name().toStdString());
        const QImage picture = ToolPicture(id);
        ASSERT_EQ(picture.size(), QSize(16, 16));
        int drawn = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                drawn += qAlpha(picture.pixel(x, y)) != 0;
        // More than 16 of the 256 pixels must be non-transparent.
        EXPECT_GT(drawn, 16);   // a picture, not a blank gap
        distinct.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
        const auto* widget = qobject_cast<const QToolButton*>(button->Widget());
        ASSERT_NE(widget, nullptr);
        EXPECT_FALSE(widget->icon().isNull());
    }
    // The set is as large as the button list only if all eleven pictures differ.
    EXPECT_EQ(distinct.size(), std::size(buttons));
}
