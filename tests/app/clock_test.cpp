/*
 * Tests the main window's clock and GMT correction. The one-second timer, or the first show, fills
 * the PC date, PC time and GMT time fields and status panels from a fixed clock installed after
 * Start. The input-language panel follows the keyboard double. Each item of the correction submenu
 * writes its hours and status text to the settings store, and the check window (Form4) decides
 * whether that correction carries over to the next run. Settings lines are seeded with
 * WriteSettings before Start, modal windows are answered through the responder's onModal hooks,
 * and beeps are read back from the sound double.
 */
#include "doubles/fixedclock.h"
#include "doubles/memorysound.h"

#include "app/programfixture.h"
#include "windows/main/tform1.h"
#include "windows/main/tform4.h"

#include "app/gmtcorrection.h"

#include <QAction>
#include <QMenu>

namespace {

platform::FixedClock* InstallClock(const QDateTime& now)
{
    // The raw pointer is taken before the move, because `clock` is empty afterwards and the
    // platform owns the clock from then on.
    auto clock = std::make_unique<platform::FixedClock>(now);
    platform::FixedClock* raw = clock.get();
    platform::installClock(std::move(clock));
    return raw;
}

// dynamic_cast gives null both for an unknown name and for a component that is not a menu item,
// which is why the submenu test asserts non-null before using the result.
TMenuItem* GmtItem(const char* name)
{
    return dynamic_cast<TMenuItem*>(Form1->FindComponent(QString::fromLatin1(name)));
}

} // namespace

// With "+ 3 часа" chosen, PC time 22:30:15 shows as GMT 1:30:15: three hours later, wrapped past
// midnight, with no leading zero on the hour. Both date fields keep the PC date, 09.05.2026.
TEST_F(ProgramTest, TickShowsPcTimeGmtTimeAndThePcDate)
{
    Start();
    InstallClock(QDateTime(QDate(2026, 5, 9), QTime(22, 30, 15)));
    GmtItem("N31")->Click();   // "+ 3 часа"
    // The tick handler is called directly instead of waiting a second; the last two checks then
    // confirm that the real timer is also running at 1000 ms.
    Form1->Timer1->OnTimer(Form1->Timer1);

    EXPECT_EQ(Form1->LabeledEdit11->Text(), QStringLiteral("09.05.2026"));
    EXPECT_EQ(Form1->LabeledEdit7->Text(), QStringLiteral("22:30:15"));
    EXPECT_EQ(Form1->LabeledEdit8->Text(), QStringLiteral("1:30:15"));
    EXPECT_EQ(Form1->StatusBar1->PanelText(0), QStringLiteral(" Текущая дата сеанса  >   09.05.2026"));
    EXPECT_EQ(Form1->StatusBar1->PanelText(1), QStringLiteral(" Текущее время сеанса  >  22:30:15"));
    EXPECT_EQ(Form1->StatusBar1->PanelText(2), QStringLiteral(" Время GMT >  1:30:15"));
    EXPECT_EQ(Form1->Timer1->Interval(), 1000);
    EXPECT_TRUE(Form1->Timer1->Enabled());
}

TEST_F(ProgramTest, FirstShowFillsTheClockFields)
{
    Start();
    // 23:59:59 on 31 December checks the day.month.year order and the zero padding without any
    // tick, because showing the window fills the fields itself.
    InstallClock(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
    Form1->Show();
    EXPECT_EQ(Form1->LabeledEdit11->Text(), QStringLiteral("31.12.2026"));
    EXPECT_EQ(Form1->LabeledEdit7->Text(), QStringLiteral("23:59:59"));
}

TEST_F(ProgramTest, TickShowsTheInputLanguage)
{
    Start();
    // Russian selects image 4 and English image 5. An unknown layout only changes the panel text
    // to "Не определен" and leaves the image at 4.
    keyboard->active = QString::fromLatin1(platform::kRussianLayout);
    Form1->FormShow();
    EXPECT_EQ(Form1->StatusBar1->PanelText(4), QStringLiteral("Язык ввода > РУССКИЙ"));
    EXPECT_EQ(Form1->LayoutImage, 4);
    keyboard->active = QString();   // neither Russian nor English
    Form1->FormShow();
    EXPECT_EQ(Form1->StatusBar1->PanelText(4), QStringLiteral("Язык ввода > Не определен"));
    EXPECT_EQ(Form1->LayoutImage, 4);
    keyboard->active = QString::fromLatin1(platform::kEnglishLayout);
    Form1->FormShow();
    EXPECT_EQ(Form1->StatusBar1->PanelText(4), QStringLiteral("Язык ввода > ENGLISH"));
    EXPECT_EQ(Form1->LayoutImage, 5);
}

TEST_F(ProgramTest, CorrectionMenuHoldsTheItemsAndEachStoresItsValue)
{
    WriteSettings({{22, "no"}});
    Start();
    const QList<QAction*> actions = Form1->GMT1->SubMenu()->actions();
    // 27 actions, with "Без поправки GMT" at index 13 between the separators at 12 and 14.
    ASSERT_EQ(actions.size(), 27);
    EXPECT_TRUE(actions[12]->isSeparator());
    EXPECT_TRUE(actions[14]->isSeparator());
    EXPECT_EQ(actions[13]->text(), QStringLiteral("Без поправки GMT"));

    const auto items = GmtCorrectionItems();
    // Each item listed by GmtCorrectionItems must exist under its name, sit at the same index in
    // Form1->GmtItems, and on click set the hours, panel 3 and the GmtCorrection line to its own
    // values.
    for (size_t i = 0; i < items.size(); ++i) {
        TMenuItem* item = GmtItem(items[i].name);
        ASSERT_NE(item, nullptr) << items[i].name;
        EXPECT_EQ(item, Form1->GmtItems[i]);
        EXPECT_EQ(item->Caption(), items[i].caption);
        item->Click();
        EXPECT_EQ(Form1->GmtCorrectionHours, items[i].hours);
        EXPECT_EQ(Form1->StatusBar1->PanelText(3), items[i].statusText);
        EXPECT_EQ(Form1->Settings().line(SettingsLine::GmtCorrection), QString::number(items[i].hours));
    }
    // Closing the check window with the correction not kept marks line 23.
    EXPECT_EQ(Form1->Settings().line(SettingsLine::GmtStatusText), QStringLiteral("Без поправки GMT"));
    EXPECT_TRUE(sound->played.empty());
}

TEST_F(ProgramTest, ChoosingACorrectionWhileItIsKeptBeeps)
{
    WriteSettings({{22, "yes"}, {21, "0"}});
    Start();
    GmtItem("N51")->Click();
    EXPECT_EQ(Form1->StatusBar1->PanelText(3), QStringLiteral(" Поправка GMT > + 5 часа "));
    EXPECT_EQ(sound->played, QList<platform::MemorySound::Played>{platform::MemorySound::beepOf()});
}

TEST_F(ProgramTest, CorrectionIsKeptForTheNextRunOnlyWhenChosenSo)
{
    WriteSettings({{22, "no"}});
    Start();
    GmtItem("N22")->Click();   // "-  2 часа"
    Form1->Close();
    Restart();
    EXPECT_EQ(Form1->GmtCorrectionHours, 0);
    EXPECT_EQ(Form1->StatusBar1->PanelText(3), QStringLiteral(" Без поправки GMT"));
    EXPECT_EQ(Form1->Settings().line(SettingsLine::GmtCorrection), QStringLiteral("2"));

    // The check window's mark keeps it: the next run starts with it and its saved status text.
    Responder().onModal[QStringLiteral("Form4")] = [](TForm&) { Form4->CheckBox1->SetChecked(true); };
    // N67 shows Form4 modally; the hook ticks its box, which writes "yes" to KeepGmtCorrection.
    // Choosing N22 after that is what the next run restores, together with its status text and the
    // ticked box.
    Form1->N67->Click();
    GmtItem("N22")->Click();
    EXPECT_EQ(Form1->Settings().line(SettingsLine::KeepGmtCorrection), QStringLiteral("yes"));
    Form1->Close();
    Restart();
    EXPECT_EQ(Form1->GmtCorrectionHours, 2);
    EXPECT_EQ(Form1->StatusBar1->PanelText(3), QStringLiteral(" Поправка GMT > -2 часа "));
    EXPECT_TRUE(Form4->CheckBox1->Checked());
}

TEST_F(ProgramTest, CheckWindowKeepsOrDropsTheCorrection)
{
    WriteSettings({{21, "-4"}, {22, "yes"}, {23, " Поправка GMT > + 4 часа "}});
    Start();
    EXPECT_TRUE(Form4->CheckBox1->Checked());
    EXPECT_EQ(Form4->Caption(), QStringLiteral("Проверка поправки времени согласно GMT"));
    EXPECT_EQ(Form4->PopupMenu(), Form1->PopupMenu1);
    EXPECT_EQ(Form1->Settings().line(SettingsLine::GmtCorrection), QStringLiteral("-4"));   // creation writes nothing

    // Unticking stores the current correction and "no".
    Responder().onModal[QStringLiteral("Form4")] = [](TForm&) { Form4->CheckBox1->SetChecked(false); };
    Form1->N67->Click();
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form4")), 1);
    EXPECT_EQ(Form1->Settings().line(SettingsLine::GmtCorrection), QStringLiteral("-4"));
    EXPECT_EQ(Form1->Settings().line(SettingsLine::KeepGmtCorrection), QStringLiteral("no"));
    EXPECT_EQ(Form1->Settings().line(SettingsLine::GmtStatusText), QStringLiteral("Без поправки GMT"));
    EXPECT_TRUE(sound->played.empty());

    // The default button: no correction, not kept, and the mark follows.
    Form4->CheckBox1->SetChecked(true);
    Responder().onModal[QStringLiteral("Form4")] = [](TForm&) { Form4->BitBtn1Click(); };
    Form1->N67->Click();
    // After BitBtn1 the correction is reset: 0 hours, stored as "0", "no" kept, and the window
    // hidden.
    EXPECT_EQ(Form1->GmtCorrectionHours, 0);
    EXPECT_EQ(Form1->StatusBar1->PanelText(3), QStringLiteral(" Без поправки GMT"));
    EXPECT_EQ(Form1->Settings().line(SettingsLine::GmtCorrection), QStringLiteral("0"));
    EXPECT_EQ(Form1->Settings().line(SettingsLine::KeepGmtCorrection), QStringLiteral("no"));
    EXPECT_FALSE(Form4->CheckBox1->Checked());
    EXPECT_FALSE(Form4->Visible());

    // Closing while the correction is kept beeps.
    Form4->CheckBox1->SetChecked(true);
    Responder().onModal[QStringLiteral("Form4")] = [](TForm&) { Form4->SpeedButton1Click(); };
    Form1->N67->Click();
    // Exactly one beep, from closing with the box ticked.
    EXPECT_EQ(sound->played, QList<platform::MemorySound::Played>{platform::MemorySound::beepOf()});
}

TEST_F(ProgramTest, DateAndTimeItemsOpenTheControlPanel)
{
    Start();
    // The popup's N5 and the main menu's N68 both pass the same "control date/time" command to the
    // shell double.
    Form1->N5->Click();
    Form1->N68->Click();
    EXPECT_EQ(shell->commands, (QStringList{QStringLiteral("control date/time"), QStringLiteral("control date/time")}));
}

TEST_F(ProgramTest, CheckWindowFirstShowsTheKeptMarkWithoutWritingTheStore)
{
    WriteSettings({{21, "-4"}, {22, "yes"}, {23, " Поправка GMT > + 4 часа "}});
    Start();
    // The store's revision is compared before and after, proving that opening Form4 with the kept
    // mark reads the store but writes nothing to it; the hook samples the box while the window is
    // modal.
    const quint64 revision = Form1->Settings().revision();
    bool marked = false;
    Responder().onModal[QStringLiteral("Form4")] = [&](TForm&) { marked = Form4->CheckBox1->Checked(); };
    Form1->N67->Click();
    ASSERT_EQ(Responder().ModalCount(QStringLiteral("Form4")), 1);
    EXPECT_TRUE(marked);
    EXPECT_EQ(Form1->Settings().revision(), revision);
}
