/*
 * Renders a small off-screen log page through PaintLogCell and checks single pixel colours: the
 * today colour on row numbers and the filter highlight. Page builds the grid and routes OnDrawCell
 * to PaintLogCell with its own LogCellStyle, so a test changes the style or cells and renders
 * again. CellCorner reads one pixel of a cell back as a TColor.
 */
#include "logpage/logcellpaint.h"

#include "app/settingsstore.h"
#include "logpage/pagelayout.h"

#include <QImage>
#include <functional>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QString kToday = QStringLiteral("05.03.2024");

// A small page: rows 1 and 2 of yesterday, rows 3 and 4 of today, then the entry row.
struct Page {
    TStringGrid grid{nullptr};
    LogCellStyle style;

    Page()
    {
        grid.Widget()->setAttribute(Qt::WA_DontShowOnScreen);
        // 41 and 21 are the column and row strides that CellCorner also assumes for 40-by-20
        // cells.
        grid.SetBounds(0, 0, 14 * 41, 6 * 21 + 20);
        grid.Widget()->show();
        grid.SetColCount(14);
        grid.SetRowCount(6);
        grid.SetDefaultColWidth(40);
        grid.SetDefaultRowHeight(20);
        grid.SetRows(0, LogPageHeaders());
        const char* dates[] = {"04.03.2024", "04.03.2024", "05.03.2024", "05.03.2024"};
        for (int r = 1; r <= 4; ++r) {
            grid.SetCell(0, r, QString::number(r));
            grid.SetCell(3, r, r == 2 ? QStringLiteral("UA3ABC") : QStringLiteral("RK9X"));
            grid.SetCell(12, r, QString::fromLatin1(dates[r - 1]));
        }
        style.todayText = kToday;
        // The handler captures this, so a Page must stay where it was built; each paint reads the
        // current style, which lets tests change it between renders.
        grid.OnDrawCell = [this](TComponent*, int col, int row, TRect rect, TGridDrawState state) {
            PaintLogCell(grid, *grid.Canvas(), col, row, rect, state, style);
        };
    }

    QImage Render()
    {
        QImage image(grid.Width(), grid.Height(), QImage::Format_RGB32);
        // Black fill first, so a pixel the grid leaves unpainted cannot match any expected colour.
        image.fill(Qt::black);
        grid.Widget()->render(&image);
        return image;
    }
};

// The bottom-right corner of a cell: clear of its text and of the fixed cells' raised edge.
TColor CellCorner(const QImage& image, int col, int row)
{
    // Column 0 of row 3 reads pixel (37, 80), three pixels in from the cell's right and bottom
    // edges.
    return FromQColor(QColor::fromRgb(image.pixel(col * 41 + 37, row * 21 + 17)));
}

} // namespace

TEST(LogCellPaint, RowNumbersFromTheFirstRowDatedTodayToTheEntryRow)
{
    Page page;
    const QImage image = page.Render();
    // Rows 3 and 4 are dated kToday, so row-number cells from row 3 through entry row 5 take this
    // colour; earlier rows and other columns keep their usual colours.
    const TColor today = RGB(166, 202, 240);
    EXPECT_EQ(CellCorner(image, 0, 2), ColorToRGB(clBtnFace));
    EXPECT_EQ(CellCorner(image, 0, 3), today);
    EXPECT_EQ(CellCorner(image, 0, 4), today);
    EXPECT_EQ(CellCorner(image, 0, 5), today);   // the entry row too
    EXPECT_EQ(CellCorner(image, 1, 3), ColorToRGB(clWindow));   // only the row-number column
    EXPECT_EQ(CellCorner(image, 0, 0), ColorToRGB(clBtnFace));

    page.style.todayText = QStringLiteral("06.03.2024");   // no row dated today: nothing marked
    const QImage none = page.Render();
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(CellCorner(none, 0, r), ColorToRGB(clBtnFace)) << r;

    // The first row dated today is looked up again at each paint, so dating row 1 today marks from
    // row 1 on.
    page.style.todayText = kToday;   // a changed date cell is seen at the next paint
    page.grid.SetCell(12, 1, kToday);
    EXPECT_EQ(CellCorner(page.Render(), 0, 1), today);
}

TEST(LogCellPaint, TheFirstRowDatedTodayFollowsEveryChangeOfThePage)
{
    Page page;
    // The first render finds row 3; the steps below change the same page in turn, each building on
    // the one before.
    page.Render();   // remembered: row 3
    struct Step {
        const char* what;
        std::function<void(TStringGrid&)> change;
        int firstMarked;   // the first row whose number stands on the today colour, 0 for none
    };
    const Step steps[] = {
        {"a later row changed", [](TStringGrid& g) { g.SetCell(3, 4, QStringLiteral("UA9X")); }, 3},
        {"the row found dated otherwise", [](TStringGrid& g) { g.SetCell(12, 3, QStringLiteral("01.01.2024")); }, 4},
        {"no row dated today", [](TStringGrid& g) { g.SetCell(12, 4, QString()); }, 0},
        {"a contact added today", [](TStringGrid& g) {
             g.SetRowCount(7);
             g.SetCell(12, 5, kToday);
         }, 5},
        {"an earlier row dated today", [](TStringGrid& g) { g.SetCell(12, 2, kToday); }, 2},
        {"rows removed", [](TStringGrid& g) { g.SetRowCount(2); }, 0},
        {"a new table", [](TStringGrid& g) {
             // A three-row table: index 14 * 2 + 12 = 40 is column 12 of row 2, so row 2 is the
             // first marked.
             std::vector<QString> cells(14 * 3);
             cells[14 * 2 + 12] = kToday;
             g.SetTable(cells, 14);
         }, 2},
    };
    const TColor today = RGB(166, 202, 240);
    for (const Step& step : steps) {
        step.change(page.grid);
        const QImage image = page.Render();
        // Rows 1 up to 5 are checked. Marking runs from firstMarked onward, not just on rows dated
        // today: after the earlier-row step rows 2 to 5 are marked, though rows 3 and 4 are no
        // longer dated today.
        for (int r = 1; r < std::min(page.grid.RowCount(), 6); ++r)
            EXPECT_EQ(CellCorner(image, 0, r) == today, step.firstMarked >= 1 && r >= step.firstMarked)
                << step.what << ", row " << r;
    }
}

TEST(LogCellPaint, FilterMatchesAreHighlightedHeadersIncluded)
{
    Page page;
    SettingsStore settings;
    settings.setRgb(SettingsLine::FilterBackColor, 0, 0, 255);
    // The text colour keeps its default red part.
    settings.setLine(SettingsLine::FilterTextColor, QStringLiteral("not a number"));
    // The style takes its colours from the settings, with UA3ABC as the filter text and kToday as
    // the date.
    page.style = LogCellStyleFromSettings(settings, QStringLiteral("UA3ABC"), kToday);
    EXPECT_EQ(page.style.filterBackColor, RGB(0, 0, 255));
    EXPECT_EQ(page.style.filterTextColor, RGB(255, 255, 255));
    EXPECT_EQ(page.style.todayColor, RGB(166, 202, 240));

    QImage image = page.Render();
    EXPECT_EQ(CellCorner(image, 3, 2), RGB(0, 0, 255));
    // Row 1 holds RK9X, so only the cell equal to the filter text is highlighted.
    EXPECT_EQ(CellCorner(image, 3, 1), ColorToRGB(clWindow));   // exact match only

    page.style.filterText = QStringLiteral("ua3abc");   // case matters
    EXPECT_EQ(CellCorner(page.Render(), 3, 2), ColorToRGB(clWindow));

    page.style.filterText = QStringLiteral("Band");
    image = page.Render();
    // Header cells are compared too: column 1's header matches "Band".
    EXPECT_EQ(CellCorner(image, 1, 0), RGB(0, 0, 255));

    page.style.filterText = QStringLiteral("3");   // over the today colour
    // Row 3's number cell equals "3" and is also dated today; the filter colour wins.
    EXPECT_EQ(CellCorner(page.Render(), 0, 3), RGB(0, 0, 255));
}
