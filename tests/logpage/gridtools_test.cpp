/*
 * Drives the log page commands through the program's forms: copy, cut and paste via CellBuffer,
 * the TRV clipboard, row delete and insert, selection mode, editing mode, page sizes and the
 * auto-fill of contact fields. Each test starts the program fixture, opens a filled page with
 * StartPage and clicks cells with Select, so the form's own select handler runs before the grid
 * selection changes. Results are read back from grid cells, menu item states, the status bar, the
 * beeps MemorySound records and the working copy file C:\TempTRV, which WorkingCopyOf encodes from
 * the grid for comparison.
 */
#include "doubles/memorysound.h"
#include "support/gridinput.h"

#include "app/programfixture.h"
#include "logpage/pagefill.h"
#include "windows/logpage/tform30.h"
#include "windows/logpage/tform5.h"
#include "windows/logpage/tform6.h"
#include "windows/main/tform1.h"

#include "logpage/pagelayout.h"
#include "logpage/selectedcontact.h"
#include "logpage/spreadsheetwriter.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <functional>

namespace {

// A new page with `contacts` records, the log page window the active one.
TStringGrid* StartPage(int contacts)
{
    // The page is made and filled before Form5 is reported active, so the log page window counts
    // as active when the test's first command runs; the popup test shows the cell commands depend
    // on that.
    Form1->N19Click();
    FillPage(contacts);
    Application->FormActivated(Form5);
    return Form5->StringGrid1;
}

// The operator's click on a cell.
void Select(int col, int row)
{
    bool canSelect = true;
    // The form's select handler runs first, as on a real click, then the grid selection is set to
    // the same single cell; canSelect goes in true and its returned value is not checked.
    Form5->StringGrid1SelectCell(col, row, canSelect);
    Form5->StringGrid1->SetSelection({col, row, col, row});
}

QByteArray WorkingCopyOf(const TStringGrid* grid)
{
    // Encodes the page from row 1, leaving out the header, with RowCount() - 1 as the upper bound;
    // tests compare it with the bytes in C:\TempTRV to prove the working copy was rewritten after
    // a change.
    return EncodeGridRows(*grid, 1, grid->RowCount() - 1);
}

// The record MemorySound keeps for one beep; refused commands are counted by comparing
// sound->played with copies of it.
const auto kBeep = platform::MemorySound::beepOf();

} // namespace

TEST_F(ProgramTest, CellBufferIsEmptiedByPasteAndWritesOnlyRecordRows)
{
    Start();
    TStringGrid* grid = StartPage(5);

    // On a five-contact page column 3 of row 2 holds UA2A; copying enables paste (N58) and
    // disables copy (N57) until the buffer is used.
    Select(3, 2);
    Form1->N57Click();   // copy
    EXPECT_EQ(Form1->CellBuffer, QStringLiteral("UA2A"));
    EXPECT_TRUE(Form1->N58->Enabled());
    EXPECT_FALSE(Form1->N57->Enabled());

    Select(7, 4);
    Form1->N58Click();   // paste
    EXPECT_EQ(grid->Cells(7, 4), QStringLiteral("UA2A"));
    EXPECT_TRUE(Form1->CellBuffer.isEmpty());
    EXPECT_TRUE(Form1->N56->Enabled());
    EXPECT_TRUE(Form1->N57->Enabled());
    // A successful paste empties CellBuffer, re-enables cut and copy, puts the selection on column
    // 1 of row 1 and rewrites the working copy.
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 1}));
    EXPECT_EQ(ReadFile("C:\\TempTRV"), WorkingCopyOf(grid));
    Form1->N58Click();   // the buffer was emptied: the second paste writes ""
    EXPECT_EQ(grid->Cells(7, 4), QString());
    grid->SetCell(7, 4, QStringLiteral("Тула"));   // edited since it was selected
    // Copy reads the cell's current text, not the text it held when it was selected.
    Form1->N57Click();
    EXPECT_EQ(Form1->CellBuffer, QStringLiteral("Тула"));

    Select(6, 1);
    // Cut moves the text into the buffer and empties the cell, disables cut, enables paste and
    // rewrites the working copy as paste does.
    Form1->N56Click();   // cut
    EXPECT_EQ(Form1->CellBuffer, QStringLiteral("Иван"));
    EXPECT_EQ(grid->Cells(6, 1), QString());
    EXPECT_FALSE(Form1->N56->Enabled());
    EXPECT_TRUE(Form1->N58->Enabled());
    EXPECT_EQ(ReadFile("C:\\TempTRV"), WorkingCopyOf(grid));

    // The entry row and the header row are no records: a beep, and the buffer stays.
    sound->played.clear();
    // Row 6 is the entry row of a five-contact page and row 0 the header; each refused paste beeps
    // once and leaves the cell as it was, so the header keeps its caption.
    for (int row : {6, 0}) {
        Select(3, row);
        Form1->N58Click();
        EXPECT_EQ(grid->Cells(3, row), row ? QString() : QStringLiteral("Позывной"));
    }
    EXPECT_EQ(sound->played, (QList<platform::MemorySound::Played>{kBeep, kBeep}));
    EXPECT_EQ(Form1->CellBuffer, QStringLiteral("Иван"));
}

// With editing on, the cell may be open in the grid's editor: a paste or cut into it stands and
// is not undone when the editor closes.
TEST_F(ProgramTest, PasteAndCutIntoTheCellBeingEditedStand)
{
    Start();
    TStringGrid* grid = StartPage(5);
    Form1->SpeedButton5Click();   // editing on
    Select(3, 2);
    Form1->N57Click();   // copy "UA2A"

    Select(7, 4);
    grid->SetEditorMode(true);
    ASSERT_TRUE(grid->EditorMode());
    Form1->N58Click();
    EXPECT_EQ(grid->Cells(7, 4), QStringLiteral("UA2A"));

    // Cut runs while EditorMode() is true; closing the editor afterwards must leave the cell as
    // the cut left it, empty.
    Select(6, 3);
    grid->SetEditorMode(true);
    Form1->N56Click();
    grid->SetEditorMode(false);
    EXPECT_EQ(grid->Cells(6, 3), QString());
    EXPECT_EQ(Form1->CellBuffer, QStringLiteral("Иван"));
}

// "Редактировать", a click on the town of record 1 and "Tula" typed: the editor stands over that
// cell, and stays on it while the page scrolls sideways or takes the enlarged column widths.
TEST_F(ProgramTest, TheCellEditorStandsOverTheCellBeingEdited)
{
    Start();
    // Sixty contacts give the page enough rows for the wheel step below to move TopRow.
    TStringGrid* grid = StartPage(60);
    Form1->SpeedButton5Click();   // editing on
    ClickCell(*grid, 7, 1);
    // A character typed into the grid widget opens the editor on the clicked cell; the rest of the
    // word goes into the editor itself.
    TypeInto(grid->Widget(), QStringLiteral("T"));
    ASSERT_TRUE(grid->EditorMode());
    EXPECT_EQ(EditorRect(*grid), grid->CellRect(7, 1));
    TypeInto(CellEditor(*grid), QStringLiteral("ula"));

    auto* view = static_cast<QAbstractScrollArea*>(grid->Widget());
    // Each named change is applied in turn while the editor is open on column 7 of row 1; the
    // scroll step moves one column past LeftCol().
    ExpectEditorFollowsCell(*grid, 7, 1,
                            {{"scrolled sideways", [&] { view->horizontalScrollBar()->setValue(grid->LeftCol() + 1); }},
                             {"enlarged", [] { Form1->SpeedButton10Click(); }},
                             {"standard size", [] { Form1->SpeedButton11Click(); }}});
    PressKey(CellEditor(*grid), Qt::Key_Return);   // Enter confirms
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(grid->Cells(7, 1), QStringLiteral("Tula"));

    // Further down the page, the editor follows its row as the wheel scrolls the page up.
    ClickCell(*grid, 7, 10);
    // Two clicks on the same cell are needed before the ASSERT finds the editor open.
    ClickCell(*grid, 7, 10);
    ASSERT_TRUE(grid->EditorMode());
    // After one wheel step TopRow is 4, and the editor must sit over row 10's cell, not its old
    // place on screen.
    TurnWheel(*grid, -1);
    EXPECT_EQ(grid->TopRow(), 4);
    EXPECT_EQ(EditorRect(*grid), grid->CellRect(7, 10));
}

TEST_F(ProgramTest, TrvClipboardKeepsItsTextUntilCleared)
{
    Start();
    TStringGrid* grid = StartPage(4);

    Select(7, 1);
    // TRV1 copies the town of record 1 into TrvClipboard and swaps which of TRV1 and TRV2 is
    // enabled.
    Form1->TRV1Click();
    EXPECT_EQ(Form1->TrvClipboard, QStringLiteral("Москва"));
    EXPECT_TRUE(Form1->TRV2->Enabled());
    EXPECT_FALSE(Form1->TRV1->Enabled());

    // Unlike CellBuffer, the TRV clipboard is not emptied by a paste, so the same text goes into
    // column 13 of rows 2 and 3, each paste resetting the selection.
    for (int row : {2, 3}) {
        Select(13, row);
        Form1->TRV2Click();
        EXPECT_EQ(grid->Cells(13, row), QStringLiteral("Москва"));
        EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 1}));
    }
    EXPECT_EQ(Form1->TrvClipboard, QStringLiteral("Москва"));

    sound->played.clear();
    // Row 5 is the entry row of a four-contact page: a beep, no write, and TRV2 stays enabled
    // because the clipboard still holds text.
    Select(13, 5);   // the entry row
    Form1->TRV2Click();
    EXPECT_EQ(grid->Cells(13, 5), QString());
    EXPECT_EQ(sound->played, QList<platform::MemorySound::Played>{kBeep});
    EXPECT_TRUE(Form1->TRV2->Enabled());

    QString shown;
    // Responder's onModal hook runs when Form30 is shown modally and records its label, which TRV3
    // sets from the clipboard.
    Responder().onModal[QStringLiteral("Form30")] = [&shown](TForm&) { shown = Form30->Label1->Caption(); };
    Form1->TRV3->Click();
    EXPECT_EQ(shown, QStringLiteral("Москва"));
    EXPECT_EQ(Form1->TRV3->ShortCut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B));

    // N64 empties the TRV clipboard, swaps TRV1 and TRV2 back and clears Form30's label; TRV3 then
    // shows a fixed message instead.
    Form1->N64Click();
    EXPECT_TRUE(Form1->TrvClipboard.isEmpty());
    EXPECT_FALSE(Form1->TRV2->Enabled());
    EXPECT_TRUE(Form1->TRV1->Enabled());
    EXPECT_EQ(Form30->Label1->Caption(), QString());
    Form1->TRV3Click();
    EXPECT_EQ(shown, QStringLiteral(" Буфер обмена TRV не содержит информации. "));
}

TEST_F(ProgramTest, ASelectionOnAClosedPageSteersNoCommandOnTheNextOne)
{
    Start();
    StartPage(5);
    // Select, TRV copy and copy on row 4 record a selection and fill both buffers; closing Form5
    // must clear SelectedRowNumber.
    Select(3, 4);
    Form1->TRV1Click();
    Form1->N57Click();
    Form5->Close();
    EXPECT_TRUE(SelectedRowNumber.isEmpty());

    TStringGrid* grid = StartPage(5);
    const QStringList before = grid->Rows(4);
    sound->played.clear();
    // No cell has been selected on the new page, so paste, TRV paste, cut and delete are each
    // refused: four beeps, row 4 and RowCount 7 unchanged, and CellBuffer still holds UA4A because
    // the cut took nothing.
    Form1->N58Click();
    Form1->TRV2Click();
    Form1->N56Click();
    Form1->N48Click();
    EXPECT_EQ(grid->Rows(4), before);
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(sound->played.size(), 4);
    EXPECT_EQ(Form1->CellBuffer, QStringLiteral("UA4A"));
}

// Open and import read a page into the empty new page's window, which stays open: a cell
// selected there steers no command on the page read.
TEST_F(ProgramTest, ACellSelectedOnTheNewPageSteersNoCommandOnAPageReadIntoIt)
{
    Start();
    TStringGrid* grid = StartPage(3);
    // The three-contact page is written both as a .trv working copy and as an .xls file, for the
    // two read commands in reads.
    WriteFile("C:\\TRV\\a.trv", WorkingCopyOf(grid));
    WriteFile("C:\\TRV\\a.xls", EncodeGridAsXls(*grid));
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"C:\\TRV\\a.trv", [] { Form1->N2Click(); }},
        {"C:\\TRV\\a.xls", [] { Form1->Excel2Click(); }},
    };
    // grid is the StringGrid1 returned by the first StartPage; the loop relies on Form5 keeping
    // that grid across Close and each new page.
    for (const auto& [file, read] : reads) {
        Form5->Close();
        StartPage(0);
        // On a page with no contacts row 1 is the entry row; the clipboard is given text so a
        // refused TRV paste can be told apart from an empty one.
        Select(3, 1);   // the entry row of the new page
        Form1->TrvClipboard = QStringLiteral("UA9ZZ");
        // Queued for the read command to take as the chosen file.
        Responder().files.push_back(QString::fromUtf8(file));
        read();
        // Three records plus the header and the entry row.
        ASSERT_EQ(grid->RowCount(), 5) << file;
        const QStringList callsigns = grid->Cols(3);

        sound->played.clear();
        // The selection made before the read must not steer these: both commands beep and column 3
        // stays as read.
        Form1->TRV2Click();
        Form1->N48Click();
        EXPECT_EQ(grid->Cols(3), callsigns) << file;
        EXPECT_EQ(sound->played, QList<platform::MemorySound::Played>(2, kBeep)) << file;
    }
}

TEST_F(ProgramTest, DeletingTheSelectedRowRenumbersAndNamesItInTheStatusBar)
{
    Start();
    TStringGrid* grid = StartPage(5);
    // N48 with no cell selected on the page only beeps.
    Form1->N48Click();   // nothing selected yet
    EXPECT_EQ(sound->played, QList<platform::MemorySound::Played>{kBeep});

    Select(3, 2);
    // Deleting row 2 of seven rows leaves six: rows renumber 1 to 4, UA3A moves up into row 2 and
    // the last row is the all-empty entry row of 14 cells.
    Form1->N48Click();
    EXPECT_EQ(grid->RowCount(), 6);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(grid->Cells(0, r), QString::number(r));
    EXPECT_EQ(grid->Cells(3, 2), QStringLiteral("UA3A"));
    EXPECT_EQ(grid->Rows(5), QStringList(14, QString()));
    EXPECT_EQ(Form1->StatusBar1->PanelText(5), QStringLiteral("Последняя удаленная строка № 2"));
    EXPECT_EQ(ReadFile("C:\\TempTRV"), WorkingCopyOf(grid));

    // The status text names the row that went, not a number kept from an earlier selection.
    Select(3, 4);
    // The status text takes the number in column 0 of the deleted row, not its row index: row 4 is
    // renumbered 17, so the message says 17.
    grid->SetCell(0, 4, QStringLiteral("17"));
    Form1->N48Click();
    EXPECT_EQ(Form1->StatusBar1->PanelText(5), QStringLiteral("Последняя удаленная строка № 17"));

    sound->played.clear();
    // Two deletes took RowCount from 7 to 5, so RowCount() - 1 picks row 4, the entry row; the
    // refused delete keeps five rows and beeps once.
    Select(3, grid->RowCount() - 1);   // the entry row is no record
    Form1->N48Click();
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(sound->played, QList<platform::MemorySound::Played>{kBeep});
}

// Deleting or inserting moves rows: the place of the cell selected before now holds another
// contact, so the cell commands wait for a new selection instead of writing into it.
TEST_F(ProgramTest, RowsMovedByDeleteOrInsertTakeNoCommandMeantForTheSelectedCell)
{
    Start();
    TStringGrid* grid = StartPage(5);
    // TRV1 on row 5 fills TrvClipboard, so a refused TRV paste later is not just an empty
    // clipboard.
    Select(3, 5);
    Form1->TRV1Click();   // "UA5A"
    // The first entry moves rows by delete (N48), the second by insert (N75); after each, TRV
    // paste, cut and delete must all be refused, three beeps with column 3 unchanged.
    const std::function<void()> moves[] = {[] { Form1->N48Click(); }, [] { Form1->N75Click(); }};
    for (const auto& move : moves) {
        Select(3, 2);
        move();
        const QStringList rows = grid->Cols(3);
        sound->played.clear();
        Form1->TRV2Click();
        Form1->N56Click();
        Form1->N48Click();
        EXPECT_EQ(grid->Cols(3), rows);
        EXPECT_EQ(sound->played, QList<platform::MemorySound::Played>(3, kBeep));
    }
}

// Paste, the TRV paste, showing the matches and leaving selection mode put the grid's current
// cell on row 1 by themselves: the row commands still act on the row the operator selected.
TEST_F(ProgramTest, RowCommandsActOnTheSelectedRowAfterCommandsThatMoveTheCurrentCell)
{
    // Each move is a command that, as the ASSERT below requires, leaves the grid's current cell on
    // row 1 by itself.
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"paste", [] { Form1->N58Click(); }},
        {"TRV paste", [] { Form1->TRV2Click(); }},
        {"show matches", [] {
             Form1->SpeedButton6Click();
             Form1->Edit1->SetText(QStringLiteral("UA3A"));
             Form1->SpeedButton8Click();
         }},
        {"leave selection mode", [] {
             Form1->SpeedButton6Click();
             Form1->SpeedButton6Click();
         }},
    };
    // Pointers to member pick each row command. Expected column 3 below the header of a
    // three-contact page with row 2 selected: N48 removes UA2A, N75 puts an empty row above it and
    // N74 one below it, with the entry row last.
    const std::pair<TMenuItem* TForm1::*, QStringList> commands[] = {
        {&TForm1::N48, {QStringLiteral("UA1A"), QStringLiteral("UA3A"), QString()}},
        {&TForm1::N75, {QStringLiteral("UA1A"), QString(), QStringLiteral("UA2A"), QStringLiteral("UA3A"), QString()}},
        {&TForm1::N74, {QStringLiteral("UA1A"), QStringLiteral("UA2A"), QString(), QStringLiteral("UA3A"), QString()}},
    };
    for (const auto& [name, move] : moves) {
        for (const auto& [item, callsigns] : commands) {
            // The fixture is set up and torn down by hand for each of the twelve combinations, so
            // each starts from a fresh program.
            SetUp();
            Start();
            TStringGrid* grid = StartPage(3);
            Select(3, 3);
            // Both buffers get text, so paste and TRV paste really act and move the current cell.
            Form1->TRV1Click();
            Form1->N57Click();
            // Row 2 is selected in column 13; after the move Row() is 1, yet the command must
            // still act on row 2.
            Select(13, 2);
            move();
            ASSERT_EQ(grid->Row(), 1) << name;
            (Form1->*item)->Click();
            EXPECT_EQ(grid->Cols(3).mid(1), callsigns) << name << " " << (Form1->*item)->Name().toStdString();
            EXPECT_EQ(ReadFile("C:\\TempTRV"), WorkingCopyOf(grid)) << name;
            if (item == &TForm1::N48) {
                EXPECT_EQ(Form1->StatusBar1->PanelText(5), QStringLiteral("Последняя удаленная строка № 2")) << name;
            }
            TearDown();
        }
    }
    // Leaves the fixture set up again, so the TearDown gtest calls after the body pairs with this
    // SetUp.
    SetUp();
}

TEST_F(ProgramTest, InsertItemsAddAnEmptyNumberedRow)
{
    Start();
    TStringGrid* grid = StartPage(2);
    // On a two-contact page row 3 is the entry row; N74 there yields a numbered row 3 and a new,
    // fully empty entry row 4.
    Select(3, 3);   // the entry row
    Form1->N74Click();
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->Cells(0, 3), QStringLiteral("3"));
    EXPECT_EQ(grid->Rows(4), QStringList(14, QString()));

    Select(3, 1);
    // N75 on row 1 inserts an empty row above it; the old record 1 moves to row 2 and is
    // renumbered 2, and the working copy is rewritten.
    Form1->N75Click();
    EXPECT_EQ(grid->RowCount(), 6);
    EXPECT_EQ(grid->Cells(3, 1), QString());
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("1"));
    EXPECT_EQ(grid->Cells(3, 2), QStringLiteral("UA1A"));
    EXPECT_EQ(grid->Cells(0, 2), QStringLiteral("2"));
    EXPECT_EQ(ReadFile("C:\\TempTRV"), WorkingCopyOf(grid));
}

TEST_F(ProgramTest, PopupShowsTheCellCommandsOnlyOverTheLogPage)
{
    Start();
    StartPage(3);
    TMenuItem* const cellItems[] = {Form1->N58, Form1->N56, Form1->N57, Form1->N48,
                                    Form1->TRV1, Form1->TRV2, Form1->N64, Form1->N73};
    Form1->CellBuffer = QStringLiteral("x");
    // The popup sets visibility and enabled state from the active window and the buffers: with
    // Form5 active and CellBuffer set, paste is enabled and TRV paste, its clipboard empty, is
    // not.
    Form1->PopupMenu1Popup();
    for (TMenuItem* item : cellItems)
        EXPECT_TRUE(item->Visible()) << item->Name().toStdString();
    EXPECT_TRUE(Form1->N58->Enabled());
    EXPECT_FALSE(Form1->TRV2->Enabled());
    EXPECT_TRUE(Form1->N34->Visible());

    Form1->Show();
    Application->FormActivated(Form1);
    ASSERT_FALSE(Form5->Active());
    Form1->CellBuffer.clear();
    Form1->TrvClipboard = QStringLiteral("y");
    // With the main window active every cell command is hidden, while RDA2 is visible.
    Form1->PopupMenu1Popup();
    for (TMenuItem* item : cellItems)
        EXPECT_FALSE(item->Visible()) << item->Name().toStdString();
    EXPECT_TRUE(Form1->RDA2->Visible());

    Application->FormActivated(Form5);
    // Back on the log page the enabled states follow the buffers as changed above: CellBuffer
    // empty, TrvClipboard set.
    Form1->PopupMenu1Popup();
    EXPECT_FALSE(Form1->N58->Enabled());
    EXPECT_TRUE(Form1->TRV2->Enabled());
}

TEST_F(ProgramTest, SelectionModeSwitchesTheButtonsAndEmptiesTheFilter)
{
    Start();
    TStringGrid* grid = StartPage(3);
    TControl* const locked[] = {Form1->SpeedButton1, Form1->SpeedButton2, Form1->SpeedButton3, Form1->SpeedButton4,
                                Form1->SpeedButton5, Form1->SpeedButton9, Form1->SpeedButton10, Form1->SpeedButton11,
                                Form1->ComboBox4};
    // The hint is set on mouse move, so it is read again after each mode change.
    Form1->SpeedButton6MouseMove();
    EXPECT_EQ(Form1->SpeedButton6->Hint(), QStringLiteral("Включить режим выборки данных на странице"));

    Form1->SpeedButton6->Click();
    EXPECT_EQ(Form1->SpeedButton6->Caption(), QStringLiteral("Закончить выборку"));
    for (TControl* c : locked)
        EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
    EXPECT_TRUE(Form1->SpeedButton8->Enabled());
    EXPECT_TRUE(Form1->Edit1->Enabled());
    Form1->SpeedButton6MouseMove();
    EXPECT_EQ(Form1->SpeedButton6->Hint(), QStringLiteral("Отключить режим выборки данных"));

    Form1->Edit1->SetText(QStringLiteral("Иван"));
    grid->SetSelection({4, 2, 4, 2});
    // With the filter text in Edit1, SpeedButton8 puts the selection back on column 1 of row 1.
    Form1->SpeedButton8->Click();
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 1}));

    // Leaving the mode re-enables each locked control, disables SpeedButton8 and Edit1 and empties
    // Edit1.
    Form1->SpeedButton6->Click();
    EXPECT_EQ(Form1->SpeedButton6->Caption(), QStringLiteral("Сделать выборку"));
    for (TControl* c : locked)
        EXPECT_TRUE(c->Enabled()) << c->Name().toStdString();
    EXPECT_FALSE(Form1->SpeedButton8->Enabled());
    EXPECT_FALSE(Form1->Edit1->Enabled());
    EXPECT_EQ(Form1->Edit1->Text(), QString());
}

TEST_F(ProgramTest, ClosingAPageEndsSelectionMode)
{
    Start();
    StartPage(2);
    Form1->SpeedButton6->Click();
    Form1->Edit1->SetText(QStringLiteral("UA1A"));
    // The save question on Form6 is answered through BitBtn2Click when it is shown modally.
    Responder().onModal[QStringLiteral("Form6")] = [](TForm&) { Form6->BitBtn2Click(); };
    Form5->Widget()->window()->close();   // the title bar's close, "Не сохранять"
    ASSERT_FALSE(Form5->Visible());
    const auto expectSelectionOff = [](const char* when) {
        EXPECT_EQ(Form1->SpeedButton6->Caption(), QStringLiteral("Сделать выборку")) << when;
        EXPECT_TRUE(Form1->ComboBox4->Enabled()) << when;
        EXPECT_FALSE(Form1->SpeedButton8->Enabled()) << when;
        EXPECT_FALSE(Form1->Edit1->Enabled()) << when;
        EXPECT_EQ(Form1->Edit1->Text(), QString()) << when;
    };
    expectSelectionOff("with no page open");
    // With no page open the selection button itself is disabled.
    EXPECT_FALSE(Form1->SpeedButton6->Enabled());

    Form1->N19Click();
    expectSelectionOff("on the next page");

    Form1->SpeedButton6->Click();   // and selecting starts again from the first click
    EXPECT_EQ(Form1->SpeedButton6->Caption(), QStringLiteral("Закончить выборку"));
    EXPECT_FALSE(Form1->ComboBox4->Enabled());
}

TEST_F(ProgramTest, EditingSwitchWritesTheWorkingCopyEachTime)
{
    Start();
    TStringGrid* grid = StartPage(2);
    const struct {
        bool editing;
        const char* caption;
        const char* hint;
    } steps[] = {
        {true, "Запретить", "Запретить редактирование таблицы"},
        {false, "Редактировать", "Разрешить редактирование таблицы"},
    };
    for (const auto& step : steps) {
        // Each step writes a different cell text first, so the file comparison below proves the
        // working copy was rewritten after that edit; the red font checks that the click sets it
        // back to black.
        grid->SetCell(13, 1, QString::fromUtf8(step.caption));   // an edit the working copy must hold
        Form1->SpeedButton5->Font()->SetColor(clRed);
        Form1->SpeedButton5->Click();
        EXPECT_EQ(bool(grid->Options() & goEditing), step.editing);
        EXPECT_EQ(Form1->SpeedButton5->Caption(), QString::fromUtf8(step.caption));
        EXPECT_EQ(Form1->SpeedButton5->Hint(), QString::fromUtf8(step.hint));
        // Selection mode can only be entered while editing is off.
        EXPECT_EQ(Form1->SpeedButton6->Enabled(), !step.editing);
        EXPECT_EQ(Form1->SpeedButton5->Font()->Color(), clBlack);
        EXPECT_EQ(ReadFile("C:\\TempTRV"), WorkingCopyOf(grid));
    }
}

TEST_F(ProgramTest, LastRowsNeedTwentySixRecordsAndTopGoesBack)
{
    Start();
    // 25 records in a 200-pixel-high window: SpeedButton3 beeps and TopRow stays 1, while after
    // FillPage(26) on the same page it scrolls down and SpeedButton4 returns to row 1.
    TStringGrid* grid = StartPage(25);
    Form5->SetBounds(0, 0, 600, 200);
    Form1->SpeedButton3->Click();
    EXPECT_EQ(sound->played, QList<platform::MemorySound::Played>{kBeep});
    EXPECT_EQ(grid->TopRow(), 1);

    FillPage(26);
    sound->played.clear();
    Form1->SpeedButton3->Click();
    EXPECT_TRUE(sound->played.isEmpty());
    EXPECT_GT(grid->TopRow(), 1);
    Form1->SpeedButton4->Click();
    EXPECT_EQ(grid->TopRow(), 1);
}

TEST_F(ProgramTest, EnlargedAndStandardPageSizes)
{
    Start();
    TStringGrid* grid = StartPage(2);
    Form1->Label10->SetCaption(QStringLiteral("120"));
    Form1->SpeedButton10->Click();
    // Widths for all 14 columns in the enlarged size, with 30-pixel rows and font size 12; the
    // standard size below has its own widths, 16-pixel rows and font size 7.
    const int enlarged[] = {70, 70, 70, 150, 100, 100, 175, 205, 135, 135, 115, 125, 125, 520};
    for (int c = 0; c < 14; ++c)
        EXPECT_EQ(grid->ColWidths(c), enlarged[c]) << c;
    EXPECT_EQ(grid->DefaultRowHeight(), 30);
    EXPECT_EQ(grid->RowHeights(3), 30);
    EXPECT_EQ(grid->Font()->Size(), 12);

    Form1->SpeedButton11->Click();
    const int standard[] = {50, 45, 50, 100, 55, 55, 100, 150, 80, 70, 70, 70, 80, 350};
    for (int c = 0; c < 14; ++c)
        EXPECT_EQ(grid->ColWidths(c), standard[c]) << c;
    EXPECT_EQ(grid->RowHeights(3), 16);
    EXPECT_EQ(grid->Font()->Size(), 7);
}

TEST_F(ProgramTest, AutoFillTakesTheLastRowOfTheSameCallsign)
{
    Start();
    TStringGrid* grid = StartPage(4);
    grid->SetCell(3, 3, QStringLiteral("UA1A"));
    // Row 3 repeats row 1's callsign and fills columns 6 to 9, which auto-fill copies into
    // ComboBox5 to ComboBox8.
    grid->SetRows(3, {QStringLiteral("3"), {}, {}, QStringLiteral("UA1A"), {}, {}, QStringLiteral("Пётр"),
                      QStringLiteral("Тверь"), QStringLiteral("KO86"), QStringLiteral("ТВ-01")});
    TComboBox* const fields[] = {Form1->ComboBox5, Form1->ComboBox6, Form1->ComboBox7, Form1->ComboBox8};

    Form1->ComboBox4->SetText(QStringLiteral("UA1A"));
    Form5->Button5->Click();   // the option is off
    for (TComboBox* f : fields)
        EXPECT_EQ(f->Text(), QString());

    // N46 turns the option on; Button5 then fills the fields from row 3, the last row holding
    // UA1A, not from row 1.
    Form1->N46->SetChecked(true);
    Form5->Button5->Click();
    EXPECT_EQ(Form1->ComboBox5->Text(), QStringLiteral("Пётр"));
    EXPECT_EQ(Form1->ComboBox6->Text(), QStringLiteral("Тверь"));
    EXPECT_EQ(Form1->ComboBox7->Text(), QStringLiteral("KO86"));
    EXPECT_EQ(Form1->ComboBox8->Text(), QStringLiteral("ТВ-01"));

    Form1->ComboBox4->SetText(QStringLiteral("ua2a"));   // no exact match: the fields stay
    Form5->Button5Click();
    EXPECT_EQ(Form1->ComboBox5->Text(), QStringLiteral("Пётр"));

    // The empty entry row holds an empty callsign, so its empty cells clear all four fields.
    Form1->ComboBox4->SetText(QString());   // matches the empty entry row
    Form5->Button5Click();
    for (TComboBox* f : fields)
        EXPECT_EQ(f->Text(), QString());
}
