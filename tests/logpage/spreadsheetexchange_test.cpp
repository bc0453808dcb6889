/*
 * Drives the program's page export and import end to end through the ProgramTest fixture, clicking
 * Form1's Excel1 (export) and Excel2 (import) items. Responder scripts the modal windows and file
 * dialogs and records each message box, and sound records the tones played. An export writes the
 * page window's grid (Form5->StringGrid1) as xls into C:\TRV. An import fills that same grid, and
 * enables the page buttons only for a 14-column sheet. Tests that loop over several inputs call
 * TearDown and SetUp each time, so boxes, windows and the sandbox don't carry over from one case
 * to the next.
 */
#include "doubles/memorysound.h"
#include "doubles/memoryspreadsheetreader.h"

#include "app/programfixture.h"
#include "logpage/pagefill.h"
#include "windows/logpage/tform20.h"
#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"

#include "logpage/gridrows.h"
#include "logpage/pagelayout.h"
#include "logpage/spreadsheetwriter.h"
#include "platform/spreadsheetreader.h"

namespace {

// The only sound expected when export is asked for with no page open.
const auto kBeep = platform::MemorySound::beepOf();

// Exports the open page under `name` through the export window.
void Export(const QString& name)
{
    // The handler must be in place before Excel1 is clicked, because the click is what shows
    // Form20.
    Responder().onModal[QStringLiteral("Form20")] = [name](TForm&) {
        Form20->Edit1->SetText(name);
        Form20->Button1->Click();
    };
    Form1->Excel1->Click();
}

// Queues the path as the answer to the next file dialog, then clicks the import item so that
// dialog takes it.
void Import(const char* path)
{
    Responder().files.push_back(QString::fromUtf8(path));
    Form1->Excel2->Click();
}

// A log page sheet: the headers, `records` rows, the empty entry row; 14 columns.
std::unique_ptr<TStringGrid> PageSheet(int records)
{
    auto grid = std::make_unique<TStringGrid>(nullptr);
    grid->SetColCount(14);
    // One header row, `records` rows and the entry row, so PageSheet(2) has 4 rows; each record
    // fills only its first 4 cells.
    grid->SetRowCount(records + 2);
    grid->SetRows(0, LogPageHeaders());
    for (int r = 1; r <= records; ++r)
        grid->SetRows(r, {QString::number(r), QStringLiteral("7"), QStringLiteral("CW"), QStringLiteral("RЖ%1").arg(r)});
    return grid;
}

} // namespace

TEST_F(ProgramTest, ExportWindowSavesThePageUnderItsName)
{
    Start();
    // Without a page, export beeps and shows Form2 rather than the export window.
    Form1->Excel1->Click();   // no page
    EXPECT_EQ(sound->played, QList<platform::MemorySound::Played>{kBeep});
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form2")), 1);
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form20")), 0);

    Form1->N19Click();
    FillPage(3);
    // The old file is 9000 bytes, more than the export, so the byte comparison at the end fails if
    // any of its tail survives.
    WriteFile("C:\\TRV\\ОТЧЕТ.xls", QByteArray(9000, 'z'));   // replaced whole
    Responder().onModal[QStringLiteral("Form20")] = [](TForm&) {
        EXPECT_EQ(Form20->Caption(), QStringLiteral("Экспорт страницы журнала"));
        EXPECT_EQ(Form20->Edit1->Text(), QStringLiteral("ОТЧЕТ"));
        // An empty name is refused: the edit falls back to the default name, a plain box explains
        // this (boxes[0]), and the window stays open with mrNone.
        Form20->Edit1->SetText(QString());
        Form20->Button1->Click();
        EXPECT_EQ(Form20->Edit1->Text(), QStringLiteral("ОТЧЕТ"));
        EXPECT_EQ(Form20->ModalResult(), mrNone);
        Form20->Button1MouseMove();
        EXPECT_EQ(Form20->Button1->Hint(), QStringLiteral("Сохранение страницы по указанному пути C:\\TRV\\ОТЧЕТ"));
        // The second click with the default name closes the window with mrCancel, yet the page is
        // still saved, as boxes[1] and the file show.
        Form20->Button1->Click();
        EXPECT_EQ(Form20->ModalResult(), mrCancel);
    };
    Form1->Excel1->Click();
    ASSERT_EQ(Responder().boxes.size(), 2u);
    EXPECT_TRUE(Responder().boxes[0].plain);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Необходимо задать имя сохраняемой страницы.\r\nПо умолчанию сохраняется под именем  - ОТЧЕТ"));
    EXPECT_EQ(Responder().boxes[1].text, QStringLiteral("Cтраница журнала ОТЧЕТ - в формате Excel сохранена."));
    // The file equals exactly what the encoder makes from the page grid.
    EXPECT_EQ(ReadFile("C:\\TRV\\ОТЧЕТ.xls"), EncodeGridAsXls(*Form5->StringGrid1));
}

TEST_F(ProgramTest, ExportRefusesANameThatLeavesTheDataFolder)
{
    Start();
    Form1->N19Click();
    FillPage(1);
    Responder().onModal[QStringLiteral("Form20")] = [](TForm&) {
        Form20->Edit1->SetText(QStringLiteral("..\\Nastroiki"));
        Form20->Button1->Click();
        // A name with "..\" is refused before anything is written, so the file one folder above
        // C:\TRV must not exist.
        EXPECT_EQ(Form20->ModalResult(), mrNone);   // the window stays for another name
    };
    Form1->Excel1->Click();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_TRUE(Responder().boxes[0].text.startsWith(QStringLiteral("Имя страницы не может содержать")));
    EXPECT_FALSE(QFileInfo::exists(Host("C:\\Nastroiki.xls")));
}

TEST_F(ProgramTest, AnExportedPageImportsAsTheSamePage)
{
    Start();
    Form1->N19Click();
    FillPage(3);
    const QStringList headers = LogPageHeaders();
    std::vector<QStringList> page;
    // Every row is snapshotted, the empty entry row included, so the re-imported grid can be
    // compared row by row.
    for (int r = 0; r < Form5->StringGrid1->RowCount(); ++r)
        page.push_back(Form5->StringGrid1->Rows(r));
    Export(QStringLiteral("page"));
    // The page is closed and the recorders cleared, so only the import's dialog, box and tone are
    // counted.
    Form5->Close();
    Responder().Clear();
    sound->played.clear();

    Import("C:\\TRV\\page.xls");
    ASSERT_EQ(Responder().fileDialogs.size(), 1u);
    EXPECT_EQ(Responder().fileDialogs[0].title, QStringLiteral("<TRV> Импорт страницы журнала..."));
    EXPECT_EQ(Responder().fileDialogs[0].filter, QStringLiteral("Страницы в формате Excel |*.xls"));
    EXPECT_EQ(Responder().fileDialogs[0].initialDir, QStringLiteral("C:\\TRV"));
    TStringGrid* grid = Form5->StringGrid1;
    ASSERT_EQ(grid->RowCount(), int(page.size()));
    for (int r = 0; r < grid->RowCount(); ++r)
        EXPECT_EQ(grid->Rows(r), page[size_t(r)]) << r;
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Импорт страницы >> C:\\TRV\\page.xls завершен."));
    // The widths belong to columns 1 to 13 (widths[c - 1]); column 0 is not checked.
    const int widths[] = {45, 50, 100, 50, 50, 100, 150, 80, 70, 70, 70, 80, 350};
    for (int c = 1; c < 14; ++c)
        EXPECT_EQ(grid->ColWidths(c), widths[c - 1]) << c;
    // A finished import plays exactly one tone of 1500 and 50.
    EXPECT_EQ(sound->played, QList<platform::MemorySound::Played>{platform::MemorySound::toneOf(1500, 50)});
    EXPECT_EQ(Form1->Caption(), QStringLiteral("Открыта страница  -  C:\\TRV\\page.xls"));
    EXPECT_EQ(Form1->Label0->Caption(), QStringLiteral("C:\\TempTRV"));
    // On a 14-column page, all eight of these buttons are enabled.
    for (TSpeedButton* b : {Form1->SpeedButton1, Form1->SpeedButton2, Form1->SpeedButton3, Form1->SpeedButton4,
                            Form1->SpeedButton5, Form1->SpeedButton9, Form1->SpeedButton6, Form1->SpeedButton7})
        EXPECT_TRUE(b->Enabled()) << b->Name().toStdString();
}

// A 13-column sheet is not a log page. It opens with its own size and auto-sized columns, the
// warning is the second box, and all listed buttons except SpeedButton9 stay disabled.
TEST_F(ProgramTest, ASheetOfOtherWidthOpensViewOnlyWithSizedColumns)
{
    // An exported award page: 13 columns.
    Start();
    TStringGrid award(nullptr);
    award.SetColCount(13);
    award.SetRowCount(3);
    award.SetCell(1, 0, QStringLiteral("Название диплома"));
    award.SetCell(2, 1, QStringLiteral("UA3ЖЖЖ"));
    WriteFile("C:\\TRV\\award.xls", EncodeGridAsXls(award));
    Import("C:\\TRV\\award.xls");

    TStringGrid* grid = Form5->StringGrid1;
    EXPECT_EQ(grid->ColCount(), 13);
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("UA3ЖЖЖ"));
    // A grid with the same font and only column 1's header gives, through AutoSizeColumn, the
    // width the import must have computed.
    TStringGrid expected(nullptr);
    expected.SetColCount(13);
    expected.SetRowCount(3);
    expected.Font()->Assign(*grid->Font());
    expected.SetCell(1, 0, award.Cells(1, 0));
    AutoSizeColumn(expected, 1);
    EXPECT_EQ(grid->ColWidths(1), expected.ColWidths(1));
    // Column 5 holds no text, so it gets the width of 11.
    EXPECT_EQ(grid->ColWidths(5), 11);   // an empty column
    ASSERT_EQ(Responder().boxes.size(), 2u);
    EXPECT_EQ(Responder().boxes[1].caption, QStringLiteral("<TRV> ПРЕДУПРЕЖДЕНИЕ!!!"));
    EXPECT_EQ(Responder().boxes[1].Icon(), 0);
    EXPECT_TRUE(Responder().boxes[1].text.startsWith(QStringLiteral("БУДЬТЕ ВНИМАТЕЛЬНЫ ! Вами открыта страница Диплома")));
    for (TSpeedButton* b : {Form1->SpeedButton1, Form1->SpeedButton2, Form1->SpeedButton3, Form1->SpeedButton4,
                            Form1->SpeedButton7, Form1->SpeedButton6, Form1->SpeedButton5, Form1->SpeedButton10,
                            Form1->SpeedButton11})
        EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
    EXPECT_TRUE(Form1->SpeedButton9->Enabled());
}

// Cells stored as numbers, dates and times come back as the texts shown: a comma decimal in "3,5",
// and an empty string for the empty cell.
TEST_F(ProgramTest, AWorkbookFromASpreadsheetProgramImports)
{
    Start();
    WriteFile("C:\\TRV\\book.xls", ReadBytes(QStringLiteral(TRV_FIXTURES "/../../platform/fixtures/workbook97.xls")));
    Import("C:\\TRV\\book.xls");
    TStringGrid* grid = Form5->StringGrid1;
    ASSERT_EQ(grid->ColCount(), 4);
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Rows(1), (QStringList{QStringLiteral("UA3ЖЖЖ"), QStringLiteral("14"), QStringLiteral("07.03.2026"),
                                          QStringLiteral("9:05:07")}));
    EXPECT_EQ(grid->Rows(2), (QStringList{QStringLiteral("Иванов"), QString(), QStringLiteral("3,5"), QStringLiteral("-1234567")}));
}

TEST_F(ProgramTest, APageExportedByTheProgramAndResavedBySpreadsheetProgramImports)
{
    // exported_page.xls is the program's own export of a page of two contacts; the other file is
    // that export saved again by a spreadsheet program, which dropped the empty entry row. Its
    // last record must not become the entry row that the next contact is written into.
    const QStringList first = {QStringLiteral("1"), {}, {}, QStringLiteral("ua3ЖЖ"), {}, {}, {}, {}, {}, {},
                               QStringLiteral("17:10:17"), QStringLiteral("17:10:17"), QStringLiteral("12.12.2026"), {}};
    // Each file runs in a fresh fixture. Both must give 4 rows: the header, two records and an
    // empty entry row, which the import adds to the resaved file.
    for (const char* name : {"exported_page.xls", "page_resaved97.xls"}) {
        TearDown();
        SetUp();
        Start();
        WriteFile("C:\\TRV\\page.xls", ReadBytes(QStringLiteral(TRV_FIXTURES "/") + QLatin1String(name)));
        Import("C:\\TRV\\page.xls");
        TStringGrid* grid = Form5->StringGrid1;
        ASSERT_EQ(grid->ColCount(), 14) << name;
        ASSERT_EQ(grid->RowCount(), 4) << name;
        EXPECT_EQ(grid->Rows(0), LogPageHeaders()) << name;
        EXPECT_EQ(grid->Rows(1), first) << name;
        // Column 3 of the second record must hold the second contact's text, not be cleared as an
        // entry row.
        EXPECT_EQ(grid->Cells(3, 2), QStringLiteral("RK9XYZ")) << name;
        EXPECT_EQ(grid->Rows(3), QStringList(14, QString())) << name;
    }
}

TEST_F(ProgramTest, ASheetOfOneCellOpensViewOnly)
{
    // The in-memory reader supplies the sheet, so no file is written. It is uninstalled before the
    // first ASSERT, so an early return cannot leave it installed.
    auto memory = std::make_unique<platform::MemorySpreadsheetReader>();
    memory->sheets[Host("C:\\TRV\\one.xls")] = platform::Worksheet{1, 1, {QStringLiteral("Итого")}};
    auto* reader = memory.get();
    platform::installSpreadsheetReader(std::move(memory));
    Start();
    Import("C:\\TRV\\one.xls");
    // The reader is asked once, with the host form of the path.
    EXPECT_EQ(reader->read, QStringList{Host("C:\\TRV\\one.xls")});
    platform::installSpreadsheetReader(nullptr);
    TStringGrid* grid = Form5->StringGrid1;
    EXPECT_EQ(grid->ColCount(), 1);
    EXPECT_EQ(grid->RowCount(), 1);
    EXPECT_EQ(grid->Cells(0, 0), QStringLiteral("Итого"));
    ASSERT_EQ(Responder().boxes.size(), 2u);
    EXPECT_EQ(Responder().boxes[1].caption, QStringLiteral("<TRV> ПРЕДУПРЕЖДЕНИЕ!!!"));
    EXPECT_TRUE(Form1->SpeedButton9->Enabled());
    // SpeedButton9 closes the view-only page: the window hides and the grid is back to 14 columns.
    Form1->SpeedButton9->Click();
    EXPECT_FALSE(Form5->Visible());
    EXPECT_EQ(grid->ColCount(), 14);
}

// Each broken file gives one error box, hides the page window and resets the grid to an empty
// 2-row, 14-column page. It also resets the main caption and leaves the file's bytes untouched.
TEST_F(ProgramTest, AFailedImportIsReportedAndClosesThePageWindow)
{
    const auto page = PageSheet(2);
    const QByteArray good = EncodeGridAsXls(*page);
    QByteArray wrongBof = good;
    // Overwriting the first two bytes makes the opening record wrong while the rest of the stream
    // stays valid.
    wrongBof[0] = 0x09;
    wrongBof[1] = 0x00;
    QByteArray noSheet = ReadBytes(QStringLiteral(TRV_FIXTURES "/../../platform/fixtures/workbook97.xls"));
    // The stream name is UTF-16, so the explicit length of 16 is needed: without it, QByteArray
    // stops at the first zero byte.
    noSheet.replace(QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0", 16), QByteArray("X\0o\0r\0k\0b\0o\0o\0k\0", 16));
    const std::pair<const char*, QByteArray> files[] = {
        {"workbook of the newer format", ReadBytes(QStringLiteral(TRV_FIXTURES "/../../platform/fixtures/formulas.xlsx"))},
        {"truncated stream", good.chopped(30)},
        {"wrong BOF", wrongBof},
        {"compound document without a sheet", noSheet},
    };
    for (const auto& [name, bytes] : files) {
        TearDown();
        SetUp();
        Start();
        WriteFile("C:\\TRV\\bad.xls", bytes);
        Import("C:\\TRV\\bad.xls");
        ASSERT_EQ(Responder().boxes.size(), 1u) << name;
        EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONERROR) << name;
        EXPECT_TRUE(Responder().boxes[0].text.startsWith(QStringLiteral("Не удалось прочитать лист Excel из файла C:\\TRV\\bad.xls: ")))
            << name;
        // Only the newer-format workbook gets the advice to save it again in the older format.
        EXPECT_EQ(Responder().boxes[0].text.contains(QStringLiteral("сохраните его как Книга Excel 97-2003")),
                  std::string_view(name) == "workbook of the newer format") << name;
        EXPECT_FALSE(Form5->Visible()) << name;
        // After a failure, the grid is an empty page of header and entry row.
        EXPECT_EQ(Form5->StringGrid1->RowCount(), 2) << name;
        EXPECT_EQ(Form5->StringGrid1->ColCount(), 14) << name;
        EXPECT_EQ(Form5->StringGrid1->Rows(1), QStringList(14, QString())) << name;
        EXPECT_FALSE(Form1->SpeedButton1->Enabled()) << name;
        EXPECT_EQ(Form1->Caption(), QStringLiteral("Аппаратный журнал - TRV -  ")) << name;
        EXPECT_EQ(ReadFile("C:\\TRV\\bad.xls"), bytes) << name;
    }
}

TEST(SpreadsheetExchange, AnExportReadsRightInLibreOfficeOnASystemOfAnotherLanguage)
{
    // page_c_locale.csv is LibreOffice's reading of page_c_locale.xls in the C locale
    // (fixtures/README.md): it must give every cell that our own reader gives, and the writer
    // must still write that very file.
    const auto sheet = platform::readWorksheetStream(ReadBytes(QStringLiteral(TRV_FIXTURES "/page_c_locale.xls")), nullptr);
    ASSERT_TRUE(sheet);
    const QStringList lines = QString::fromUtf8(ReadBytes(QStringLiteral(TRV_FIXTURES "/page_c_locale.csv"))).split(u'\n');
    TStringGrid grid(nullptr);
    grid.SetTable(sheet->cells, sheet->cols);
    ASSERT_EQ(grid.ColCount(), 14);
    ASSERT_EQ(grid.RowCount(), 7);
    for (int r = 0; r < grid.RowCount(); ++r) {
        // LibreOffice leaves out the empty entry row.
        const QString line = r < lines.size() ? lines[r] : QString();
        // Rows 0 to 5 must match the CSV line for line. Row 6 is the entry row: 13 commas joining
        // 14 empty cells.
        EXPECT_EQ(grid.Rows(r).join(u','), r < 6 ? line : QStringLiteral(",,,,,,,,,,,,,")) << r;
    }
    EXPECT_TRUE(grid.Cells(3, 0) == QStringLiteral("Позывной") && grid.Cells(6, 1) == QStringLiteral("Иван"));
    // Encoding the read grid again must give the very same file, so neither reading nor writing
    // loses or reorders a cell.
    EXPECT_EQ(EncodeGridAsXls(grid), ReadBytes(QStringLiteral(TRV_FIXTURES "/page_c_locale.xls")));
}

TEST_F(ProgramTest, ImportIsRefusedWhileAPageIsOpenAndACancelClosesTheWindow)
{
    Start();
    Form1->Excel2->Click();   // cancelled
    // No file was queued, so the dialog is cancelled: the window stays hidden and the buttons stay
    // off.
    EXPECT_EQ(Responder().fileDialogs.size(), 1u);
    EXPECT_FALSE(Form5->Visible());
    EXPECT_FALSE(Form1->SpeedButton1->Enabled());

    Form1->N19Click();
    FillPage(1);
    Responder().Clear();
    // With a page open, import is refused before any dialog is shown.
    Form1->Excel2->Click();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Необходимо закрыть существующую страницу."));
    EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("<TRV> ВНИМАНИЕ !!!"));
    EXPECT_EQ(Responder().boxes[0].Icon(), 0);
    EXPECT_TRUE(Responder().fileDialogs.empty());
    // The open page is unchanged: header, one record and the entry row.
    EXPECT_EQ(Form5->StringGrid1->RowCount(), 3);
}
