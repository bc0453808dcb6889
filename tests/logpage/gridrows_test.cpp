/*
 * Checks the grid helpers DeleteGridRow, InsertRowAt, RenumberRows, LastRowWithCallsign and
 * AutoSizeColumn on a bare TStringGrid, with no window of the program involved. MakePage builds a
 * known page and Rows flattens it to "number:name" strings, so each case compares a whole page in
 * one assertion.
 */
#include "logpage/gridrows.h"

#include "toolkit/tstringgrid.h"

#include <gtest/gtest.h>

namespace {

// A page of `records` rows numbered in column 0 and named in column 3 ("A", "B", ...), then the
// empty entry row.
void MakePage(TStringGrid& grid, int records)
{
    grid.SetColCount(14);
    // records + 2 adds header row 0 and the trailing entry row: with 5 records RowCount is 7 and
    // the entry row is 6.
    grid.SetRowCount(records + 2);
    grid.SetCell(3, 0, QStringLiteral("Позывной"));
    for (int r = 1; r <= records; ++r) {
        grid.SetCell(0, r, QString::number(r));
        // u'A' + r - 1 names row 1 "A" and row 5 "E".
        grid.SetCell(3, r, QString(QChar(u'A' + r - 1)));
    }
}

// Column 0 and column 3 of every row after the header, "number:name".
QStringList Rows(const TStringGrid& grid)
{
    QStringList rows;
    // Starts at 1 to skip the header but keeps the entry row, which shows as ":" since both its
    // cells are empty.
    for (int r = 1; r < grid.RowCount(); ++r)
        rows << grid.Cells(0, r) + u':' + grid.Cells(3, r);
    return rows;
}

} // namespace

TEST(GridRows, RowOperations)
{
    struct Case {
        const char* name;
        std::function<void(TStringGrid&)> operation;
        QStringList rows;
    };
    // Each case starts from a fresh five-record page. InsertRowAt(g, 7) points past the entry row,
    // yet the new row lands above it, and RenumberRows leaves the entry row's number empty, hence
    // the trailing ":". Without RenumberRows, as in the row-0 case, the old numbers simply move
    // down with their rows.
    const Case cases[] = {
        {"delete row 2 of 5", [](TStringGrid& g) { DeleteGridRow(g, 2); RenumberRows(g); },
         {"1:A", "2:C", "3:D", "4:E", ":"}},
        {"delete the last record", [](TStringGrid& g) { DeleteGridRow(g, 5); RenumberRows(g); },
         {"1:A", "2:B", "3:C", "4:D", ":"}},
        {"insert below the entry row", [](TStringGrid& g) { InsertRowAt(g, 7); RenumberRows(g); },
         {"1:A", "2:B", "3:C", "4:D", "5:E", "6:", ":"}},
        {"insert above row 1", [](TStringGrid& g) { InsertRowAt(g, 1); RenumberRows(g); },
         {"1:", "2:A", "3:B", "4:C", "5:D", "6:E", ":"}},
        {"insert above the header row goes above row 1", [](TStringGrid& g) { InsertRowAt(g, 0); },
         {":", "1:A", "2:B", "3:C", "4:D", "5:E", ":"}},
        {"insert between records", [](TStringGrid& g) { InsertRowAt(g, 3); RenumberRows(g); },
         {"1:A", "2:B", "3:", "4:C", "5:D", "6:E", ":"}},
    };
    for (const Case& c : cases) {
        TStringGrid grid(nullptr);
        MakePage(grid, 5);
        c.operation(grid);
        EXPECT_EQ(Rows(grid), c.rows) << c.name;
        // The header row must come through every delete and insert unchanged.
        EXPECT_EQ(grid.Cells(3, 0), QStringLiteral("Позывной")) << c.name;
    }
}

TEST(GridRows, RenumberSelectsTheFirstCell)
{
    TStringGrid grid(nullptr);
    MakePage(grid, 5);
    grid.SetSelection({2, 3, 4, 4});
    RenumberRows(grid);
    // Selection takes column, row, column, row, so after RenumberRows the grid is left on column 1
    // of row 1 whatever was selected before.
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 1, 1}));
}

TEST(GridRows, LastRowWithCallsignSearchesEveryRow)
{
    TStringGrid grid(nullptr);
    MakePage(grid, 4);
    grid.SetCell(3, 3, QStringLiteral("A"));
    // Rows 1 and 3 both hold "A" and the later one is returned. The other checks show the lookup
    // is case-sensitive and covers the empty entry row and the header row too.
    EXPECT_EQ(LastRowWithCallsign(grid, QStringLiteral("A")), 3);
    EXPECT_EQ(LastRowWithCallsign(grid, QStringLiteral("a")), -1);
    EXPECT_EQ(LastRowWithCallsign(grid, QString()), 5);   // the empty entry row
    EXPECT_EQ(LastRowWithCallsign(grid, QStringLiteral("Позывной")), 0);
}

TEST(GridRows, AutoSizeColumnFitsItsWidestText)
{
    TStringGrid grid(nullptr);
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.Font()->SetSize(9);
    grid.SetCell(1, 0, QStringLiteral("ab"));
    grid.SetCell(1, 2, QStringLiteral("Очень длинный текст ячейки"));
    grid.SetColWidth(2, 77);
    AutoSizeColumn(grid, 1);
    AutoSizeColumn(grid, 2);
    const QFontMetrics metrics(grid.Font()->ToQFont());
    // The expected width is the text advance in the grid's font plus 1 plus 10; the header cell
    // "ab" is narrower, so the long cell decides. Column 2 holds no text and shrinks from 77 to 0
    // + 1 + 10 = 11.
    EXPECT_EQ(grid.ColWidths(1), metrics.horizontalAdvance(QStringLiteral("Очень длинный текст ячейки")) + 1 + 10);
    EXPECT_EQ(grid.ColWidths(2), 11);   // an empty column
}
