#include "app/programfixture.h"

#include "logpage/pagelayout.h"

namespace {

// Puts a page of `contacts` records (plus the empty entry row) into the log page grid.
void FillPage(int contacts, const QString& callsignPrefix = QStringLiteral("UA"))
{
    TStringGrid* grid = Form5->StringGrid1;
    grid->SetRowCount(contacts + 2);
    for (int r = 1; r <= contacts; ++r) {
        grid->SetCell(0, r, QString::number(r));
        grid->SetCell(3, r, callsignPrefix + QString::number(r));
    }
}

} // namespace

TEST_F(ProgramTest, ExitSavesTheStoreWithTheExitLinesAndCleansUp)
{
    Start();
    WriteFile("C:\\TempTRV", "stale");
    WriteFile("C:\\TmpPrint.txt", "print");
    keyboard->caps = true;
    processes->windows = {QStringLiteral("xmag")};
    Form1->StatusBar1->SetPanelText(3, QStringLiteral(" Поправка GMT > - 2 часа "));
    Form1->N110->Click();

    Form1->Show();
    Form1->Close();

    EXPECT_TRUE(app->Terminated());
    const QByteArray file = ReadFile("C:\\TRV\\Nastroiki.trvN");
    EXPECT_TRUE(file.startsWith("{\\rtf1"));
    EXPECT_EQ(file.count("\\par\r\n"), 83);   // one paragraph a line
    const SettingsStore saved = SavedSettings();
    EXPECT_EQ(saved.count(), 83);
    EXPECT_EQ(saved.line(23), QStringLiteral(" Поправка GMT > - 2 часа "));
    EXPECT_EQ(saved.line(52), QStringLiteral("1"));
    EXPECT_EQ(saved.line(53), QStringLiteral("0"));
    EXPECT_EQ(saved.line(40), QString());   // positions are kept only with the option on
    EXPECT_FALSE(keyboard->caps);
    EXPECT_EQ(processes->closeRequests, QStringList{QStringLiteral("xmag")});
    EXPECT_FALSE(QFileInfo::exists(Host("C:\\TempTRV")));
    EXPECT_FALSE(QFileInfo::exists(Host("C:\\TmpPrint.txt")));
    EXPECT_TRUE(Responder().modalForms.empty());   // no page: no prompt
    EXPECT_TRUE(Responder().boxes.empty());
}

TEST_F(ProgramTest, NextStartReadsWhatTheExitWrote)
{
    Start();
    Form1->N45->Click();
    Form1->N88->Click();
    Form1->Close();
    Restart();
    EXPECT_TRUE(Form1->N45->Checked());
    EXPECT_TRUE(Form1->N88->Checked());
    EXPECT_FALSE(Form1->N87->Checked());
    EXPECT_EQ(Form1->Settings().count(), 83);
}

TEST_F(ProgramTest, ExitWithRememberedPositionsWritesTheThreeRectangles)
{
    Start();
    Form5->SetBounds(10, 20, 300, 200);
    Form1->N93->Click();
    EXPECT_EQ(Form1->Settings().line(38), QStringLiteral("1"));
    EXPECT_EQ(Form1->Settings().line(40), QStringLiteral("20"));   // Top first
    Form5->SetBounds(15, 25, 310, 210);
    Form1->Close();
    const SettingsStore saved = SavedSettings();
    EXPECT_EQ(saved.line(40), QStringLiteral("25"));
    EXPECT_EQ(saved.line(41), QStringLiteral("15"));
    EXPECT_EQ(saved.line(42), QString::number(Form5->Height()));
    EXPECT_EQ(saved.line(43), QString::number(Form5->Width()));
    EXPECT_EQ(saved.line(44), QString::number(Form34->Top()));
    EXPECT_EQ(saved.line(51), QString::number(Form35->Width()));
}

TEST_F(ProgramTest, ExitWithANeverSavedPageOffersToSaveItOnce)
{
    Start();
    FillPage(1);
    Form5->Show();
    Responder().onModal[QStringLiteral("Form6")] = [](TForm&) { Form6->BitBtn2Click(); };
    Form1->Close();
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form6")), 1);
    EXPECT_FALSE(Form5->Visible());   // the working copy equals itself: the page closes
    EXPECT_TRUE(app->Terminated());
}

TEST_F(ProgramTest, ClosingTheSavePromptByItsCloseBoxKeepsTheProgramAndThePage)
{
    Start();
    FillPage(1);
    Form5->Show();
    Form1->Show();
    Form1->Close();   // the prompt is dismissed: the responder answers nothing
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form6")), 1);
    EXPECT_FALSE(app->Terminated());
    EXPECT_TRUE(Form1->Visible());
    EXPECT_TRUE(Form5->Visible());
    EXPECT_EQ(Form5->StringGrid1->Cells(3, 1), QStringLiteral("UA1"));
    EXPECT_TRUE(QFileInfo::exists(Host("C:\\TempTRV")));   // the working copy holds the contact
}

TEST_F(ProgramTest, ExitComparesTheSavedPageWithTheCurrentGrid)
{
    struct Case { const char* name; bool saveMatchesGrid; bool deleteSavedFile; int prompts; };
    const Case cases[] = {
        {"unchanged", true, false, 0},
        {"edited after saving", false, false, 1},
        {"page file gone", true, true, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        Start();
        FillPage(2);
        QString error;
        ASSERT_TRUE(WritePageFile(*Form5->StringGrid1, Host("C:\\TRV\\page.trv"), &error));
        Form1->Label0->SetCaption(QStringLiteral("C:\\TRV\\page.trv"));
        if (!c.saveMatchesGrid)
            Form5->StringGrid1->SetCell(13, 2, QStringLiteral("поздняя правка"));
        if (c.deleteSavedFile)
            QFile::remove(Host("C:\\TRV\\page.trv"));
        Form5->Show();
        Responder().onModal[QStringLiteral("Form6")] = [](TForm&) { Form6->BitBtn2Click(); };
        Form1->Close();
        EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form6")), c.prompts) << c.name;
        EXPECT_FALSE(Form5->Visible()) << c.name;
        EXPECT_TRUE(app->Terminated()) << c.name;
        TearDown();
    }
    SetUp();
}

TEST_F(ProgramTest, ExitWithoutAnOpenPageSkipsTheComparison)
{
    Start();
    WriteFile("C:\\TempTRV", "left from a closed page");
    Form1->Label0->SetCaption(QStringLiteral("C:\\TRV\\old.trv"));
    Form1->Close();
    EXPECT_TRUE(Responder().modalForms.empty());
}

TEST_F(ProgramTest, BackupCopiesTheDataFolderOnlyWithTheOptionAndAUsableTarget)
{
    struct Case { const char* name; bool option; const char* target; bool copied; const char* notice; };
    const Case cases[] = {
        {"option off", false, "D:\\", false, nullptr},
        {"option on", true, "D:\\", true, nullptr},
        {"blank target", true, "   ", false, "Резервная копия базы TRV не создана: не указана папка для копирования."},
        {"target inside the data folder", true, "C:\\TRV\\copy", false,
         "Резервная копия базы TRV не создана: папка для копирования находится внутри C:\\TRV."},
    };
    for (const Case& c : cases) {
        SetUp();
        WriteSettings({{37, c.option ? "1" : "0"}, {39, c.target}});
        WriteFile("C:\\TRV\\Callsign.tr", "UA1AAA\r\n");
        Start();
        Form1->Close();
        EXPECT_EQ(QFileInfo::exists(Host("D:\\TRV\\Callsign.tr")), c.copied) << c.name;
        if (c.copied)
            EXPECT_TRUE(QFileInfo::exists(Host("D:\\TRV\\Nastroiki.trvN"))) << c.name;
        if (c.notice) {
            ASSERT_EQ(Responder().boxes.size(), 1u) << c.name;
            EXPECT_EQ(Responder().boxes[0].text, QString::fromUtf8(c.notice));
            EXPECT_FALSE(QFileInfo::exists(Host("C:\\TRV\\copy\\TRV")));
        } else {
            EXPECT_TRUE(Responder().boxes.empty()) << c.name;
        }
        TearDown();
    }
    SetUp();
}

TEST_F(ProgramTest, ASettingsFileThatCannotBeWrittenIsReportedUnderTheProgramTitle)
{
    Start();
    ASSERT_TRUE(QDir().mkpath(Host("C:\\TRV\\Nastroiki.trvN")));   // a folder in the file's place

    Form1->Show();
    Form1->Close();

    ASSERT_FALSE(Responder().boxes.empty());
    const auto& box = Responder().boxes.front();
    EXPECT_EQ(box.caption, QStringLiteral("Аппаратный журнал TRV..."));
    EXPECT_EQ(box.Icon(), MB_ICONERROR);
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Cannot create file \"C:\\TRV\\Nastroiki.trvN\". "))) << box.text.toStdString();
    EXPECT_FALSE(box.text.contains(platform::trvRoot())) << box.text.toStdString();
}
