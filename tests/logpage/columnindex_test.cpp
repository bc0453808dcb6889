#include "logpage/columnindex.h"

#include "toolkit/tstringgrid.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

int NaiveFindLast(const TStringGrid& grid, int col, const QString& text)
{
    for (int r = grid.RowCount() - 1; r >= 0; --r)
        if (grid.CellView(col, r) == text)
            return r;
    return -1;
}

void Fill(TStringGrid& grid, int rows)
{
    grid.SetColCount(14);
    grid.SetRowCount(rows + 2);
    for (int r = 1; r <= rows; ++r)
        grid.SetCell(3, r, QStringLiteral("RA%1").arg(r % 7));
}

} // namespace

TEST(ColumnIndex, FindsWhatAScanOfTheColumnFindsThroughEveryKindOfChange)
{
    struct Step {
        const char* what;
        std::function<void(TStringGrid&)> change;
    };
    const Step steps[] = {
        {"nothing", [](TStringGrid&) {}},
        {"a contact added", [](TStringGrid& g) {
             const int row = g.RowCount() - 1;
             g.SetRowCount(row + 2);
             g.SetCell(3, row, QStringLiteral("UA9XYZ"));
         }},
        {"a row rewritten", [](TStringGrid& g) { g.SetCell(3, 13, QStringLiteral("RA1")); }},
        {"the last match emptied", [](TStringGrid& g) { g.SetCell(3, 13, QString()); }},
        {"the last record removed", [](TStringGrid& g) { g.SetRowCount(g.RowCount() - 2); }},
        {"a row moved", [](TStringGrid& g) { g.MoveRow(2, 15); }},
        {"a row emptied", [](TStringGrid& g) { g.SetRows(6, {}); }},
        {"the column written", [](TStringGrid& g) { g.SetCols(3, {QStringLiteral("Позывной"), QStringLiteral("UA9XYZ")}); }},
        {"many changes", [](TStringGrid& g) {
             for (int i = 0; i < 3000; ++i)
                 g.SetCell(3, 1 + i % 10, QStringLiteral("RA%1").arg(i % 5));
         }},
        {"a new table", [](TStringGrid& g) { g.SetTable(std::vector<QString>(14 * 4, QStringLiteral("RA2")), 14); }},
        {"a new page", [](TStringGrid& g) { Fill(g, 30); }},
    };
    const QStringList texts = {"RA0", "RA1", "RA2", "RA6", "UA9XYZ", "Позывной", "", "RA"};
    TStringGrid grid(nullptr);
    Fill(grid, 20);
    ColumnIndex index(3);
    for (const Step& step : steps) {
        step.change(grid);
        for (const QString& text : texts)
            EXPECT_EQ(index.FindLast(grid, text), NaiveFindLast(grid, 3, text)) << step.what << " " << text.toStdString();
    }
    TStringGrid other(nullptr);   // another grid is never taken for the last one
    Fill(other, 3);
    EXPECT_EQ(index.FindLast(other, QStringLiteral("RA1")), 1);
}
