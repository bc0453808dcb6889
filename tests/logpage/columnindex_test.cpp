#include "logpage/columnindex.h"

#include "toolkit/tstringgrid.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

int NaiveFindLast(const TStringGrid& grid, int col, const QString& text)
{
    for (int r = grid.RowCount() - 1; r >= 0; --r)
        if (grid.CellView(col, r) == text)
            return r;
    return -1;
}

} // namespace

// A long run of every kind of change a page sees, in a fixed random order, with the index asked
// after each: a row whose new text it missed would give another row than a scan does.
TEST(ColumnIndex, FindsWhatAScanOfTheColumnFindsThroughEveryKindOfChange)
{
    const QStringList texts = {"RA0", "RA1", "RA2", "UA9XYZ", "Позывной", ""};
    QRandomGenerator random(11);
    const auto someText = [&] { return texts[random.bounded(int(texts.size()))]; };
    TStringGrid grid(nullptr);
    grid.SetColCount(14);
    grid.SetRowCount(22);
    ColumnIndex index(3);
    for (int step = 0; step < 400; ++step) {
        const int rows = grid.RowCount();
        const int row = random.bounded(rows);
        const int kind = random.bounded(8);
        switch (kind) {
        case 0:   // a contact added
            grid.SetRowCount(rows + 1);
            grid.SetCell(3, rows - 1, someText());
            break;
        case 1: grid.SetCell(3, row, someText()); break;
        case 2: grid.SetCell(5, row, someText()); break;   // another column
        case 3: grid.SetRowCount(std::max(2, rows - random.bounded(1, 4))); break;
        case 4: grid.MoveRow(row, random.bounded(rows)); break;
        case 5: grid.SetRows(row, {}); break;
        case 6: grid.SetCols(3, {someText(), someText(), someText()}); break;
        case 7:
            if (random.bounded(10) == 0)   // now and then a page read anew
                grid.SetTable(std::vector<QString>(size_t(14 * (2 + random.bounded(30))), someText()), 14);
            break;
        }
        for (const QString& text : texts)
            ASSERT_EQ(index.FindLast(grid, text), NaiveFindLast(grid, 3, text))
                << "step " << step << " kind " << kind << " text " << text.toStdString();
    }
    TStringGrid other(nullptr);   // another grid is never taken for the last one
    other.SetColCount(14);
    other.SetRowCount(3);
    other.SetCell(3, 1, QStringLiteral("RA1"));
    EXPECT_EQ(index.FindLast(other, QStringLiteral("RA1")), 1);
}
