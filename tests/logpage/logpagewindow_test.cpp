/*
 * Tests of the log page window against the program fixture. They cover where it is placed when
 * shown, as read from stored settings lines, and how its grid is set up. They also check what
 * showing and closing it change on the main window, the colours the grid paints, what a selected
 * cell records and how the pointer drives the hint. The table-driven tests call SetUp and TearDown
 * around each case and SetUp once more at the end, so the fixture's own TearDown after the body
 * still finds a started fixture.
 */
#include "app/programfixture.h"
#include "logpage/pagefill.h"
#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"

#include "logpage/pagelayout.h"
#include "logpage/selectedcontact.h"
#include "toolkit/sysutils.h"

#include <QImage>

TEST_F(ProgramTest, ShowingThePageWindowPlacesItAndSetsTheGridAndTheMainWindow)
{
    struct Case {
        const char* name;
        // The settings line number that decides whether the page window opens maximised; "yes" or
        // "no".
        const char* opensMaximised;   // line 33
        const char* remember;         // line 38
        std::map<int, QString> lines;
        // Expected bounds; a -1 in top or height means they come from the main window and are
        // checked against lowerTop or not at all.
        int left, top, width, height;   // -1: as the lower part of the main window
    };
    const Case cases[] = {
        {"maximised", "yes", "0", {}, 2, -1, 1276, -1},
        {"maximised wins over remembered (lines 40-43 not read)", "yes", "1", {{40, "x"}}, 2, -1, 1276, -1},
        {"remembered", "no", "1", {{40, "30"}, {41, "40"}, {42, "300"}, {43, "500"}}, 40, 30, 500, 300},
        {"half the screen", "no", "0", {}, 2, -1, 1280 / 2 + 133, -1},
        {"a damaged remembered line keeps the design place", "no", "1",
         {{40, "10"}, {41, "abc"}, {42, "300"}, {43, "500"}}, 2, -1, 1280 / 2 + 133, -1},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh fixture, because the settings are read at Start.
        SetUp();
        std::map<int, QString> lines = c.lines;
        lines[33] = QString::fromLatin1(c.opensMaximised);
        lines[38] = QString::fromLatin1(c.remember);
        WriteSettings(lines);
        Start();
        // The screen size is set before Show, so the placement computed on showing uses 1280 by
        // 1024.
        SetScreen(1280, 1024);
        // The main window is put into the state that showing the page window is expected to
        // change: KeyPreview off and Label11 holding text.
        Form1->Label10->SetCaption(QStringLiteral("120"));
        Form1->SetKeyPreview(false);
        Form1->Label11->SetCaption(QStringLiteral("Последнее QSO"));
        Form5->Show();
        // The lower part begins at the main window's height less its panel, its status bar and 5
        // pixels.
        const int lowerTop = Form1->Height() - (Form1->AutoPanel3->Height() + Form1->StatusBar1->Height() + 5);
        EXPECT_EQ(Form5->Left(), c.left) << c.name;
        EXPECT_EQ(Form5->Top(), c.top < 0 ? lowerTop : c.top) << c.name;
        EXPECT_EQ(Form5->Width(), c.width) << c.name;
        if (c.height >= 0) {   // the lower part's height depends on the main window's layout
            EXPECT_EQ(Form5->Height(), c.height) << c.name;
        }
        // No message box is expected even when a remembered line is damaged; that case just falls
        // back to the design place.
        EXPECT_TRUE(Responder().boxes.empty()) << c.name;

        TStringGrid* grid = Form5->StringGrid1;
        EXPECT_EQ(grid->ColCount(), 14) << c.name;
        EXPECT_EQ(grid->Rows(0), LogPageHeaders()) << c.name;
        EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("1")) << c.name;
        EXPECT_EQ(grid->Font()->Size(), 7) << c.name;
        EXPECT_FALSE(grid->Options() & goEditing) << c.name;
        // The fixture's current date, which the page window shows in its label.
        EXPECT_EQ(Form5->Label1->Caption(), QStringLiteral("01.01.2026")) << c.name;
        EXPECT_TRUE(Form1->KeyPreview()) << c.name;
        EXPECT_EQ(Form1->Label11->Caption(), QString()) << c.name;
        TearDown();
    }
    // Leaves the fixture set up for the TearDown that the framework runs after the body.
    SetUp();
}

TEST_F(ProgramTest, ClosingThePageWindowEmptiesThePageAndResetsTheMainWindow)
{
    Start();
    Form5->Show();
    FillPage(3);
    Form1->EnablePageButtons();
    Form1->ComboBox4->SetText(QStringLiteral("UA1A"));
    Form1->ComboBox3->SetText(QStringLiteral("14"));
    Form1->Label0->SetCaption(QStringLiteral("C:\\TRV\\page.trv"));
    // A different column count, so the test can check that closing restores the 14 log columns.
    Form5->StringGrid1->SetColCount(9);

    Form5->Close();
    EXPECT_FALSE(Form5->Visible());
    TStringGrid* grid = Form5->StringGrid1;
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->ColCount(), 14);
    EXPECT_EQ(grid->Rows(1), QStringList(14, QString()));
    for (TSpeedButton* b : {Form1->SpeedButton1, Form1->SpeedButton2, Form1->SpeedButton3, Form1->SpeedButton4,
                            Form1->SpeedButton5, Form1->SpeedButton6, Form1->SpeedButton7, Form1->SpeedButton9,
                            Form1->SpeedButton10, Form1->SpeedButton11})
        EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
    EXPECT_EQ(Form1->ComboBox4->Text(), QString());
    EXPECT_EQ(Form1->ComboBox3->Text(), QString());
    EXPECT_FALSE(Form1->KeyPreview());
    // The main window's caption with no page open.
    EXPECT_EQ(Form1->Caption(), QStringLiteral("Аппаратный журнал - TRV -  "));
    // The closed page's file is forgotten: a later Save can never write over it.
    EXPECT_EQ(Form1->Label0->Caption(), QStringLiteral("C:\\TempTRV"));
}

TEST_F(ProgramTest, TheGridPaintsTodayAndTheFilterInTheStoredColours)
{
    WriteSettings({{33, "no"}, {30, "0"}, {31, "255"}, {32, "0"}, {10, "0"}, {11, "0"}, {12, "255"}});
    Start();
    Form5->Show();
    // Fixed bounds make every probed cell lie inside the rendered image.
    Form5->SetBounds(0, 0, 900, 300);
    // Row 1 is dated yesterday, rows 2 and 3 today, and row 4 is the empty entry row.
    FillPage(3, {QStringLiteral("31.12.2025"), QStringLiteral("01.01.2026"), QStringLiteral("01.01.2026")});
    TStringGrid* grid = Form5->StringGrid1;
    // Fixed widths and heights make CellRect match the painted cells.
    for (int c = 0; c < 14; ++c)
        grid->SetColWidth(c, 60);
    grid->SetDefaultRowHeight(16);   // resets the row heights too
    // The filter text matches the callsign of row 3, "UA3A", so only cell (3, 3) takes the filter
    // colour.
    Form1->Edit1->SetText(QStringLiteral("UA3A"));

    QImage image(grid->Width(), grid->Height(), QImage::Format_RGB32);
    grid->Widget()->render(&image);
    const auto corner = [&](int col, int row) {
        const TRect r = grid->CellRect(col, row);
        // Each probe samples the pixel 3 pixels in from the cell's bottom-right corner.
        return FromQColor(QColor::fromRgb(image.pixel(r.Right - 3, r.Bottom - 3)));
    };
    EXPECT_EQ(corner(0, 1), TColor(0xC0DCC0));      // yesterday: the fixed colour
    EXPECT_EQ(corner(0, 2), RGB(0, 255, 0));        // from the first row of today
    EXPECT_EQ(corner(0, 4), RGB(0, 255, 0));        // to the entry row
    EXPECT_EQ(corner(3, 3), RGB(0, 0, 255));        // the filter match
    EXPECT_EQ(corner(3, 2), TColor(0xF0FBFF));      // cream elsewhere
}

TEST_F(ProgramTest, SelectingACellRecordsTheSelectedContact)
{
    Start();
    Form5->Show();
    FillPage(2);
    TStringGrid* grid = Form5->StringGrid1;

    // Column first, then row: each change fires the selection handler, and the expectations are
    // read after the second one, at cell (3, 2).
    grid->SetCol(3);
    grid->SetRow(2);
    EXPECT_EQ(SelectedCallsign, QStringLiteral("UA2A"));
    EXPECT_EQ(SelectedBand, QStringLiteral("14"));
    EXPECT_EQ(SelectedMode, QStringLiteral("SSB"));
    EXPECT_EQ(SelectedName, QStringLiteral("Иван"));
    EXPECT_EQ(SelectedQth, QStringLiteral("Москва"));
    // Row 2 from FillPage(2): PC time "12:00:02", GMT time "9:00:02" and the default date, because
    // no dates were passed.
    EXPECT_EQ(SelectedPcTime, QStringLiteral("12:00:02"));
    EXPECT_EQ(SelectedGmtTime, QStringLiteral("9:00:02"));
    EXPECT_EQ(SelectedDate, QStringLiteral("31.12.2025"));
    EXPECT_EQ(SelectedRowNumber, QStringLiteral("2"));
    EXPECT_EQ(SelectedCellText, QStringLiteral("UA2A"));
    EXPECT_EQ(SelectedCol, 3);
    EXPECT_EQ(SelectedRow, 2);

    // Column 13 holds the remark, so the cell text becomes "прим 2" and the callsign is cleared,
    // while band and the other fields keep row 2's values.
    grid->SetCol(13);   // any other column: no contact, the rest stays
    EXPECT_EQ(SelectedCallsign, QString());
    EXPECT_EQ(SelectedBand, QStringLiteral("14"));
    EXPECT_EQ(SelectedCellText, QStringLiteral("прим 2"));
    EXPECT_EQ(SelectedCol, 13);

    grid->SetCol(3);
    // FillPage(2) leaves four rows, 0 to 3, so row 3 is the entry row and yields no callsign and
    // no row number.
    grid->SetRow(3);   // the callsign cell of the empty entry row
    EXPECT_EQ(SelectedCallsign, QString());
    EXPECT_EQ(SelectedRowNumber, QString());
    EXPECT_EQ(SelectedRow, 3);
}

TEST_F(ProgramTest, TheHintAndTheMainWindowFollowThePointerOverTheGrid)
{
    Start();
    Form5->Show();
    Form5->SetBounds(0, 0, 900, 300);
    FillPage(2);
    TStringGrid* grid = Form5->StringGrid1;
    const auto moveTo = [&](int col, int row) {
        const TRect r = grid->CellRect(col, row);
        // The mouse handler is called directly with a point 2 pixels inside the cell's top-left
        // corner.
        Form5->StringGrid1MouseMove(r.Left + 2, r.Top + 2);
    };

    moveTo(3, 1);   // the callsign column: the award button blinks
    EXPECT_EQ(grid->Hint(), QString::fromUtf8(TForm5::kHintAward));
    // Over the callsign column the award button's font is black and Timer6 runs the blink.
    EXPECT_EQ(Form1->SpeedButton5->Font()->Color(), clBlack);
    EXPECT_TRUE(Form1->Timer6->Enabled());

    // Hidden beforehand so the next move can show that leaving the callsign column makes it
    // visible again.
    Form1->ToolButton5->SetVisible(false);
    moveTo(5, 1);
    EXPECT_EQ(grid->Hint(), QString::fromUtf8(TForm5::kHintEdit));
    EXPECT_EQ(Form1->SpeedButton5->Font()->Color(), clRed);
    EXPECT_FALSE(Form1->Timer6->Enabled());
    EXPECT_TRUE(Form1->ToolButton5->Visible());

    // The header row of the remark column gives the fixed remark hint; a data row gives the remark
    // text itself.
    moveTo(13, 0);
    EXPECT_EQ(grid->Hint(), QString::fromUtf8(TForm5::kHintRemarks));
    moveTo(13, 2);
    EXPECT_EQ(grid->Hint(), QStringLiteral("прим 2"));

    moveTo(3, 2);
    // Stopped by hand, so a restart by the second move to the same cell would show.
    Form1->Timer6->SetEnabled(false);
    moveTo(3, 2);   // the same cell again: nothing restarts the blink
    EXPECT_FALSE(Form1->Timer6->Enabled());
}
