/*
 * Drives the program through its exit with the ProgramTest fixture. Closing the main window writes
 * the 83-line settings store as RTF, turns caps lock off, asks listed helper windows to close,
 * removes the working copy and the print file, and copies the data folder when the backup option
 * is on. When a shown log page differs from its page file, or has no page file, the exit asks once
 * through Form6 whether to save it. The tests check that a dismissed prompt or a failed save keeps
 * the program running and the contacts on the page, and that each write failure is reported only
 * once. The last pair runs this test binary again under unshare, in a private mount namespace, on
 * a real tmpfs that is made read-only or full.
 */
#include "app/programfixture.h"
#include "windows/aids/tform35.h"
#include "windows/daynightmap/tform34.h"
#include "windows/logpage/tform5.h"
#include "windows/logpage/tform6.h"
#include "windows/main/tform1.h"

#include "logpage/pagelayout.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Puts a page of `contacts` records (plus the empty entry row) into the log page grid.
void FillPage(int contacts, const QString& callsignPrefix = QStringLiteral("UA"))
{
    // Row 0 is the header, so n contacts plus the entry row take n+2 rows. Column 0 gets the
    // number and column 3 the callsign, so FillPage(2) gives UA1 and UA2 in rows 1 and 2 and a
    // blank row 3.
    TStringGrid* grid = Form5->StringGrid1;
    grid->SetRowCount(contacts + 2);
    for (int r = 1; r <= contacts; ++r) {
        grid->SetCell(0, r, QString::number(r));
        grid->SetCell(3, r, callsignPrefix + QString::number(r));
    }
}

// The page as a page file holds it.
QByteArray PageFileBytes()
{
    const TStringGrid* grid = Form5->StringGrid1;
    // Starts at row 1, past the header, so the result compares directly with the bytes of a page
    // file written from the same grid.
    return EncodeGridRows(*grid, 1, grid->RowCount() - 1);
}

int BoxesStartingWith(const QString& text)
{
    const auto& boxes = Responder().boxes;
    // Matches only the start of each box text, so a check does not depend on anything the text
    // says after that start.
    return int(std::count_if(boxes.begin(), boxes.end(), [&](const MessageBoxRequest& b) { return b.text.startsWith(text); }));
}

} // namespace

TEST_F(ProgramTest, ExitSavesTheStoreWithTheExitLinesAndCleansUp)
{
    Start();
    // Both files exist before the exit, so their absence at the end shows the exit removed them.
    WriteFile("C:\\TempTRV", "stale");
    WriteFile("C:\\TmpPrint.txt", "print");
    keyboard->caps = true;
    // An open helper window the exit should ask to close; each request is recorded in
    // closeRequests.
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
    // Restart reads the store that Close wrote, so the two clicked items coming back checked shows
    // the round trip. N87 staying unchecked shows that an item not clicked is not switched on.
    Restart();
    EXPECT_TRUE(Form1->N45->Checked());
    EXPECT_TRUE(Form1->N88->Checked());
    EXPECT_FALSE(Form1->N87->Checked());
    EXPECT_EQ(Form1->Settings().count(), 83);
}

TEST_F(ProgramTest, ExitWithRememberedPositionsWritesTheThreeRectangles)
{
    Start();
    // These bounds are set before the option is turned on. Switching it on with N93 stores the
    // current bounds at once, with Top first.
    Form5->SetBounds(10, 20, 300, 200);
    Form1->N93->Click();
    EXPECT_EQ(Form1->Settings().line(SettingsLine::RememberWindowPositions), QStringLiteral("1"));
    EXPECT_EQ(Form1->Settings().line(SettingsLine::LogPageWindow), QStringLiteral("20"));   // Top first
    // The bounds change after the option is on, so the exit must write these new values, not the
    // ones stored when the option was switched on.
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
    // The handler runs when Form6 is shown modally and answers with BitBtn2. No file is queued for
    // a save dialog, yet the program still ends.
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
    // The main window is shown first, so a program that stays is seen as Form1 still visible.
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
        // SetUp and TearDown are called by hand, so each case starts from a fresh fixture. The
        // SetUp after the loop leaves the fixture ready for the TearDown the framework runs
        // itself.
        SetUp();
        Start();
        FillPage(2);
        QString error;
        // The file is written from the grid and named in Label0, so it becomes the saved page that
        // the exit compares with the grid.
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
    // There is a leftover working copy and a named page, but Form5 is never shown, so the exit has
    // no page to compare and must not prompt.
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
        if (c.copied) {
            EXPECT_TRUE(QFileInfo::exists(Host("D:\\TRV\\Nastroiki.trvN"))) << c.name;
        }
        if (c.notice) {
            ASSERT_EQ(Responder().boxes.size(), 1u) << c.name;
            EXPECT_EQ(Responder().boxes[0].text, QString::fromUtf8(c.notice));
            // A target inside C:\TRV is refused with a notice, and no folder is created there.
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
    // The box must be an error box with the program's title as its caption.
    EXPECT_EQ(box.Icon(), MB_ICONERROR);
    EXPECT_EQ(box.text, QStringLiteral("Не удается создать файл \"C:\\TRV\\Nastroiki.trvN\". На месте файла находится папка."));
    // The text names the file by its program path, never by the host folder that trvRoot gives.
    EXPECT_FALSE(box.text.contains(platform::trvRoot())) << box.text.toStdString();
}

// A saved page of 19 contacts gets a 20th while the working copy cannot be written (a full or
// read-only disk): there is no working copy to compare, and that is a difference, not an equality.
TEST_F(ProgramTest, ExitOffersToSaveAPageWhoseWorkingCopyCannotBeWritten)
{
    struct Case { const char* name; bool saveFails; bool promptClosed; };
    const Case cases[] = {
        {"saved from the prompt", false, false},
        {"the save fails too", true, false},
        {"prompt closed by its close box", false, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Start();
        FillPage(19);
        QString error;
        ASSERT_TRUE(WritePageFile(*Form5->StringGrid1, Host("C:\\TRV\\page.trv"), &error));
        // The bytes of the nineteen-contact page are kept, to show later whether the file was
        // overwritten.
        const QByteArray nineteen = ReadFile("C:\\TRV\\page.trv");
        Form1->Label0->SetCaption(QStringLiteral("C:\\TRV\\page.trv"));
        Form5->Show();
        // FailWritesOf makes writes of the listed program paths fail for lack of space. The
        // working copy fails in every case, and the page file fails only when the save is meant to
        // fail too.
        if (c.saveFails)
            FailWritesOf({"C:\\TempTRV", "C:\\TRV\\page.trv"});
        else
            FailWritesOf({"C:\\TempTRV"});
        FillPage(20);
        Form1->Button1Click();   // as after the add
        const QByteArray twenty = PageFileBytes();
        if (!c.promptClosed) {
            // The queued file answers the save dialog with the page file. In the third case
            // neither the file nor the handler is set, so the prompt closes unanswered.
            Responder().files.push_back(QStringLiteral("C:\\TRV\\page.trv"));
            Responder().onModal[QStringLiteral("Form6")] = [](TForm&) { Form6->BitBtn1Click(); };
        }

        Form1->Show();
        Form1->Close();

        EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form6")), 1) << c.name;
        // The program ends only when the save from the prompt succeeds. When the save fails,
        // page.trv keeps its nineteen-contact bytes while the grid still holds twenty.
        const bool ends = !c.saveFails && !c.promptClosed;
        EXPECT_EQ(app->Terminated(), ends) << c.name;
        EXPECT_EQ(Form5->Visible(), !ends) << c.name;
        EXPECT_EQ(ReadFile("C:\\TRV\\page.trv"), ends ? twenty : nineteen) << c.name;
        if (!ends) {
            EXPECT_EQ(PageFileBytes(), twenty) << c.name;   // the contacts are still on the page
        }
        // The working copy fails both at the add and at the exit, yet one box reports it.
        EXPECT_EQ(BoxesStartingWith(QStringLiteral("C:\\TempTRV: No space left on device")), 1) << c.name;
        EXPECT_EQ(BoxesStartingWith(QStringLiteral("C:\\TRV\\page.trv: No space left on device")), c.saveFails ? 1 : 0) << c.name;
        TearDown();
    }
    SetUp();
}

namespace {

// The child run of the real-store test learns its case and its mount point from these.
const char kRealStoreCase[] = "TRV_REAL_STORE_CASE";   // "read-only" or "full"
const char kRealStoreDir[] = "TRV_REAL_STORE_DIR";
// RealStoreChild prints this prefix when the tmpfs mount is refused, and the parent test skips
// when it finds the prefix in the output.
const char kMountRefused[] = "real store: no mount: ";

// Writes a filler file until the file system of `folder` has no room left.
void FillUp(const QString& folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // The file is filled with 64 KiB chunks first and single bytes after, so not even one free
    // byte is left. Each loop stops at the first short or failed write, and Unbuffered sends each
    // write straight to the file.
    for (const QByteArray& chunk : {QByteArray(64 * 1024, 'x'), QByteArray(1, 'x')})
        while (filler.write(chunk) == chunk.size()) {
        }
}

} // namespace

// Run by the test below, in a mount namespace of its own: the drive root is a small file system,
// made read-only or full once a page of 19 contacts is saved on it.
TEST_F(ProgramTest, RealStoreChild)
{
    const QString which = qEnvironmentVariable(kRealStoreCase);
    // Without the variable this is an ordinary run and not a child, so the test skips.
    if (which.isEmpty())
        GTEST_SKIP() << "runs only as the child of ProgramTest.NoContactIsLostOnARealReadOnlyOrFullStore";
    const QByteArray root = qgetenv(kRealStoreDir);
    // Mounts a 512 KiB tmpfs on the temporary folder. The child's own mount namespace keeps this
    // mount out of the parent's view.
    if (::mount("tmpfs", root.constData(), "tmpfs", 0, "size=512k") != 0) {
        std::printf("\n%s%s\n", kMountRefused, std::strerror(errno));
        GTEST_SKIP() << "no tmpfs mount here";
    }
    // TRV_ROOT points the program's drive paths at the mount, so C:\TRV lives on the tmpfs.
    qputenv("TRV_ROOT", root);
    QDir().mkpath(Host("C:\\TRV"));
    Start();
    FillPage(19);
    QString error;
    ASSERT_TRUE(WritePageFile(*Form5->StringGrid1, Host("C:\\TRV\\page.trv"), &error)) << error.toStdString();
    const QByteArray nineteen = ReadFile("C:\\TRV\\page.trv");
    Form5->EmptyPage();
    if (which == QLatin1String("read-only")) {
        // A read-only bind needs two steps: bind the root onto itself, then remount that bind with
        // MS_RDONLY.
        ASSERT_EQ(::mount(root.constData(), root.constData(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
        ASSERT_EQ(::mount(nullptr, root.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
    } else {
        FillUp(QString::fromLocal8Bit(root));
    }

    Responder().files.push_back(QStringLiteral("C:\\TRV\\page.trv"));
    // N2Click opens a page, and the queued file answers its dialog; 19 contacts give 21 rows.
    Form1->N2Click();
    TStringGrid* grid = Form5->StringGrid1;
    ASSERT_EQ(grid->RowCount(), 21);
    Form1->ComboBox4->SetText(QStringLiteral("RA3QQ"));
    // Typing a callsign, then pressing and releasing SpeedButton1, adds a contact, which is one
    // more row.
    Form1->SpeedButton1MouseDown();
    Form1->SpeedButton1MouseUp();
    ASSERT_EQ(grid->RowCount(), 22);
    const QByteArray twenty = PageFileBytes();
    // The working copy could not be created on this store.
    EXPECT_FALSE(QFileInfo::exists(Host("C:\\TempTRV")));

    // Saving over the page file fails on this store as well: said, and the program stays.
    Responder().files.push_back(QStringLiteral("C:\\TRV\\page.trv"));
    // BitBtn1 chooses to save, and the queued file sends the save onto the same unwritable page
    // file.
    Responder().onModal[QStringLiteral("Form6")] = [](TForm&) { Form6->BitBtn1Click(); };
    Form1->Show();
    Form1->Close();
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form6")), 1);
    EXPECT_FALSE(app->Terminated());
    EXPECT_EQ(PageFileBytes(), twenty);
    EXPECT_EQ(ReadFile("C:\\TRV\\page.trv"), nineteen);
    EXPECT_EQ(BoxesStartingWith(QStringLiteral("Не удается создать файл \"C:\\TRV\\page.trv\".")), 1);

    // Saved somewhere writable, the program ends.
    QTemporaryDir elsewhere;
    const QString saved = elsewhere.filePath(QStringLiteral("page.trv"));
    // A second Close, with the save dialog answered by a path on a writable temporary folder.
    Responder().files.push_back(saved);
    Form1->Close();
    EXPECT_TRUE(app->Terminated());
    EXPECT_EQ(ReadBytes(saved), twenty);
    EXPECT_EQ(ReadFile("C:\\TRV\\page.trv"), nineteen);
    // The working copy failed at the open, the add and both exits: one box said it.
    EXPECT_EQ(BoxesStartingWith(QStringLiteral("Не удается создать файл \"C:\\TempTRV\".")), 1);
}

TEST_F(ProgramTest, NoContactIsLostOnARealReadOnlyOrFullStore)
{
    // Each case runs in its own child. unshare --mount with private propagation keeps the child's
    // mounts away from this process and the host, and the filter runs only RealStoreChild there.
    for (const char* which : {"read-only", "full"}) {
        QTemporaryDir mountPoint;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kRealStoreCase), QString::fromLatin1(which));
        env.insert(QString::fromLatin1(kRealStoreDir), mountPoint.path());
        child.setProcessEnvironment(env);
        child.start(QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                                                QCoreApplication::applicationFilePath(),
                                                QStringLiteral("--gtest_filter=ProgramTest.RealStoreChild")});
        // If unshare cannot be started, the whole test skips, both cases included.
        if (!child.waitForStarted(10000))
            GTEST_SKIP() << "unshare could not be started (" << child.errorString().toStdString()
                         << "): the cases on a real read-only and full store did not run";
        ASSERT_TRUE(child.waitForFinished(180000)) << which;
        const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
        // "unshare failed" is the text unshare prints when it cannot create the namespace;
        // kMountRefused is the child's own prefix. Either one means this machine cannot run the
        // case.
        if (output.contains("unshare failed") || output.contains(kMountRefused))
            GTEST_SKIP() << "this machine does not permit a private mount namespace with a tmpfs in it, so the cases "
                            "on a real read-only and full store did not run:\n"
                         << output.toStdString();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << which;
        EXPECT_EQ(child.exitCode(), 0) << which << "\n" << output.toStdString();
        // A child that skipped would still exit with 0, so only the PASSED line shows the case
        // really ran.
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << which << "\n" << output.toStdString();
    }
}
