#include "toolkit/gridcells.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The same table as plain strings, to check the shared buffer against.
struct Model {
    std::vector<QString> cells;
    int rows = 0, cols = 0;

    void Resize(int newRows, int newCols)
    {
        std::vector<QString> next(size_t(newRows) * newCols);
        for (int r = 0; r < std::min(rows, newRows); ++r)
            for (int c = 0; c < std::min(cols, newCols); ++c)
                next[size_t(r) * newCols + c] = cells[size_t(r) * cols + c];
        cells = std::move(next);
        rows = newRows;
        cols = newCols;
    }
};

void ExpectSame(const GridCells& table, const Model& model, int step)
{
    ASSERT_EQ(table.RowCount(), model.rows) << step;
    ASSERT_EQ(table.ColCount(), model.cols) << step;
    for (int r = 0; r < model.rows; ++r)
        for (int c = 0; c < model.cols; ++c)
            ASSERT_EQ(table.Cell(c, r), model.cells[size_t(r) * model.cols + c]) << step << ": " << c << "," << r;
}

} // namespace

TEST(GridCells, WritesResizesAndCompactionKeepEveryOtherCell)
{
    // Random writes (longer, shorter, empty, a cell's own text, another cell's text), row and
    // column changes: the table must always read as the plain model does. Long texts make the
    // discarded text pass the compaction threshold many times.
    QRandomGenerator random(7);
    GridCells table;
    Model model;
    table.SetTable({QStringLiteral("a"), QStringLiteral("bb"), QString(), QStringLiteral("dddd")}, 2);
    model.cells = {QStringLiteral("a"), QStringLiteral("bb"), QString(), QStringLiteral("dddd")};
    model.rows = 2;
    model.cols = 2;
    for (int step = 0; step < 4000; ++step) {
        const int what = random.bounded(20);
        if (what == 0) {
            const int rows = random.bounded(1, 40);
            table.SetRowCount(rows);
            model.Resize(rows, model.cols);
        } else if (what == 1) {
            const int cols = random.bounded(1, 8);
            table.SetColCount(cols);
            model.Resize(model.rows, cols);
        } else {
            const int c = random.bounded(model.cols), r = random.bounded(model.rows);
            QString text;
            if (what < 5) {
                const int sc = random.bounded(model.cols), sr = random.bounded(model.rows);
                table.SetCell(c, r, table.CellView(sc, sr));   // a view into the table itself
                text = model.cells[size_t(sr) * model.cols + sc];
            } else {
                text = QString(random.bounded(what < 8 ? 3 : 20000), QChar(u'а' + step % 32));
                table.SetCell(c, r, text);
            }
            model.cells[size_t(r) * model.cols + c] = text;
        }
        ExpectSame(table, model, step);
    }
}

TEST(GridCells, TableFromRangesOfOneText)
{
    GridCells table;
    const QString text = QStringLiteral("HeadПозывнойUA1A");
    table.SetTable(text, {{0, 4}, {4, 8}, {12, 4}, {0, 0}, {100, 3}}, 2);   // the last range lies outside
    EXPECT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.Row(0), QStringList({"Head", "Позывной"}));
    EXPECT_EQ(table.Row(1), QStringList({"UA1A", ""}));
    EXPECT_EQ(table.Row(2), QStringList({"", ""}));   // outside reads "", the short row is completed
    table.SetCell(0, 1, QStringLiteral("RK9"));         // shorter: in place
    EXPECT_EQ(table.Cell(1, 0), QStringLiteral("Позывной"));
    EXPECT_EQ(table.Cell(0, 1), QStringLiteral("RK9"));
    EXPECT_EQ(table.Cell(5, 5), QString());
}
