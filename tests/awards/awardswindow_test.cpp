/*
 * Tests the awards window Form9 and the page window Form17 it drives. They cover which commands
 * are enabled in each state, opening, saving and closing pages, refusals and their message boxes,
 * the blinking close button, the cell editor, field filtering and hints, and layout by screen size
 * and screen class. Most tests write a page with AwardFile, open it with OpenPage, then compare
 * grid cells, field texts and the Responder's recorded dialogs. Row counts include the header and
 * a blank last row, so a page of n records has n + 2 rows.
 */
#include "awards/awardsfixture.h"
#include "windows/awards/tform17.h"
#include "windows/awards/tform9.h"
#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"

#include "doubles/memorysound.h"
#include "support/controlpixels.h"
#include "support/gridinput.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>

#include <functional>

namespace {

// The expected look of Form9 and Form17 after one step: the field texts, whether the page commands
// are enabled, the grid's row count, whether the page window shows, and the caption.
struct WindowState {
    const char* path;
    const char* award;
    const char* needed;
    const char* gained;
    bool pageControls;
    int rows;
    bool pageShown;
    const char* caption;
};

// Checks every part of the state and tags failures with the step's name. Each of the nine page
// controls listed must match pageControls.
void ExpectState(const WindowState& s, const std::string& step)
{
    SCOPED_TRACE(step);
    EXPECT_EQ(Form9->Edit3->Text(), QString::fromUtf8(s.path));
    EXPECT_EQ(Form9->Edit4->Text(), QString::fromUtf8(s.award));
    EXPECT_EQ(Form9->Edit2->Text(), QString::fromUtf8(s.needed));
    EXPECT_EQ(Form9->Edit1->Text(), QString::fromUtf8(s.gained));
    for (TControl* c : std::initializer_list<TControl*>{Form9->SpeedButton7, Form9->BitBtn1, Form9->SpeedButton2,
                                                         Form9->SpeedButton4, Form9->SpeedButton5, Form9->SpeedButton8,
                                                         Form9->BitBtn2, Form9->Edit2, Form9->Edit1})
        EXPECT_EQ(c->Enabled(), s.pageControls) << c->Name().toStdString();
    EXPECT_EQ(Form17->StringGrid2->RowCount(), s.rows);
    EXPECT_EQ(Form17->Visible(), s.pageShown);
    EXPECT_EQ(Form9->Caption(), QString::fromUtf8(s.caption));
}

} // namespace

TEST_F(AwardsTest, PageCommandsStateTable)
{
    // Three records with points 7, empty and 3 give a gained total of 10. The needed 20 comes from
    // the first record, and the page holds 3 + 2 = 5 rows.
    WriteFile("C:\\TRV\\RDA.rvd", AwardFile({Record(1, "RDA", "UA1A", "7", "20"), Record(2, "RDA", "UA2B", ""),
                                             Record(3, "RDA", "UA3C", "3")}));
    struct Step { const char* name; std::function<void()> run; WindowState state; };
    // The steps run in order, each from the state the one before left. ОК hides the page window
    // but keeps the page. ОК on a new page with no records clears the fields, while the caption
    // still names the default path.
    const Step steps[] = {
        {"start", [] {}, {"", "", "0", "0", false, 2, false, "<TRV>   Дипломы"}},
        {"New", [] { Form9->SpeedButton3->Click(); },
         {"C:\\TRV\\Диплом безымянный.rvd", "Диплом безымянный", "0", "0", true, 2, true,
          "<TRV> Дипломы ... Открыта страница -  C:\\TRV\\Диплом безымянный.rvd"}},
        {"Закрыть", [] { Form9->BitBtn4->Click(); }, {"", "", "0", "0", false, 2, false, "<TRV> Дипломы"}},
        {"Open", [] { OpenPage("C:\\TRV\\RDA.rvd"); },
         {"C:\\TRV\\RDA.rvd", "RDA", "20", "10", true, 5, true, "<TRV> Дипломы ... Открыта страница -  C:\\TRV\\RDA.rvd"}},
        {"Выход", [] { Form9->BitBtn3->Click(); }, {"", "", "0", "0", false, 2, false, "<TRV> Дипломы"}},
        {"Open again", [] { OpenPage("C:\\TRV\\RDA.rvd"); },
         {"C:\\TRV\\RDA.rvd", "RDA", "20", "10", true, 5, true, "<TRV> Дипломы ... Открыта страница -  C:\\TRV\\RDA.rvd"}},
        {"ОК keeps the page", [] { Form9->SpeedButton9->Click(); },
         {"C:\\TRV\\RDA.rvd", "RDA", "20", "10", true, 5, false, "<TRV> Дипломы ... Открыта страница -  C:\\TRV\\RDA.rvd"}},
        {"Закрыть after ОК", [] { Form9->BitBtn4->Click(); }, {"", "", "0", "0", false, 2, false, "<TRV> Дипломы"}},
        {"New, then ОК without records", [] { Form9->SpeedButton3->Click(); Form9->SpeedButton9->Click(); },
         {"", "", "0", "0", false, 2, false,
          "<TRV> Дипломы ... Открыта страница -  C:\\TRV\\Диплом безымянный.rvd"}},
    };
    for (const Step& step : steps) {
        step.run();
        ExpectState(step.state, step.name);
    }
    // No step shows a message box.
    EXPECT_TRUE(Responder().boxes.empty());
    // ОК with no record writes nothing.
    EXPECT_FALSE(QFileInfo::exists(Host("C:\\TRV\\Диплом безымянный.rvd")));
}

TEST_F(AwardsTest, PageButtonsLookDisabledWithNoPageOpen)
{
    Form9->Show();
    // A disabled button must be drawn in the palette's disabled text colour, with no pixel close
    // to black. The open and new buttons stay enabled and are drawn black.
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
    for (TControl* b : std::initializer_list<TControl*>{Form9->SpeedButton6, Form9->SpeedButton3})
        EXPECT_GT(PixelsNear(ControlImage(b), Qt::black, 40), 10) << b->Name().toStdString();
    const std::initializer_list<TControl*> pageButtons{Form9->SpeedButton7, Form9->BitBtn1, Form9->SpeedButton2,
                                                       Form9->SpeedButton4, Form9->SpeedButton5, Form9->SpeedButton8,
                                                       Form9->BitBtn2};
    for (TControl* b : pageButtons) {
        const QImage shot = ControlImage(b);
        EXPECT_GT(PixelsNear(shot, grey, 8), 10) << b->Name().toStdString();
        EXPECT_EQ(PixelsNear(shot, Qt::black, 40), 0) << b->Name().toStdString();
    }

    // With a page open they are drawn black again.
    WriteFile("C:\\TRV\\RDA.rvd", AwardFile({Record(1, "RDA", "UA1A", "7")}));
    OpenPage("C:\\TRV\\RDA.rvd");
    for (TControl* b : pageButtons) {
        ASSERT_TRUE(b->Enabled()) << b->Name().toStdString();
        EXPECT_GT(PixelsNear(ControlImage(b), Qt::black, 40), 10) << b->Name().toStdString();
    }
}

TEST_F(AwardsTest, LabelLineAfterClosingCommands)
{
    // With a contact selected, BitBtn4 rewrites the line. In viewing mode it keeps the line and
    // plays a tone instead.
    Form9->Label11->SetCaption(QStringLiteral("Выбрана информация для позывного - UA3AAA"));
    Form9->BitBtn4->Click();
    EXPECT_EQ(Form9->Label11->Caption(), QStringLiteral("Нет информации по позывному для внесения в диплом ... "));
    EXPECT_TRUE(sound->played.isEmpty());

    Form9->Label11->SetCaption(QStringLiteral("Просмотр данных по дипломам"));
    Form9->BitBtn4->Click();
    EXPECT_EQ(Form9->Label11->Caption(), QStringLiteral("Просмотр данных по дипломам"));
    EXPECT_EQ(sound->played, QList{platform::MemorySound::toneOf(10, 1)});

    // BitBtn3 and SpeedButton9 each write their own line. SpeedButton9's line ends with an empty
    // callsign, since none is selected.
    Form9->BitBtn3->Click();
    EXPECT_EQ(Form9->Label11->Caption(), QStringLiteral("Нет информации по позывному для внесения в журнал ... "));
    Form9->SpeedButton9->Click();
    EXPECT_EQ(Form9->Label11->Caption(), QStringLiteral("Выбрана информация для позывного - "));
}

// With no file queued the dialog is cancelled: the page window stays hidden, saving stays disabled
// and no path is set.
TEST_F(AwardsTest, OpenAsksWithItsDialogAndACancelLeavesNoPage)
{
    Form9->SpeedButton6->Click();
    ASSERT_EQ(Responder().fileDialogs.size(), 1u);
    const FileDialogRequest& d = Responder().fileDialogs[0];
    EXPECT_FALSE(d.save);
    EXPECT_EQ(d.title, QStringLiteral("<TRV> Открыть страницу диплома..."));
    EXPECT_EQ(d.filter, QStringLiteral("Страницы Дипломов (*.rvd)|*.rvd"));
    EXPECT_EQ(d.defaultExt, QStringLiteral("rvd"));
    EXPECT_EQ(d.initialDir, QStringLiteral("C:\\TRV"));
    EXPECT_FALSE(Form17->Visible());
    EXPECT_FALSE(Form9->SpeedButton7->Enabled());
    EXPECT_EQ(Form9->Edit3->Text(), QString());
}

TEST_F(AwardsTest, OpenReadsAnyFileIntoThirteenCellsAndReportsAnUnreadableOne)
{
    // A log page has fourteen lines a record: thirteen are taken as cells, the fourteenth is
    // skipped as the record's end, and its time column lands in the points column.
    WriteFile("C:\\TRV\\log.trv", platform::toCp1251(QStringLiteral("1\r\n14\r\nCW\r\nUA1A\r\n59\r\n59\r\nИван\r\nМосква\r\n"
                                                                     "KO85\r\nMA-01\r\n10:00:00\r\n7:00:00\r\n01.01.2024\r\n"
                                                                     "прим\r\n\r\n")));
    OpenPage("C:\\TRV\\log.trv");
    EXPECT_EQ(Page().Rows(1), (QStringList{"1", "14", "CW", "UA1A", "59", "59", "Иван", "Москва", "KO85", "MA-01",
                                          "10:00:00", "7:00:00", "01.01.2024"}));
    // One record gives 3 rows: the header, the record and the blank row.
    EXPECT_EQ(Page().RowCount(), 3);
    // The award field shows cell (1, 1), which here holds the log's second line, 14.
    EXPECT_EQ(Form9->Edit4->Text(), QStringLiteral("14"));
    // The page is said to be foreign, then the points sum complains.
    ASSERT_EQ(Responder().boxes.size(), 2u);
    EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("<TRV> ПРЕДУПРЕЖДЕНИЕ !!!"));
    // The points sum fails on "10:00:00" in the points column, and the gained field stays 0.
    EXPECT_EQ(Responder().boxes[1].text, QStringLiteral("'10:00:00' is not a valid integer value."));
    EXPECT_EQ(Form9->Edit1->Text(), QStringLiteral("0"));

    // After closing, a file that does not exist is opened. One error box appears, and the window
    // returns to the no-page state with two rows.
    Form9->BitBtn4->Click();
    Responder().boxes.clear();
    Responder().files.push_back(QStringLiteral("C:\\TRV\\нет такого.rvd"));
    Form9->SpeedButton6->Click();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONERROR);
    EXPECT_EQ(Form9->Edit3->Text(), QString());
    EXPECT_FALSE(Form17->Visible());
    EXPECT_FALSE(Form9->SpeedButton7->Enabled());
    EXPECT_EQ(Page().RowCount(), 2);
}

TEST_F(AwardsTest, NewAndOpenAreRefusedWhileAPageIsOpenWithTheCloseButtonBlinking)
{
    WriteFile("C:\\TRV\\a.rvd", AwardFile({Record(1, "A", "UA1A", "1")}));
    OpenPage("C:\\TRV\\a.rvd");
    const QString page = Form9->Edit3->Text();
    // New and Open are both refused while a page is open. Before each command the timer is stopped
    // and the close button made red, so the test can see that the refusal leaves the timer stopped
    // and the button black.
    for (TControl* command : std::initializer_list<TControl*>{Form9->SpeedButton3, Form9->SpeedButton6}) {
        Responder().boxes.clear();
        Form9->Timer4->SetEnabled(false);
        Form9->BitBtn4->Font()->SetColor(clRed);
        command->Click();
        ASSERT_EQ(Responder().boxes.size(), 1u);
        EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("<TRV> ВНИМАНИЕ !!!"));
        EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Необходимо закрыть существующую страницу."));
        EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONWARNING);
        EXPECT_FALSE(Form9->Timer4->Enabled());
        EXPECT_EQ(Form9->BitBtn4->Font()->Color(), clBlack);
    }
    EXPECT_EQ(Responder().fileDialogs.size(), 1u);   // only the first open asked
    EXPECT_EQ(Form9->Edit3->Text(), page);
    // Ticking by hand turns the close button red, then black, and plays a tone on each tick.
    EXPECT_EQ(Form9->Timer4->Interval(), 270);

    Form9->Timer4->Tick();
    EXPECT_EQ(Form9->BitBtn4->Font()->Color(), clRed);
    Form9->Timer4->Tick();
    EXPECT_EQ(Form9->BitBtn4->Font()->Color(), clBlack);
    EXPECT_EQ(sound->played, (QList{platform::MemorySound::toneOf(800, 50), platform::MemorySound::toneOf(1200, 50)}));
}

TEST_F(AwardsTest, SaveWritesTheFileBeforeTheNewNameReachesRowOne)
{
    WriteFile("C:\\TRV\\a.rvd", AwardFile({Record(1, "Старое", "UA1A", "4", "9"), Record(2, "Старое", "UA2B", "1")}));
    OpenPage("C:\\TRV\\a.rvd");
    Form9->Edit4->SetText(QStringLiteral("Новое"));
    Responder().files.push_back(QStringLiteral("C:\\TRV\\b.rvd"));
    Form9->SpeedButton7->Click();

    ASSERT_EQ(Responder().fileDialogs.size(), 2u);
    EXPECT_TRUE(Responder().fileDialogs[1].save);
    EXPECT_EQ(Responder().fileDialogs[1].title, QStringLiteral("<TRV> Сохранить страницу диплома..."));
    EXPECT_EQ(Responder().fileDialogs[1].filter, QStringLiteral("Страницы Дипломов (*.rvd)|*.rvd"));
    // The file keeps the old award name on every record and writes the blank last row as an empty
    // record. Only after that is the new name put into row 1, so row 2 still shows the old one.
    EXPECT_EQ(ReadFile("C:\\TRV\\b.rvd"),
              AwardFile({Record(1, "Старое", "UA1A", "4", "9"), Record(2, "Старое", "UA2B", "1"), {}}));
    EXPECT_EQ(Page().Cells(acAward, 1), QStringLiteral("Новое"));
    EXPECT_EQ(Page().Cells(acAward, 2), QStringLiteral("Старое"));
    EXPECT_EQ(Form9->Edit3->Text(), QStringLiteral("C:\\TRV\\b.rvd"));
    EXPECT_EQ(Form9->Caption(), QStringLiteral("<TRV> Дипломы ... Открыта страница -  C:\\TRV\\b.rvd"));

    // Cancelled: nothing happens.
    Form9->SpeedButton7->Click();
    EXPECT_EQ(Form9->Edit3->Text(), QStringLiteral("C:\\TRV\\b.rvd"));
}

TEST_F(AwardsTest, SavingAPageWithoutRecordsIsRefused)
{
    // A new page has no records. Saving with a name queued only beeps and shows Form2, writes
    // nothing, and leaves the default path in place.
    Form9->SpeedButton3->Click();
    Responder().files.push_back(QStringLiteral("C:\\TRV\\пусто.rvd"));
    Form9->SpeedButton7->Click();
    EXPECT_EQ(sound->played, QList{platform::MemorySound::beepOf()});
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form2")), 1);
    EXPECT_FALSE(QFileInfo::exists(Host("C:\\TRV\\пусто.rvd")));
    EXPECT_EQ(Form9->Edit3->Text(), QStringLiteral("C:\\TRV\\Диплом безымянный.rvd"));
}

TEST_F(AwardsTest, OkWritesTheDefaultPageAndTheNextShowingBringsItBack)
{
    // Edit2Exit copies 50 into the needed cell. AppendAwardRow adds a row, so row 1 now counts as
    // a record with 6 points.
    Form9->SpeedButton3->Click();
    Form9->Edit2->SetText(QStringLiteral("50"));
    Form9->Edit2Exit();
    AppendAwardRow(Page());
    Page().SetCell(acPoints, 1, QStringLiteral("6"));
    Form9->SpeedButton9->Click();

    // Row 1 holds only its number, 6 points and 50 needed, since band and mode are cleared from
    // Record's defaults. The blank row follows it as an empty record.
    QStringList first = Record(1, "", "", "6", "50");
    first[2] = first[3] = QString();
    EXPECT_EQ(ReadFile("C:\\TRV\\Диплом безымянный.rvd"), AwardFile({first, {}}));
    EXPECT_FALSE(Form17->Visible());

    Page().SetCell(acPoints, 1, QStringLiteral("8"));   // edited by hand while the window was away
    // On the next showing the window brings the page back: the page window shows, saving is
    // enabled, and the gained total reads 8 from the hand edit.
    Responder().onModal[QStringLiteral("Form9")] = [](TForm&) {
        EXPECT_TRUE(Form17->Visible());
        EXPECT_TRUE(Form9->SpeedButton7->Enabled());
        EXPECT_EQ(Form9->Edit1->Text(), QStringLiteral("8"));
    };
    Form1->N15Click();
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form9")), 1);
}

TEST_F(AwardsTest, AWriteFailureOnOkKeepsTheWindowAndThePage)
{
    // A path into a "folder" that is really a file makes the write fail. ОК then shows an error
    // and leaves both windows and the page's three rows in place.
    Form9->SpeedButton3->Click();
    Form9->Edit3->SetText(QStringLiteral("C:\\нет папки\\x.rvd"));
    WriteFile("C:\\нет папки", {});   // a file where the folder should be
    AppendAwardRow(Page());
    Form9->Show();
    Form9->SpeedButton9->Click();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONERROR);
    EXPECT_TRUE(Form9->Visible());
    EXPECT_TRUE(Form17->Visible());
    EXPECT_EQ(Page().RowCount(), 3);
}

TEST_F(AwardsTest, DeleteLastRenameAndScrollCommands)
{
    // Points 4 and 5 give a gained total of 9.
    WriteFile("C:\\TRV\\a.rvd", AwardFile({Record(1, "A", "UA1A", "4", "9"), Record(2, "A", "UA2B", "5")}));
    OpenPage("C:\\TRV\\a.rvd");
    EXPECT_EQ(Form9->Edit1->Text(), QStringLiteral("9"));
    Form9->N4->Click();   // the popup's "Удалить из списка"
    // Removing the last record leaves 3 rows and a gained total of 4.
    EXPECT_EQ(Page().RowCount(), 3);
    EXPECT_EQ(Form9->Edit1->Text(), QStringLiteral("4"));

    Form9->Edit4->SetText(QStringLiteral("B"));
    // N8 writes the award field into row 1 only, and row 2 is now the blank row.
    Form9->N8->Click();
    EXPECT_EQ(Page().Cells(acAward, 1), QStringLiteral("B"));
    EXPECT_EQ(Page().Cells(acAward, 2), QString());

    // SpeedButton2 leaves only the header and one row, with a total of 0.
    Form9->SpeedButton2->Click();
    EXPECT_EQ(Page().RowCount(), 2);
    EXPECT_EQ(Form9->Edit1->Text(), QStringLiteral("0"));
    // Two rows no longer count as an open page: saving is refused.
    Responder().files.push_back(QStringLiteral("C:\\TRV\\b.rvd"));
    Form9->SpeedButton7->Click();
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form2")), 1);

    Page().SetBounds(0, 0, 600, 40);   // one row on screen: nothing holds the scroll back
    Page().SetRowCount(40);
    // With 40 rows, SpeedButton5 scrolls to top row 38 and SpeedButton4 scrolls back to 1. With 21
    // rows, SpeedButton5 leaves the top row at 1.
    Form9->SpeedButton5->Click();
    EXPECT_EQ(Page().TopRow(), 38);
    Form9->SpeedButton4->Click();
    EXPECT_EQ(Page().TopRow(), 1);
    Page().SetRowCount(21);
    Form9->SpeedButton5->Click();
    EXPECT_EQ(Page().TopRow(), 1);
}

// Enter on a selected cell opens the editor over it; it stays there while the page scrolls or
// a column changes its width, and Enter again writes what was typed.
TEST_F(AwardsTest, TheCellEditorStandsOverTheCellBeingEdited)
{
    // Sixty records give the grid enough rows to scroll while the editor is open.
    std::vector<QStringList> records;
    for (int r = 1; r <= 60; ++r)
        records.push_back(Record(r, "RDA", "UA1A", "1"));
    WriteFile("C:\\TRV\\a.rvd", AwardFile(records));
    OpenPage("C:\\TRV\\a.rvd");
    TStringGrid& grid = Page();
    // Row 5 is selected in the callsign column, and Enter must open the editor exactly over that
    // cell.
    ClickCell(grid, acCallsign, 5);
    PressKey(grid.Widget(), Qt::Key_Return);
    ASSERT_TRUE(grid.EditorMode());
    EXPECT_EQ(EditorRect(grid), grid.CellRect(acCallsign, 5));
    TypeInto(CellEditor(grid), QStringLiteral("RA3X"));

    auto* view = static_cast<QAbstractScrollArea*>(grid.Widget());
    // After each action the editor must still cover cell (acCallsign, 5). Narrowing the column to
    // its left moves the cell sideways.
    ExpectEditorFollowsCell(grid, acCallsign, 5,
                            {{"wheel", [&] { TurnWheel(grid, -1); }},
                             {"scrolled sideways", [&] { view->horizontalScrollBar()->setValue(grid.LeftCol() + 1); }},
                             {"column width", [&] { grid.SetColWidth(acCallsign - 1, 30); }}});
    PressKey(CellEditor(grid), Qt::Key_Return);
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(grid.Cells(acCallsign, 5), QStringLiteral("RA3X"));
}

TEST_F(AwardsTest, PointsNeededFieldFiltersKeysAndReachesTheGridOnExit)
{
    Form9->SpeedButton3->Click();
    // Digits pass, while other keys are nulled by DoKeyPress, which is how the field drops them.
    for (QChar key : {QChar(u'1'), QChar(u'x'), QChar(u'-'), QChar(u'2')}) {
        QChar k = key;
        Form9->Edit2->DoKeyPress(k);
        EXPECT_EQ(k.isNull(), key == u'x' || key == u'-') << int(key.unicode());
    }
    Form9->Edit2->SetText(QStringLiteral("12"));
    // The field reaches row 1's needed cell only on Edit2Exit.
    Form9->Edit2Exit();
    EXPECT_EQ(Page().Cells(acPointsNeeded, 1), QStringLiteral("12"));
}

TEST_F(AwardsTest, ShowingHidesTheLogGridAndClosingRestoresItAndFreesThePointer)
{
    SetScreen(1280, 1024);
    SelectedCallsign = QStringLiteral("UA3AAA");
    Form1->Timer6->SetEnabled(true);
    Form1->ToolButton5->SetVisible(false);
    // While Form9 is modal, the log grid is hidden and Timer6 is stopped. The window sits at the
    // top left and spans the screen width, with a client area of the panel plus 25. The pointer is
    // held to the area below the top 35 pixels.
    Responder().onModal[QStringLiteral("Form9")] = [this](TForm&) {
        EXPECT_FALSE(Form5->StringGrid1->Visible());
        EXPECT_EQ(Form9->Left(), 0);
        EXPECT_EQ(Form9->Top(), 0);
        EXPECT_EQ(Form9->Width(), 1280);
        EXPECT_EQ(Form9->ClientHeight(), Form9->AutoPanel1->Height() + 25);
        EXPECT_FALSE(Form1->Timer6->Enabled());
        EXPECT_EQ(Form9->Label11->Caption(), QStringLiteral("Выбрана информация для позывного - UA3AAA"));
        EXPECT_EQ(Form9->Caption(), QStringLiteral("<TRV> Дипломы "));

        Form9->Panel1MouseMove();
        EXPECT_EQ(pointer->area, QRect(0, 35, 1280, 1024 - 35));
        EXPECT_EQ(Form9->Panel1->Hint(), QStringLiteral("Выбранный Вами позывной для внесения в диплом."));
        Form9->BitBtn1MouseMove();
        EXPECT_EQ(Form9->BitBtn1->Hint(), QStringLiteral(" Добавить данные для позывного  UA3AAA"));
    };
    Form5->Show();
    Form1->ToolButton5Click();
    // After the modal window closes, the log grid and the tool button are back, the pointer is
    // freed and the selected callsign is cleared.
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form9")), 1);
    EXPECT_TRUE(Form1->ToolButton5->Visible());
    EXPECT_TRUE(Form5->StringGrid1->Visible());
    EXPECT_EQ(pointer->area, std::nullopt);
    EXPECT_TRUE(SelectedCallsign.isEmpty());

    // With no callsign selected, N15Click opens the window in viewing mode, with its own label and
    // hints.
    Responder().onModal[QStringLiteral("Form9")] = [](TForm&) {
        EXPECT_EQ(Form9->Label11->Caption(), QStringLiteral("Просмотр данных по дипломам"));
        Form9->Panel1MouseMove();
        EXPECT_EQ(Form9->Panel1->Hint(), QStringLiteral("Включен режим просмотра данных по дипломам. Все изменения на "
                                                        "страницах делаются вручную."));
        Form9->BitBtn1MouseMove();
        EXPECT_EQ(Form9->BitBtn1->Hint(), QStringLiteral("Данные не выбраны."));
    };
    Form1->N15Click();
}

TEST_F(AwardsTest, PageWindowTakesTheRestOfTheScreenAndItsFontByScreenClass)
{
    struct Case { const char* screenClass; int fontSize; };
    // Screen class "120" sets the page font to 7 points and "96" sets it to 9.
    for (const Case& c : {Case{"120", 7}, Case{"96", 9}}) {
        SetScreen(1024, 768);
        Form1->Label10->SetCaption(QString::fromLatin1(c.screenClass));
        Form9->Show();
        Form9->SpeedButton3->Click();
        // The page window sits below Form9 and spans the screen width. Its height is the screen
        // height minus Form9's height minus 60, and the grid is 3 shorter than the window.
        EXPECT_EQ(Form17->Left(), 0);
        EXPECT_EQ(Form17->Top(), Form9->Height());
        EXPECT_EQ(Form17->Width(), 1024);
        EXPECT_EQ(Form17->Height(), 768 - Form9->Height() - 60);
        EXPECT_EQ(Page().Height(), Form17->Height() - 3);
        EXPECT_EQ(Page().Font()->Size(), c.fontSize);
        // A new page shows the headers and one row numbered 1, with 0 needed.
        EXPECT_EQ(Page().Rows(0), AwardHeaders());
        EXPECT_EQ(Page().Cells(acNumber, 1), QStringLiteral("1"));
        EXPECT_EQ(Page().Cells(acPointsNeeded, 1), QStringLiteral("0"));
        Form9->BitBtn3->Click();
    }
}

// The panel of buttons and fields is painted money green where no control covers it.
TEST_F(AwardsTest, ButtonPanelIsMoneyGreen)
{
    SetScreen(1024, 768);
    Form9->Show();
    const QImage panel = Form9->AutoPanel1->Widget()->grab().toImage();
    // The pixel is taken 2 above Label1, which must lie below SpeedButton3 so that no control
    // covers it. Only the colour bits are compared.
    const int x = Form9->AutoPanel1->Width() / 2;
    const int y = Form9->Label1->Top() - 2;
    ASSERT_GT(y, Form9->SpeedButton3->Top() + Form9->SpeedButton3->Height());
    EXPECT_EQ(panel.pixel(x, y) & 0xFFFFFF, 0xC0DCC0u);
    Form9->BitBtn3->Click();
}

TEST_F(AwardsTest, FieldHints)
{
    Form9->SpeedButton3->Click();
    // On the default page path the hint asks for a save under a proper name. On any other path the
    // hint is the path itself.
    Form9->Edit3MouseMove();
    EXPECT_EQ(Form9->Edit3->Hint(), QStringLiteral("ВНИМАНИЕ! Имя страницы задано по умолчанию, желательно сохранить ее "
                                                   "под собственным именем. Выбирите Cохранить."));
    Form9->Edit3->SetText(QStringLiteral("C:\\TRV\\a.rvd"));
    Form9->Edit3MouseMove();
    EXPECT_EQ(Form9->Edit3->Hint(), QStringLiteral("C:\\TRV\\a.rvd"));
    Form9->Edit4MouseMove();   // cell (1, 1) is empty, the field is not
    EXPECT_TRUE(Form9->Edit4->Hint().startsWith(QStringLiteral("Будте внимательны при смене названия")));
}

TEST_F(AwardsTest, MagnifierItemStartsTheMagnifier)
{
    // The process double records the name of each program started.
    Form9->N3->Click();
    EXPECT_EQ(processes->started, QStringList{QStringLiteral("xmag")});
}
