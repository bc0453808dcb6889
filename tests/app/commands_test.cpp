/*
 * Tests main-window commands through the ProgramTest fixture and its doubles for processes, sound,
 * file writes and message boxes. It covers option toggles and a radio pair that write settings
 * lines, the backup window, the award button's need for a selected contact, starting the
 * magnifier, the blinking close button with its tones, the menu items that open windows, and their
 * captions and shortcuts. The last test follows how a write that keeps failing is reported: once
 * in a box, then in status panel 5. Each test reads the result back from the settings store, the
 * responder's recorded boxes and modal windows, or the status bar.
 */
#include "doubles/memorysound.h"

#include "app/programfixture.h"
#include "windows/aids/tform39.h"
#include "windows/main/tform1.h"

#include "logpage/selectedcontact.h"

TEST_F(ProgramTest, OptionTogglesWriteTheirLines)
{
    Start();
    SettingsStore& s = Form1->Settings();
    struct Case { TMenuItem* item; int line; const char* on; const char* off; };
    const Case cases[] = {
        {Form1->N45, 0, "yes", "no"},
        {Form1->N46, 19, "yes", "no"},
        {Form1->N47, 20, "yes", "no"},
        {Form1->N93, 38, "1", "0"},
    };
    // Each toggle is clicked twice: the first click checks it and writes `on` to its line, the
    // second unchecks it and writes `off`. N93 uses "1" and "0" where the others use "yes" and
    // "no".
    for (const Case& c : cases) {
        c.item->Click();
        EXPECT_TRUE(c.item->Checked());
        EXPECT_EQ(s.line(c.line), QString::fromLatin1(c.on)) << c.line;
        c.item->Click();
        EXPECT_FALSE(c.item->Checked());
        EXPECT_EQ(s.line(c.line), QString::fromLatin1(c.off)) << c.line;
    }
}

TEST_F(ProgramTest, PageOpeningChoiceIsARadioPair)
{
    Start();
    // N88 writes "no" to OpenPageMaximised and N87 writes "yes". Clicking the item that is already
    // marked changes nothing, so exactly one of the pair stays checked.
    Form1->N88->Click();
    EXPECT_TRUE(Form1->N88->Checked());
    EXPECT_FALSE(Form1->N87->Checked());
    EXPECT_EQ(Form1->Settings().line(SettingsLine::OpenPageMaximised), QStringLiteral("no"));
    Form1->N88->Click();   // already marked: nothing
    EXPECT_TRUE(Form1->N88->Checked());
    Form1->N87->Click();
    EXPECT_TRUE(Form1->N87->Checked());
    EXPECT_FALSE(Form1->N88->Checked());
    EXPECT_EQ(Form1->Settings().line(SettingsLine::OpenPageMaximised), QStringLiteral("yes"));
}

TEST_F(ProgramTest, BackupOptionShowsTheBackupWindowWhichStoresTheFolder)
{
    WriteSettings({{39, "E:\\Копия"}});
    Start();
    Form1->N94->Click();
    EXPECT_EQ(Form1->Settings().line(SettingsLine::BackupAtExit), QStringLiteral("1"));
    ASSERT_TRUE(Form39->Visible());
    EXPECT_EQ(Form39->Edit1->Text(), QStringLiteral("E:\\Копия"));
    Form39->Edit1->SetText(QStringLiteral("F:\\"));
    Form39->Button1Click();
    EXPECT_FALSE(Form39->Visible());
    EXPECT_EQ(Form1->Settings().line(SettingsLine::BackupFolder), QStringLiteral("F:\\"));
    Form1->N94->Click();
    EXPECT_EQ(Form1->Settings().line(SettingsLine::BackupAtExit), QStringLiteral("0"));
}

TEST_F(ProgramTest, AwardButtonNeedsASelectedContactOnALogPage)
{
    Start();
    // With no callsign selected, the award button shows an error box and opens no modal window;
    // with one selected, it opens Form9 modally.
    SelectedCallsign.clear();
    Form1->ToolButton5Click();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    const MessageBoxRequest& box = Responder().boxes[0];
    EXPECT_EQ(box.caption, QStringLiteral("<TRV> ВНИМАНИЕ!"));
    EXPECT_EQ(box.Icon(), MB_ICONERROR);
    EXPECT_EQ(box.text, QStringLiteral("Нет данных для записи или данные не соответствуют.\n\rВозможно Вы пытаетесь "
                                       "занести данные не из страницы журнала.\n\rНеобходимо выбирать ПОЗЫВНОЙ только "
                                       "из страниц журнала !!!"));
    EXPECT_TRUE(Responder().modalForms.empty());

    SelectedCallsign = QStringLiteral("UA3AAA");
    Form1->ToolButton5Click();
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form9")), 1);

    // N15 clears the selected callsign and also opens Form9, which brings the count to 2.
    Form1->N15Click();
    EXPECT_TRUE(SelectedCallsign.isEmpty());
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form9")), 2);
}

TEST_F(ProgramTest, MagnifierStartsOnceAndReportsAFailure)
{
    Start();
    Form1->N77->Click();
    EXPECT_EQ(processes->started, QStringList{QStringLiteral("xmag")});

    // While the process list holds "XMAG", N84 starts nothing more and shows one plain box.
    processes->running = {QStringLiteral("XMAG")};
    Form1->N84->Click();
    EXPECT_EQ(processes->started.size(), 1);
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_TRUE(Responder().boxes[0].plain);

    processes->running.clear();
    // A start failure is shown as its error text in a box captioned "ОШИБКА" with only MB_OK.
    processes->startError = QStringLiteral("No such file or directory");
    Form1->N77->Click();
    ASSERT_EQ(Responder().boxes.size(), 2u);
    EXPECT_EQ(Responder().boxes[1].caption, QStringLiteral("ОШИБКА"));
    EXPECT_EQ(Responder().boxes[1].text, QStringLiteral("No such file or directory"));
    EXPECT_EQ(Responder().boxes[1].flags, MB_OK);
}

TEST_F(ProgramTest, CloseButtonBlinksRedAndBlackWithTheBeepPair)
{
    Start();
    // Two ticks make one blink cycle, red then black. The sound double records toneOf(800, 50) and
    // then toneOf(1200, 50).
    Form1->Timer2->Tick();
    EXPECT_EQ(Form1->SpeedButton9->Font()->Color(), clRed);
    Form1->Timer2->Tick();
    EXPECT_EQ(Form1->SpeedButton9->Font()->Color(), clBlack);
    EXPECT_EQ(sound->played, (QList<platform::MemorySound::Played>{platform::MemorySound::toneOf(800, 50),
                                                                     platform::MemorySound::toneOf(1200, 50)}));
}

TEST_F(ProgramTest, MenuItemsOpenTheirWindows)
{
    Start();
    struct Case { TMenuItem* item; const char* form; bool modal; };
    const Case cases[] = {
        {Form1->N12, "Form12", true}, {Form1->N20, "Form13", true}, {Form1->N27, "Form14", true},
        {Form1->RDA1, "Form8", true}, {Form1->N69, "Form23", true}, {Form1->N67, "Form4", true},
        {Form1->N44, "Form24", true}, {Form1->N38, "Form21", true}, {Form1->N83, "Form38", true},
        {Form1->N28, "Form10", false}, {Form1->N89, "Form35", false}, {Form1->N78, "Form34", false},
        {Form1->TRV4, "Form39", false},
    };
    for (const Case& c : cases) {
        // The responder is cleared for each case, so ModalCount sees only this item's window.
        // Modal windows are counted by the responder, while non-modal ones are looked up by name
        // and must be visible.
        Responder().Clear();
        c.item->Click();
        const QString name = QString::fromLatin1(c.form);
        if (c.modal) {
            EXPECT_EQ(Responder().ModalCount(name), 1) << c.form;
        } else {
            EXPECT_TRUE(static_cast<TForm*>(app->FindComponent(name))->Visible()) << c.form;
        }
    }
}

TEST_F(ProgramTest, MenuItemsCarryTheirCaptionsAndShortcuts)
{
    Start();
    struct Case { TMenuItem* item; const char* caption; QKeySequence shortcut; };
    // An empty key sequence means no shortcut; N9's "Alt+F4" is only caption text.
    const Case cases[] = {
        {Form1->N9, "Выход     Alt+F4", {}},
        {Form1->N12, "  О программе TRV ... ", {}},
        {Form1->N20, "  Помощь ", QKeySequence(Qt::Key_F1)},
        {Form1->N27, "Краткий Англо-Русский разговорник", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {Form1->N28, "Фонетический алфавит", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {Form1->RDA1, "Определение RDA района", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {Form1->N69, "Календарь", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K)},
        {Form1->N67, "Проверка поправки согласно GMT", {}},
        {Form1->N68, "Коррекция  даты и времени Вашего ПК", {}},
        {Form1->N5, "Коррекция даты и времени Вашего ПК", {}},   // the popup's has one blank
        {Form1->N15, "Просмотр данных по дипломам", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D)},
        {Form1->N30, "Занести данные", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {Form1->N34, "Занести в диплом", {}},
        {Form1->N47, "Показывать информацию о последнем QSO c корреспондентом", {}},
        {Form1->N88, "Показывать дополнения при загрузке страницы ( ниже выбрать )", {}},
        {Form1->N93, "Запоминать положения окон ( при открытии восстанавливать )", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.item->Caption(), QString::fromUtf8(c.caption)) << c.item->Name().toStdString();
        EXPECT_EQ(c.item->ShortCut(), c.shortcut) << c.item->Name().toStdString();
    }
}

// While the working copy and a history list cannot be written, each says so once in a box and
// then at every try in the status bar; a write that succeeds ends that, and the file's next
// failure is a box again.
TEST_F(ProgramTest, AWriteThatKeepsFailingIsToldInOneBoxThenInTheStatusBar)
{
    Start();
    Form1->N19Click();
    // Both the working copy and the callsign history fail from here on, and `writes` counts every
    // failed attempt.
    platform::FailingFileWrites& writes = FailWritesOf({"C:\\TempTRV", "C:\\TRV\\Callsign.tr"});
    const QString copyFails = QStringLiteral("C:\\TempTRV: No space left on device");
    const QString historyFails = QStringLiteral("C:\\TRV\\Callsign.tr: No space left on device");
    // The box for the working copy ends with a period that the status text lacks.
    const QString copyBox = copyFails + QLatin1Char('.');   // as the toolkit reports an exception
    const auto add = [](const char* callsign) {
        Form1->ComboBox4->SetText(QString::fromLatin1(callsign));
        Form1->SpeedButton1MouseDown();
        Form1->SpeedButton1MouseUp();
    };
    const auto boxTexts = [] {
        QStringList texts;
        for (const MessageBoxRequest& box : Responder().boxes)
            texts << box.text;
        return texts;
    };
    const auto status = [] { return Form1->StatusBar1->PanelText(5); };

    add("UA1AAA");
    // The first add fails both writes: the history box comes first, then the working copy's error
    // box, and panel 5 shows the copy failure.
    ASSERT_EQ(boxTexts(), (QStringList{historyFails, copyBox}));
    EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("<TRV> ВНИМАНИЕ !"));
    EXPECT_EQ(Responder().boxes[1].caption, QStringLiteral("Аппаратный журнал TRV..."));
    EXPECT_EQ(Responder().boxes[1].Icon(), MB_ICONERROR);
    EXPECT_EQ(status(), copyFails);
    add("UA2BBB");
    add("UA3CCC");
    Form1->SpeedButton5Click();   // editing on: the working copy is written again
    EXPECT_EQ(boxTexts().size(), 2);
    EXPECT_EQ(status(), copyFails);
    Form1->SpeedButton12Click();   // emptying the fields leaves the failure in view
    EXPECT_EQ(status(), copyFails);
    // 2 failures for each of the three adds, plus 1 for turning editing on, gives 7; emptying the
    // fields writes nothing.
    EXPECT_EQ(writes.failures, 7);

    // With only the history still failing, the working copy receives UA4DDD and panel 5 switches
    // to the history failure.
    writes.failing.remove(Host("C:\\TempTRV"));
    add("UA4DDD");
    EXPECT_EQ(status(), historyFails);   // that one still fails
    EXPECT_TRUE(ReadFile("C:\\TempTRV").contains("UA4DDD\r\n"));
    writes.failing.clear();
    // Once both writes succeed, panel 5 is cleared and no new box appears.
    add("UA5EEE");
    EXPECT_EQ(status(), QString());
    EXPECT_EQ(boxTexts().size(), 2);

    // Failing again after a success counts as a new failure: UA6FFF brings one more box, and
    // UA7GGG shows only in the status bar.
    writes.failing.insert(Host("C:\\TempTRV"));
    add("UA6FFF");
    add("UA7GGG");
    EXPECT_EQ(boxTexts(), (QStringList{historyFails, copyBox, copyBox}));
    EXPECT_EQ(status(), copyFails);
}
