/*
 * Checks the string grid's change log: each edit raises ContentVersion, and RowsChangedSince
 * answers which rows changed after a given version, or nothing when that version is unknown or too
 * old.
 */
#include "toolkit/tstringgrid.h"

#include <functional>
#include <gtest/gtest.h>

TEST(GridChanges, EachChangeReportsTheRowsItTouched)
{
    struct Case {
        const char* what;
        std::function<void(TStringGrid&)> change;
        int first, last;
    };
    // kToEnd as the last row means every row from first onward changed, as when rows are added or
    // removed or the column count changes.
    constexpr int kEnd = GridRowSpan::kToEnd;
    const Case cases[] = {
        {"one cell", [](TStringGrid& g) { g.SetCell(2, 7, QStringLiteral("x")); }, 7, 7},
        {"one row", [](TStringGrid& g) { g.SetRows(4, {QStringLiteral("a")}); }, 4, 4},
        {"a column", [](TStringGrid& g) { g.SetCols(1, {QStringLiteral("a")}); }, 0, 9},
        {"rows added", [](TStringGrid& g) { g.SetRowCount(12); }, 10, kEnd},
        {"rows removed", [](TStringGrid& g) { g.SetRowCount(6); }, 6, kEnd},
        {"columns", [](TStringGrid& g) { g.SetColCount(3); }, 0, kEnd},
        {"whole table", [](TStringGrid& g) { g.SetTable(std::vector<QString>(6), 3); }, 0, kEnd},
    };
    // A fresh 4 by 10 grid for each case keeps one case's versions and spans out of the next.
    for (const Case& c : cases) {
        TStringGrid grid(nullptr);
        grid.SetColCount(4);
        grid.SetRowCount(10);
        const quint64 before = grid.ContentVersion();
        EXPECT_TRUE(grid.RowsChangedSince(before)->Empty()) << c.what;
        c.change(grid);
        EXPECT_GT(grid.ContentVersion(), before) << c.what;
        const std::optional<GridRowSpan> span = grid.RowsChangedSince(before);
        ASSERT_TRUE(span) << c.what;
        EXPECT_EQ(span->first, c.first) << c.what;
        EXPECT_EQ(span->last, c.last) << c.what;
    }
}

TEST(GridChanges, SpansJoinAndAnAnswerBeyondTheLogIsRefused)
{
    TStringGrid grid(nullptr);
    grid.SetRowCount(100);
    const quint64 start = grid.ContentVersion();
    grid.SetCell(1, 40, QStringLiteral("a"));
    grid.SetCell(1, 12, QStringLiteral("b"));
    const quint64 middle = grid.ContentVersion();
    grid.SetCell(1, 70, QStringLiteral("c"));
    // Changes at rows 40, 12 and 70 since start join into one span from 12 to 70, while since
    // middle only row 70 remains.
    EXPECT_EQ(grid.RowsChangedSince(start)->first, 12);
    EXPECT_EQ(grid.RowsChangedSince(start)->last, 70);
    EXPECT_EQ(grid.RowsChangedSince(middle)->first, 70);
    EXPECT_FALSE(grid.RowsChangedSince(grid.ContentVersion() + 1));   // a version it never had

    // 5000 further changes push start out of the log, so asking from it returns no span, though
    // the latest version is still answered.
    for (int i = 0; i < 5000; ++i)
        grid.SetCell(1, 50, QString::number(i));
    EXPECT_FALSE(grid.RowsChangedSince(start));   // too far back: the caller starts over
    EXPECT_EQ(grid.RowsChangedSince(grid.ContentVersion() - 1)->first, 50);

    TStringGrid other(nullptr);
    // Each grid gets a distinct TableId.
    EXPECT_NE(other.TableId(), grid.TableId());
}
