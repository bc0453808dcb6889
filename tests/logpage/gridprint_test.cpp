/*
 * Checks PrintGridRows against the ops that MemoryPrinting records: the title, the fonts, each
 * cell's text with its clip, and the boxes around log-page cells. Log-page rows are 110 units tall
 * starting at 300, and award-page rows are 130. Columns are five times their on-screen widths. A
 * sheet breaks when the next row would not end above the page height. Print returns all the ops of
 * one job, and OpsOf filters them by kind.
 */
#include "doubles/memoryprinting.h"

#include "logpage/gridprint.h"

#include "platform/printing.h"
#include "toolkit/tstringgrid.h"

#include <gtest/gtest.h>

namespace {

// Two columns, 10 and 20 pixels wide on screen; the header row, two records, the entry row.
std::unique_ptr<TStringGrid> SmallGrid()
{
    // The grid has four rows: the header, two records, and an empty row 3. The printout adds one
    // more empty line below them.
    auto grid = std::make_unique<TStringGrid>(nullptr);
    grid->SetColCount(2);
    grid->SetRowCount(4);
    grid->SetColWidth(0, 10);
    grid->SetColWidth(1, 20);
    grid->SetRows(0, {QStringLiteral("№"), QStringLiteral("Позывной")});
    grid->SetRows(1, {QStringLiteral("1"), QStringLiteral("RA3AA")});
    grid->SetRows(2, {QStringLiteral("2"), QStringLiteral("UЖ9Щ")});
    return grid;
}

// firstRow is the grid row printing starts from; the returned list is every op this printing
// double has recorded so far.
QStringList Print(platform::MemoryPrinting& printing, const TStringGrid& grid, const GridPrintStyle& style,
                  int firstRow = 0)
{
    auto surface = printing.surface(QStringLiteral("P"), {});
    QString error;
    EXPECT_TRUE(PrintGridRows(*surface, grid, QStringLiteral("Заголовок"), firstRow, style, &error));
    return printing.ops;
}

// The recorded ops of the given kind ("text", "page" ...).
QStringList OpsOf(const QStringList& ops, const QString& kind)
{
    QStringList found;
    for (const QString& op : ops)
        if (op == kind || op.startsWith(kind + QLatin1Char(' ')))
            found << op;
    return found;
}

} // namespace

TEST(GridPrint, LogPagePrintsHeaderRecordsEntryRowAndOneMoreBoxedLine)
{
    platform::MemoryPrinting printing;
    const auto grid = SmallGrid();
    // The first four ops are the job begin, the title font, the title at 100,70, and the font for
    // the cells.
    QStringList expected = {QStringLiteral("begin Заголовок"),
                            QStringLiteral("font Times New Roman 10 bold underline"),
                            QStringLiteral("text 100,70 Заголовок"), QStringLiteral("font Times New Roman 7 bold")};
    const QStringList col0 = {QStringLiteral("№"), QStringLiteral("1"), QStringLiteral("2"), QString(), QString()};
    const QStringList col1 = {QStringLiteral("Позывной"), QStringLiteral("RA3AA"), QStringLiteral("UЖ9Щ"), QString(),
                              QString()};
    // There are five lines: rows 0 to 3 and the extra one. Line k spans 300+110k to 410+110k, so
    // k=2 runs from 520 to 630. Its text sits 20 in and 20 down and is clipped 10 short of the
    // column's right edge: 50-10 = 40, and 150-10 = 140.
    for (int k = 0; k < 5; ++k) {
        const int top = 300 + 110 * k, bottom = top + 110;
        // Each cell's text is followed by four box lines: the left side down, the bottom, the
        // right side up, and the top back to the start.
        expected << QStringLiteral("text 20,%1 [0,%2,40,%3] %4").arg(top + 20).arg(top).arg(bottom).arg(col0[k])
                 << QStringLiteral("line 0,%1 0,%2").arg(top).arg(bottom)
                 << QStringLiteral("line 0,%1 50,%1").arg(bottom) << QStringLiteral("line 50,%1 50,%2").arg(bottom).arg(top)
                 << QStringLiteral("line 50,%1 0,%1").arg(top)
                 << QStringLiteral("text 70,%1 [50,%2,140,%3] %4").arg(top + 20).arg(top).arg(bottom).arg(col1[k])
                 << QStringLiteral("line 50,%1 50,%2").arg(top).arg(bottom)
                 << QStringLiteral("line 50,%1 150,%1").arg(bottom)
                 << QStringLiteral("line 150,%1 150,%2").arg(bottom).arg(top)
                 << QStringLiteral("line 150,%1 50,%1").arg(top);
    }
    expected << QStringLiteral("end");
    EXPECT_EQ(Print(printing, *grid, kLogPagePrint), expected);
}

TEST(GridPrint, AwardPageDiffersInTitlePitchClipAndBoxes)
{
    platform::MemoryPrinting printing;
    auto grid = SmallGrid();
    // Only column 0 is kept, so the award layout is checked on one 50-unit column.
    grid->SetColCount(1);
    const QStringList ops = Print(printing, *grid, kAwardPagePrint);
    // The award title is 7 points and starts at x 0 rather than 100.
    EXPECT_EQ(ops.mid(1, 3), (QStringList{QStringLiteral("font Times New Roman 7 bold underline"),
                                          QStringLiteral("text 0,70 Заголовок"),
                                          QStringLiteral("font Times New Roman 7 bold")}));
    EXPECT_TRUE(OpsOf(ops, QStringLiteral("line")).isEmpty());
    // Award rows are 130 tall from 300, and the clip ends 20 short of the 50-unit edge; mid(1)
    // skips the title text.
    EXPECT_EQ(OpsOf(ops, QStringLiteral("text")).mid(1),
              (QStringList{QStringLiteral("text 20,320 [0,300,30,430] №"), QStringLiteral("text 20,450 [0,430,30,560] 1"),
                           QStringLiteral("text 20,580 [0,560,30,690] 2"), QStringLiteral("text 20,710 [0,690,30,820] "),
                           QStringLiteral("text 20,840 [0,820,30,950] ")}));
}

TEST(GridPrint, RowsThatDoNotFitContinueOnNewSheetsUnderTheTitle)
{
    platform::MemoryPrinting printing;
    // The fourth row ends at 740, one unit above the edge, so four rows fit on a sheet.
    printing.pageHeightUnits = 300 + 110 * 4 + 1;   // four rows a sheet: a row must end above the edge
    auto grid = SmallGrid();
    grid->SetColCount(1);
    grid->SetRowCount(10);   // rows 0 to 10 print: 11 lines on three sheets
    for (int r = 0; r < 10; ++r)
        grid->SetCell(0, r, QStringLiteral("R%1").arg(r));
    const QStringList ops = Print(printing, *grid, kLogPagePrint, 0);

    // Eleven lines at four a sheet split 4, 4 and 3, which means two page breaks and the title
    // printed three times.
    EXPECT_EQ(OpsOf(ops, QStringLiteral("page")).size(), 2);
    EXPECT_EQ(OpsOf(ops, QStringLiteral("text 100,70 Заголовок")).size(), 3);
    const int secondSheet = int(ops.indexOf(QStringLiteral("page")));
    // The second sheet repeats the title and both fonts, then prints row 4 in the first row's
    // place.
    EXPECT_EQ(ops.mid(secondSheet, 5),
              (QStringList{QStringLiteral("page"), QStringLiteral("font Times New Roman 10 bold underline"),
                           QStringLiteral("text 100,70 Заголовок"), QStringLiteral("font Times New Roman 7 bold"),
                           QStringLiteral("text 20,320 [0,300,40,410] R4")}));
    // The last line is the extra empty one, third on the third sheet: 300+110*2 = 520.
    EXPECT_EQ(OpsOf(ops, QStringLiteral("text")).last(), QStringLiteral("text 20,540 [0,520,40,630] "));
}

TEST(GridPrint, SheetTooShortForOneRowTakesOneRowEach)
{
    platform::MemoryPrinting printing;
    // 200 units is less than the first row's end at 410, yet each sheet still takes one row, so
    // printing comes to an end.
    printing.pageHeightUnits = 200;
    auto grid = SmallGrid();
    const QStringList ops = Print(printing, *grid, kLogPagePrint, 2);   // rows 2, 3 and 4
    // Three rows at one a sheet give two breaks.
    EXPECT_EQ(OpsOf(ops, QStringLiteral("page")).size(), 2);
    EXPECT_EQ(ops.last(), QStringLiteral("end"));
    // Row 2 prints in the first row's place on the first sheet.
    EXPECT_TRUE(OpsOf(ops, QStringLiteral("text 20,320")).first().endsWith(QStringLiteral("] 2")));
}

TEST(GridPrint, JobRunningAlreadyIsNeitherBegunNorEnded)
{
    platform::MemoryPrinting printing;
    auto surface = printing.surface(QStringLiteral("P"), {});
    QString error;
    // When the caller has already begun a job, PrintGridRows adds no begin or end of its own.
    ASSERT_TRUE(surface->beginJob(QStringLiteral("outer"), &error));
    const auto grid = SmallGrid();
    EXPECT_TRUE(PrintGridRows(*surface, *grid, QStringLiteral("T"), 0, kLogPagePrint, &error));
    EXPECT_EQ(OpsOf(printing.ops, QStringLiteral("begin")).size(), 1);
    EXPECT_TRUE(OpsOf(printing.ops, QStringLiteral("end")).isEmpty());

    // A fresh surface begins and ends its own job, so the failing end reaches the caller along
    // with its text.
    printing.failEnd = QStringLiteral("printer gone");
    EXPECT_FALSE(PrintGridRows(*printing.surface({}, {}), *grid, QStringLiteral("T"), 0, kLogPagePrint, &error));
    EXPECT_EQ(error, QStringLiteral("printer gone"));
}

// Columns wider than the printable width are narrowed to end on its last unit; columns that fit
// keep five times their on-screen widths.
TEST(GridPrint, ColumnsPastThePrintableWidthAreNarrowedToIt)
{
    struct Case {
        int pageWidth;
        int middle, right;   // the edges between and after the two columns
    };
    // At 10000 and 151 both columns keep 50 and 100 units. At 150 the right edge moves in to 149,
    // the last unit. At 76 the edges come to 25 and 75.
    for (const Case& c : {Case{10000, 50, 150}, Case{151, 50, 150}, Case{150, 50, 149}, Case{76, 25, 75}}) {
        platform::MemoryPrinting printing;
        printing.pageWidthUnits = c.pageWidth;
        const QStringList ops = Print(printing, *SmallGrid(), kLogPagePrint);
        const QStringList header = {
            QStringLiteral("text 20,320 [0,300,%1,410] №").arg(c.middle - 10),
            QStringLiteral("line 0,300 0,410"),
            QStringLiteral("line 0,410 %1,410").arg(c.middle),
            QStringLiteral("line %1,410 %1,300").arg(c.middle),
            QStringLiteral("line %1,300 0,300").arg(c.middle),
            QStringLiteral("text %1,320 [%2,300,%3,410] Позывной").arg(c.middle + 20).arg(c.middle).arg(c.right - 10),
            QStringLiteral("line %1,300 %1,410").arg(c.middle),
            QStringLiteral("line %1,410 %2,410").arg(c.middle).arg(c.right),
            QStringLiteral("line %1,410 %1,300").arg(c.right),
            QStringLiteral("line %1,300 %2,300").arg(c.right).arg(c.middle)};
        // mid(4) skips the begin, the title font, the title and the cell font.
        EXPECT_EQ(ops.mid(4, header.size()), header) << c.pageWidth;
    }

    // The award page's columns likewise, its text stopping 20 units before the narrowed edge.
    platform::MemoryPrinting printing;
    printing.pageWidthUnits = 76;
    // At width 76 the award columns end at 25 and 75, so the clips stop at 5 and 55; the second
    // text starts 20 past its column's left edge, at 45.
    EXPECT_EQ(OpsOf(Print(printing, *SmallGrid(), kAwardPagePrint), QStringLiteral("text")).mid(1, 2),
              (QStringList{QStringLiteral("text 20,320 [0,300,5,430] №"),
                           QStringLiteral("text 45,320 [25,300,55,430] Позывной")}));
}
