/*
 * Tests of the page commands reached from the main window: new, open, save, save as, close with
 * its save prompt, page information, the title bar close and a cell still being edited. Page files
 * are built by PageBytes through PageFileBytes and written into the fixture's file system. File
 * dialogs take their answers from Responder().files, and modal forms run the handlers set in
 * Responder().onModal. The working copy at C:\TempTRV is compared with page files to check what
 * each command writes. The table-driven tests call SetUp and TearDown around each case and SetUp
 * again at the end for the framework's TearDown.
 */
#include "doubles/memorysound.h"

#include "app/programfixture.h"
#include "windows/awards/tform17.h"
#include "windows/awards/tform9.h"
#include "windows/logpage/tform11.h"
#include "windows/logpage/tform2.h"
#include "windows/logpage/tform5.h"
#include "windows/logpage/tform6.h"
#include "windows/main/tform1.h"

#include "logpage/pagelayout.h"
#include "platform/codepage.h"
#include "support/pagebytes.h"

#include <QLineEdit>

#include <functional>

namespace {

// A page file of `records` contacts and the empty entry record, as the program writes it.
QByteArray PageBytes(int records, const QString& firstNumber = QStringLiteral("1"))
{
    // Each record fills the number, callsign, PC time and date fields; for example r = 2 gives
    // "RA2ЖЖ", "10:02:00" and "02.01.2026", with the other 10 fields empty.
    std::vector<QStringList> rows;
    for (int r = 1; r <= records; ++r) {
        QStringList row(14, QString());
        // A first number that is not "1" lets a test make a file whose first cell does not look
        // like a record number.
        row[0] = r == 1 ? firstNumber : QString::number(r);
        row[3] = QStringLiteral("RA%1ЖЖ").arg(r);
        row[10] = QStringLiteral("10:0%1:00").arg(r);
        row[12] = QStringLiteral("0%1.01.2026").arg(r);
        rows.push_back(row);
    }
    // The empty entry row always ends the file, so PageBytes(2) opens as a grid of 4 rows: the
    // header, two contacts and the entry row.
    rows.push_back(QStringList(14, QString()));
    return PageFileBytes(rows, 14);
}

void OpenPage(const char* path)
{
    // The queued answer is taken by the open dialog that N2Click shows.
    Responder().files.push_back(QString::fromUtf8(path));
    Form1->N2Click();
}

// A contact appended as the entry fields do: into the entry row, then a new entry row.
void AddContact(const QString& callsign)
{
    TStringGrid* grid = Form5->StringGrid1;
    // The last row is the entry row; its index is also the new record's number, as in row 1 of a
    // fresh page.
    const int row = grid->RowCount() - 1;
    grid->SetCell(0, row, QString::number(row));
    grid->SetCell(3, row, callsign);
    // The grid grows first, so that when Button1Click runs, the new last row is an empty entry
    // row.
    grid->SetRowCount(row + 2);
    Form1->Button1Click();
}

} // namespace

TEST_F(ProgramTest, NewPageStartsAnEmptyNeverSavedPage)
{
    Start();
    Form1->Label0->SetCaption(QStringLiteral("C:\\TRV\\old.trv"));
    // Even with a path in the label, a new page drops it for the working copy path, so a later
    // save must ask for a name.
    Form1->ToolButton3->Click();
    EXPECT_TRUE(Form5->Visible());
    EXPECT_EQ(Form1->Label0->Caption(), QStringLiteral("C:\\TempTRV"));
    EXPECT_EQ(Form1->Caption(), QStringLiteral("Аппаратный журнал < TRV > ... Hовая страница..."));
    TStringGrid* grid = Form5->StringGrid1;
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Rows(1), QStringList(14, QString()));
    // The design widths of the 14 columns of a new page.
    const int widths[] = {50, 45, 50, 100, 50, 50, 100, 150, 80, 70, 70, 70, 80, 350};
    for (int c = 0; c < 14; ++c)
        EXPECT_EQ(grid->ColWidths(c), widths[c]) << c;
    EXPECT_TRUE(Form1->SpeedButton1->Enabled());
    EXPECT_TRUE(Form1->SpeedButton9->Enabled());
    // A record takes 15 line breaks, so the working copy of a new page, which holds only the entry
    // row, is 15 CRLF pairs.
    EXPECT_EQ(ReadFile("C:\\TempTRV"), QByteArray("\r\n").repeated(15));   // the entry row
}

TEST_F(ProgramTest, NewAndOpenAreRefusedWhileAPageIsOpen)
{
    WriteFile("C:\\TRV\\a.trv", PageBytes(2));
    Start();
    OpenPage("C:\\TRV\\a.trv");
    // N19 is the new page command and N2 the open command; both are tried with the page from a.trv
    // still open.
    for (TMenuItem* command : {Form1->N19, Form1->N2}) {
        Responder().boxes.clear();
        Responder().fileDialogs.clear();
        // Set red so the test can see the refusal put the close button's font back to black.
        Form1->SpeedButton9->Font()->SetColor(clRed);
        command->Click();
        ASSERT_EQ(Responder().boxes.size(), 1u);
        EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Необходимо закрыть существующую страницу."));
        EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("<TRV> ВНИМАНИЕ !!!"));
        EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONWARNING);
        EXPECT_FALSE(Form1->Timer2->Enabled());
        EXPECT_EQ(Form1->SpeedButton9->Font()->Color(), clBlack);
        // The refusal comes before any file dialog, and the open page's path and rows stay as they
        // were.
        EXPECT_TRUE(Responder().fileDialogs.empty());
        EXPECT_EQ(Form1->Label0->Caption(), QStringLiteral("C:\\TRV\\a.trv"));
        EXPECT_EQ(Form5->StringGrid1->RowCount(), 4);
    }
}

TEST_F(ProgramTest, OpenReadsThePageAndWritesItsWorkingCopy)
{
    WriteFile("C:\\TRV\\a.trv", PageBytes(2));
    Start();
    OpenPage("C:\\TRV\\a.trv");
    ASSERT_EQ(Responder().fileDialogs.size(), 1u);
    const FileDialogRequest& d = Responder().fileDialogs[0];
    EXPECT_FALSE(d.save);
    EXPECT_EQ(d.title, QStringLiteral("<TRV> Открыть страницу журнала..."));
    // The open dialog starts in the page folder.
    EXPECT_EQ(d.initialDir, QStringLiteral("C:\\TRV"));
    EXPECT_EQ(d.filter, QStringLiteral("Страницы журнала (*.trv)|*.trv|Страницы TRV в текстовом формате (*.txt) |*.txt"));

    EXPECT_TRUE(Form5->Visible());
    EXPECT_EQ(Form1->Caption(), QStringLiteral("Аппаратный журнал < TRV > ... Cтраница  C:\\TRV\\a.trv"));
    TStringGrid* grid = Form5->StringGrid1;
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(3, 2), QStringLiteral("RA2ЖЖ"));
    // An opened page gets its own column widths, such as 55 for column 4, where a new page has 50.
    EXPECT_EQ(grid->ColWidths(4), 55);
    EXPECT_EQ(grid->ColWidths(13), 350);
    EXPECT_TRUE(Responder().boxes.empty());
    // Opening writes the working copy with the same bytes as the file, which lets the close
    // compare the two.
    EXPECT_EQ(ReadFile("C:\\TempTRV"), PageBytes(2));   // byte for byte
}

TEST_F(ProgramTest, OpenWarnsOfAFileThatIsNotAPageAndReportsAnUnreadableOne)
{
    // The first cell "Текст" is not a record number, so the open warns but still shows the file.
    WriteFile("C:\\TRV\\odd.txt", PageBytes(1, QStringLiteral("Текст")));
    Start();
    OpenPage("C:\\TRV\\odd.txt");
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("<TRV> ПРЕДУПРЕЖДЕНИЕ !!!"));
    EXPECT_EQ(Responder().boxes[0].text,
              QStringLiteral("Возможно Вы открываете файл не являющийся документом созданным программой <TRV>!\r\n"
                             "Будьте внимательны, может быть не правильное отображение данных на странице.\r\n"
                             "В случае ошибки просто закройте страницу НЕ СОХРАНЯЯ !!! и снова выбирете нужный Вам файл."));
    // The warning carries no icon flag, unlike the refusal and error boxes.
    EXPECT_EQ(Responder().boxes[0].Icon(), 0);
    EXPECT_EQ(Form5->StringGrid1->Cells(0, 1), QStringLiteral("Текст"));   // shown as read
    Form5->Close();

    Responder().boxes.clear();
    // No file by this name exists: the open reports an error and leaves no page shown and the page
    // buttons off.
    OpenPage("C:\\TRV\\missing.trv");
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONERROR);
    EXPECT_FALSE(Form5->Visible());
    EXPECT_FALSE(Form1->SpeedButton9->Enabled());

    // With no answer queued, the dialog counts as cancelled.
    Form1->ToolButton1->Click();   // cancelled dialog: no page, buttons off again
    EXPECT_FALSE(Form5->Visible());
    EXPECT_FALSE(Form1->SpeedButton1->Enabled());
}

TEST_F(ProgramTest, APageOfAnotherRecordLengthIsWarnedOfAndNotWrittenOver)
{
    // An award page read from the test fixtures; its records are of another length than those of a
    // log page.
    const QByteArray awardPage = ReadBytes(QStringLiteral(TRV_FIXTURES "/award_page.rvd"));
    const struct {
        const char* name;
        const char* path;
        QByteArray bytes;
        std::function<void()> open;
    } routes[] = {
        {"log page opened as an award page", "C:\\TRV\\log.trv", PageBytes(2),
         [] {
             Responder().files.push_back(QStringLiteral("C:\\TRV\\log.trv"));
             // SpeedButton6 on the award window is that window's open command.
             Form9->SpeedButton6->Click();   // its times in the points column are then reported
         }},
        // Its first cell is "1" all the same: every record after it is a line off.
        {"award page opened as a log page", "C:\\TRV\\award.rvd", awardPage, [] { OpenPage("C:\\TRV\\award.rvd"); }},
    };
    // Both files are written before Start, so both routes find theirs.
    for (const auto& route : routes)
        WriteFile(route.path, route.bytes);
    Start();
    for (const auto& route : routes) {
        SCOPED_TRACE(route.name);
        Responder().boxes.clear();
        route.open();
        ASSERT_FALSE(Responder().boxes.empty());
        EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("<TRV> ПРЕДУПРЕЖДЕНИЕ !!!"));
        EXPECT_TRUE(Responder().boxes[0].text.startsWith(
            QStringLiteral("Возможно Вы открываете файл не являющийся документом созданным программой <TRV>!")));
        // Neither open writes back to the file it read.
        EXPECT_EQ(ReadFile(route.path), route.bytes);
    }
    // The award page is the one shown in the log page window, and its first cell reads "1".
    EXPECT_EQ(Form5->StringGrid1->Cells(0, 1), QStringLiteral("1"));
    // Closing the log page without saving leaves its file as it was.
    Responder().onModal[QStringLiteral("Form6")] = [](TForm&) { Form6->BitBtn2Click(); };
    Form1->SpeedButton9Click();
    EXPECT_FALSE(Form5->Visible());
    EXPECT_EQ(ReadFile(routes[1].path), awardPage);
}

TEST_F(ProgramTest, SaveAsksForANameOnlyForANeverSavedPage)
{
    Start();
    // N19 starts a new page, which has no file yet.
    Form1->N19Click();
    AddContact(QStringLiteral("UA1A"));

    // The answer for the save dialog that the first save is expected to show.
    Responder().files.push_back(QStringLiteral("C:\\TRV\\new.trv"));
    Form1->ToolButton2->Click();
    ASSERT_EQ(Responder().fileDialogs.size(), 1u);
    EXPECT_TRUE(Responder().fileDialogs[0].save);
    EXPECT_EQ(Responder().fileDialogs[0].title, QStringLiteral("<TRV> Сохранить страницу журнала..."));
    EXPECT_EQ(Responder().fileDialogs[0].filter,
              QStringLiteral("Страницы журнала (*.trv)|*.trv|Страницы  TRV в текстовом формате (*.txt) |*.txt"));
    EXPECT_EQ(Form1->Label0->Caption(), QStringLiteral("C:\\TRV\\new.trv"));
    EXPECT_EQ(Form1->Caption(), QStringLiteral("Аппаратный журнал < TRV > ... Cтраница  C:\\TRV\\new.trv"));
    // The saved file is the working copy byte for byte; 30 line breaks are two records at 15 each.
    EXPECT_EQ(ReadFile("C:\\TRV\\new.trv"), ReadFile("C:\\TempTRV"));
    EXPECT_EQ(ReadFile("C:\\TRV\\new.trv").count("\r\n"), 30);   // one record and the entry record
    // The progress gauge is back at zero once the save has ended.
    EXPECT_EQ(Form1->Gauge1->Position(), 0);

    AddContact(QStringLiteral("UA2B"));
    // N3 saves to the file the page now has, so no dialog is shown and the queue stays unused.
    Form1->N3->Click();   // the page has its file now: no second dialog
    EXPECT_EQ(Responder().fileDialogs.size(), 1u);
    EXPECT_EQ(ReadFile("C:\\TRV\\new.trv"), ReadFile("C:\\TempTRV"));

    Responder().files.push_back(QStringLiteral("C:\\TRV\\copy.trv"));
    // N16 is save as, which asks for a name even though the page has a file.
    Form1->N16->Click();   // save as always asks
    ASSERT_EQ(Responder().fileDialogs.size(), 2u);
    EXPECT_EQ(Responder().fileDialogs[1].title, QStringLiteral("<TRV> Сохранить страницу журнала как ..."));
    EXPECT_EQ(Form1->Label0->Caption(), QStringLiteral("C:\\TRV\\copy.trv"));
    EXPECT_EQ(ReadFile("C:\\TRV\\copy.trv"), ReadFile("C:\\TRV\\new.trv"));
}

TEST_F(ProgramTest, SavingWithoutARecordIsRefusedAndAFailedSaveKeepsTheOldFile)
{
    Start();
    // With no page open, the save is refused before any dialog: the Form2 notice and a beep.
    for (TControl* command : std::initializer_list<TControl*>{Form1->ToolButton2}) {
        command->Click();
        EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form2")), 1);
        EXPECT_EQ(sound->played, QList{platform::MemorySound::beepOf()});
        EXPECT_TRUE(Responder().fileDialogs.empty());
    }
    Responder().files.push_back(QStringLiteral("C:\\TRV\\x.trv"));
    // Save as shows its dialog and takes the queued name first, then the same notice refuses, so
    // no file is created.
    Form1->N16->Click();   // save as: refused after the dialog
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form2")), 2);
    EXPECT_FALSE(QFileInfo::exists(Host("C:\\TRV\\x.trv")));

    WriteFile("C:\\TRV\\a.trv", PageBytes(1));
    OpenPage("C:\\TRV\\a.trv");
    AddContact(QStringLiteral("UA9X"));
    Responder().boxes.clear();
    QFile::remove(Host("C:\\TRV\\a.trv"));
    // A folder where the file should be makes the write fail.
    QDir().mkpath(Host("C:\\TRV\\a.trv"));   // a folder where the file should be: the write fails
    Form1->ToolButton2->Click();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONERROR);
    EXPECT_TRUE(QFileInfo(Host("C:\\TRV\\a.trv")).isDir());
    // After the error the page and its rows are still there.
    EXPECT_EQ(Form5->StringGrid1->RowCount(), 4);   // the page stays
}

// A save that fails leaves the page where it was: the caption and the page path name the chosen
// file only once it is written.
TEST_F(ProgramTest, AFailedSaveNamesNoFileInTheCaption)
{
    const QString newPage = QStringLiteral("Аппаратный журнал < TRV > ... Hовая страница...");
    struct Case {
        const char* name;
        std::function<void()> save;
    };
    const Case cases[] = {
        {"save", [] { Form1->ToolButton2->Click(); }},
        {"save as", [] { Form1->N16->Click(); }},
        {"the close prompt", [] {
             // At the close prompt the save button is chosen, which leads to the save dialog and
             // the failing write.
             Responder().onModal["Form6"] = [](TForm&) { Form6->BitBtn1Click(); };
             Form1->SpeedButton9->Click();
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        Start();
        Form1->N19Click();
        AddContact(QStringLiteral("UA1A"));
        // Writes to this path fail, and the error box gives "No space left on device".
        FailWritesOf({"C:\\TRV\\page1.trv"});
        Responder().files.push_back(QStringLiteral("C:\\TRV\\page1.trv"));
        c.save();
        ASSERT_EQ(Responder().boxes.size(), 1u) << c.name;
        // Each route reports the failed write once, naming the chosen path.
        EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("C:\\TRV\\page1.trv: No space left on device.")) << c.name;
        EXPECT_EQ(Form1->Caption(), newPage) << c.name;
        EXPECT_EQ(Form1->Label0->Caption(), QStringLiteral("C:\\TempTRV")) << c.name;
        // The page is still open and is still named as a new page, as the caption and label above
        // show.
        EXPECT_TRUE(Form1->PageOpen()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(Host("C:\\TRV\\page1.trv"))) << c.name;
        TearDown();
    }
    SetUp();
}

TEST_F(ProgramTest, ClosingAPageComparesItsWorkingCopyWithItsFile)
{
    struct Case {
        const char* name;
        bool neverSaved;
        bool addContact;
        bool deleteFile;
        // A case with no choice sets no handler, so the prompt ends as if closed by its close box,
        // and the page stays.
        const char* choice;   // "save", "drop" or nullptr for the close box
        int prompts;
        bool stillOpen;
        bool copyFails = false;   // the working copy cannot be written from after the open on
    };
    // A prompt is expected whenever the page may differ from its file. That covers added contacts,
    // a file deleted after the open, a page never saved, and a contact added after the working
    // copy could no longer be written.
    const Case cases[] = {
        {"unchanged", false, false, false, nullptr, 0, false},
        {"changed, dropped", false, true, false, "drop", 1, false},
        {"changed, close box keeps it", false, true, false, nullptr, 1, true},
        {"file gone", false, false, true, "drop", 1, false},
        {"never saved, close box keeps it", true, true, false, nullptr, 1, true},
        {"never saved, saved from the prompt", true, true, false, "save", 1, false},
        // The copy written at the open equals the file; the contact since is only in the grid.
        {"changed, working copy cannot be written", false, true, false, nullptr, 1, true, true},
    };
    for (const Case& c : cases) {
        SetUp();
        WriteFile("C:\\TRV\\a.trv", PageBytes(2));
        Start();
        if (c.neverSaved)
            Form1->N19Click();
        else
            OpenPage("C:\\TRV\\a.trv");
        // Writes are made to fail only after the open, so the working copy from the open still
        // matches the file.
        if (c.copyFails)
            FailWritesOf({"C:\\TempTRV"});
        if (c.addContact)
            AddContact(QStringLiteral("R7AB"));
        if (c.deleteFile)
            QFile::remove(Host("C:\\TRV\\a.trv"));
        // The working copy as it stands before the close; the "save" case expects saved.trv to
        // hold these bytes.
        const QByteArray page = ReadFile("C:\\TempTRV");
        if (c.choice && QByteArray(c.choice) == "save") {
            // The name for the save dialog that saving a never-saved page from the prompt leads
            // to.
            Responder().files.push_back(QStringLiteral("C:\\TRV\\saved.trv"));
            Responder().onModal["Form6"] = [](TForm&) { Form6->BitBtn1Click(); };
        } else if (c.choice) {
            Responder().onModal["Form6"] = [](TForm&) { Form6->BitBtn2Click(); };
        }

        // SpeedButton9 is the close command.
        Form1->SpeedButton9->Click();
        EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form6")), c.prompts) << c.name;
        EXPECT_EQ(Form5->Visible(), c.stillOpen) << c.name;
        EXPECT_EQ(Form1->PageOpen(), c.stillOpen) << c.name;
        if (c.stillOpen) {
            // A page that stays open keeps the added contact in its callsign column.
            EXPECT_TRUE(Form5->StringGrid1->Cols(3).contains(QStringLiteral("R7AB"))) << c.name;
        }
        if (c.choice && QByteArray(c.choice) == "save") {
            EXPECT_EQ(ReadFile("C:\\TRV\\saved.trv"), page) << c.name;
            EXPECT_EQ(Form1->Caption(), QStringLiteral("Аппаратный журнал - TRV -  ")) << c.name;
        }
        if (!c.deleteFile) {
            // No case writes to the opened file; dropping or keeping the page leaves it as
            // PageBytes(2).
            EXPECT_EQ(ReadFile("C:\\TRV\\a.trv"), PageBytes(2)) << c.name;   // never touched
        }
        if (!c.stillOpen) {
            // Every closed page leaves the label on the working copy path.
            EXPECT_EQ(Form1->Label0->Caption(), QStringLiteral("C:\\TempTRV")) << c.name;
        }
        TearDown();
    }
    SetUp();
}

TEST_F(ProgramTest, ClosingAPageOfOneLongLineComparesItToTheLastByte)
{
    // One contact whose remark is a line of 3 MB; the edits keep the file's size, so only the
    // bytes can tell the working copy from the file.
    std::vector<QStringList> rows(2, QStringList(14, QString()));
    rows[0][0] = QStringLiteral("1");
    rows[0][3] = QStringLiteral("RA1ЖЖ");
    // A remark of 3 * 1024 * 1024 characters makes the record far longer than a single read block.
    rows[0][13] = QString(3 * 1024 * 1024, QChar(u'ж'));
    const QByteArray page = PageFileBytes(rows, 14);
    // A changedCol of -1 leaves the page as read.
    struct Case { const char* name; int changedCol; int prompts; };   // its last character changed
    const Case cases[] = {
        {"unchanged", -1, 0},
        {"the callsign, in the first block", 3, 1},
        {"the remark, in the last block", 13, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        WriteFile("C:\\TRV\\long.trv", page);
        Start();
        OpenPage("C:\\TRV\\long.trv");
        // Three rows: the header, the one contact and the entry row.
        ASSERT_EQ(Form5->StringGrid1->RowCount(), 3) << c.name;
        if (c.changedCol >= 0) {
            QString text = Form5->StringGrid1->Cells(c.changedCol, 1);
            // The last character is swapped for another single letter, so the byte length stays
            // the same and only the content comparison can find the change.
            text.back() = QChar(u'Ю');
            Form5->StringGrid1->SetCell(c.changedCol, 1, text);
        }
        // "Do not save", so the prompt count alone shows whether a difference was found and the
        // file is never written.
        Responder().onModal["Form6"] = [](TForm&) { Form6->BitBtn2Click(); };
        Form1->SpeedButton9->Click();
        EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form6")), c.prompts) << c.name;
        EXPECT_FALSE(Form1->PageOpen()) << c.name;
        EXPECT_EQ(ReadFile("C:\\TRV\\long.trv"), page) << c.name;
        TearDown();
    }
    SetUp();
}

TEST_F(ProgramTest, ClosingAViewOnlySheetSaysTheViewIsOver)
{
    Start();
    Form1->N19Click();
    TStringGrid* grid = Form5->StringGrid1;
    // A grid of 5 columns and 4 rows does not have the log page's 14 columns; with a file path in
    // the label, the close treats it as a sheet only for viewing.
    grid->SetColCount(5);
    grid->SetRowCount(4);
    Form1->Label0->SetCaption(QStringLiteral("C:\\TRV\\sheet.trv"));
    Form1->SpeedButton9Click();   // the prompt is dismissed, but a view has nothing to lose
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form6")), 1);
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Просмотр закончен - Страница будет закрыта."));
    EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("<TRV> ВНИМАНИЕ!!!"));
    EXPECT_FALSE(Form5->Visible());
}

TEST_F(ProgramTest, SavePromptBlinksAndTheEmptyPageNoticeClosesIt)
{
    Start();
    Form6->Show();
    // The prompt's question, shown in bold, and its blink timer starts on showing.
    EXPECT_EQ(Form6->Label1->Caption(), QStringLiteral("Сохранить сделанные Вами изменения\n\r                на странице журнала?"));
    EXPECT_TRUE(Form6->Label1->Font()->Style() & fsBold);
    EXPECT_TRUE(Form6->Timer1->Enabled());
    // Each tick switches the label between red and black, starting with red.
    Form6->Timer1Timer();
    EXPECT_EQ(Form6->Label1->Font()->Color(), clRed);
    Form6->Timer1Timer();
    EXPECT_EQ(Form6->Label1->Font()->Color(), clBlack);
    // Closing the prompt stops the blink.
    Form6->Close();
    EXPECT_FALSE(Form6->Timer1->Enabled());

    // No page: the prompt's save is refused by the notice, whose OK closes both.
    Responder().files.push_back(QStringLiteral("C:\\TRV\\x.trv"));
    // The prompt's save button is pressed, and with no page open the Form2 notice refuses the
    // save.
    Responder().onModal["Form6"] = [](TForm&) { Form6->BitBtn1Click(); };
    Responder().onModal["Form2"] = [](TForm&) { Form2->Button1Click(); };
    // The notice's OK closes the notice and the prompt, and the prompt returns mrCancel.
    EXPECT_EQ(Form6->ShowModal(), mrCancel);
    EXPECT_EQ(Responder().modalForms, (std::vector<QString>{"Form6", "Form2"}));
    EXPECT_FALSE(Form6->Visible());
    // The queued name is never written, because the save was refused.
    EXPECT_FALSE(QFileInfo::exists(Host("C:\\TRV\\x.trv")));
}

TEST_F(ProgramTest, PageInformationCountsTheRecords)
{
    WriteFile("C:\\TRV\\a.trv", PageBytes(3));
    Start();
    Form11->Show();
    // The information window is placed at left 100.
    EXPECT_EQ(Form11->Left(), 100);
    EXPECT_EQ(Form11->Label1->Caption(), QStringLiteral("Аппаратный журнал - TRV -  "));
    // With no page the window is 30 pixels wider than its caption label, and the counts read "no
    // data".
    EXPECT_EQ(Form11->ClientWidth(), Form11->Label1->Width() + 30);
    EXPECT_EQ(Form11->Label2->Caption(), QStringLiteral("Количество записей на странице - Нет данных"));
    EXPECT_EQ(Form11->Label4->Caption(), QStringLiteral("Последняя запись сделана в - Нет данных"));
    Form11->Close();

    OpenPage("C:\\TRV\\a.trv");
    Form11->Show();
    EXPECT_EQ(Form11->Label1->Caption(), Form1->Caption());
    // With a page open the margin is 170 pixels.
    EXPECT_EQ(Form11->ClientWidth(), Form11->Label1->Width() + 170);
    // Three records are counted; the entry row is not one of them.
    EXPECT_EQ(Form11->Label2->Caption(), QStringLiteral("Количество записей на странице -  3"));
    // The first and last records give their PC time and date: "10:01:00" on 01.01.2026 and
    // "10:03:00" on 03.01.2026.
    EXPECT_EQ(Form11->Label3->Caption(), QStringLiteral("Первая запись сделана в -  10:01:00 (Время ПК) - 01.01.2026"));
    EXPECT_EQ(Form11->Label4->Caption(), QStringLiteral("Последняя запись сделана в - 10:03:00 (Время ПК) - 03.01.2026"));
}

TEST_F(ProgramTest, TheTitleBarCloseOfAPageOffersToSaveIt)
{
    Start();
    Form1->ToolButton3->Click();
    AddContact(QStringLiteral("UA9XYZ"));
    // The page window's top-level widget; closing it acts like the title bar close.
    QWidget* window = Form5->Widget()->window();

    // No handler is set for Form6, so the prompt ends as if closed by its close box.
    window->close();   // the prompt dismissed by its close box: the page stays
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form6")), 1);
    EXPECT_TRUE(Form5->Visible());
    EXPECT_EQ(Form5->StringGrid1->Cells(3, 1), QStringLiteral("UA9XYZ"));

    Responder().onModal[QStringLiteral("Form6")] = [](TForm&) { Form6->BitBtn2Click(); };
    window->close();   // "Не сохранять" closes it
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form6")), 2);
    EXPECT_FALSE(Form5->Visible());
    // After "do not save" the grid is back to the header and an empty entry row.
    EXPECT_EQ(Form5->StringGrid1->RowCount(), 2);

    Form1->ToolButton3->Click();
    // A new page with no contacts is closed without the prompt, so the prompt count stays at 2.
    window->close();   // an empty new page closes without a question
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form6")), 2);
    EXPECT_FALSE(Form5->Visible());
}

// Text typed into a cell and not yet confirmed with Enter is what the operator sees on the page:
// a save writes it, and closing the page by its title bar does not drop it unasked.
TEST_F(ProgramTest, TheCellBeingEditedIsPartOfThePageThatIsWrittenOrClosed)
{
    // Types into the remark of record 1 without confirming it.
    const auto typeRemark = [](const QString& text) {
        TStringGrid* grid = Form5->StringGrid1;
        // Editing is switched on only when it is off, because SpeedButton5Click may also switch it
        // off.
        if (!(grid->Options() & goEditing))
            Form1->SpeedButton5Click();   // editing on
        // Selects the remark cell of record 1 and opens its editor, as typing there would.
        grid->SetSelection({13, 1, 13, 1});
        grid->SetEditorMode(true);
        auto* editor = grid->Widget()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // The text goes into the editor only; the grid cell itself is not set.
        editor->setText(text);
    };
    WriteFile("C:\\TRV\\a.trv", PageBytes(2));
    Start();
    OpenPage("C:\\TRV\\a.trv");

    typeRemark(QStringLiteral("проверка"));
    Form1->ToolButton2Click();   // save
    // The page file is written in code page 1251, so the typed text is looked for in that
    // encoding.
    EXPECT_TRUE(ReadFile("C:\\TRV\\a.trv").contains(platform::toCp1251(QStringLiteral("проверка"))));

    typeRemark(QStringLiteral("ещё"));
    // The title bar close with text still in the editor counts as a change, so the prompt is
    // shown.
    Form5->Widget()->window()->close();   // the prompt dismissed by its close box: the page stays
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form6")), 1);
    EXPECT_TRUE(Form5->Visible());
    EXPECT_EQ(Form5->StringGrid1->Cells(13, 1), QStringLiteral("ещё"));
}
