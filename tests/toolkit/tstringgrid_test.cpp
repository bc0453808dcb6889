/*
 * Tests the string grid on four levels: the cell store, cell geometry and hit testing, selection
 * with OnSelectCell, and painting and the in-place editor. MakeGrid shows a grid off screen at a
 * fixed size, so that layout and Render give real pixels, and the input helpers drive it as the
 * operator would. Throughout, a cell's rectangle is its width and height followed by a one-pixel
 * line. TopRow and LeftCol shift the scrolled cells, while fixed row 0 and column 0 stay put.
 */
#include "support/gridinput.h"

#include "toolkit/tstringgrid.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A grid shown off screen at a fixed size, so geometry and painting are real.
std::unique_ptr<TStringGrid> MakeGrid(int width, int height)
{
    auto grid = std::make_unique<TStringGrid>(nullptr);
    // The grid is shown so that sizes and scroll ranges are worked out, but it never appears on
    // the screen.
    grid->Widget()->setAttribute(Qt::WA_DontShowOnScreen);
    grid->SetBounds(0, 0, width, height);
    grid->Widget()->show();
    return grid;
}

QImage Render(TStringGrid& grid)
{
    QImage image(grid.Width(), grid.Height(), QImage::Format_RGB32);
    // With a ratio of 1, image pixels match widget coordinates one to one.
    image.setDevicePixelRatio(1);
    // Black marks any pixel the grid leaves unpainted.
    image.fill(Qt::black);
    grid.Widget()->render(&image);
    return image;
}

TColor PixelAt(const QImage& image, int x, int y)
{
    return FromQColor(QColor::fromRgb(image.pixel(x, y)));
}

QAbstractScrollArea* View(TStringGrid& grid)
{
    // The grid's widget is a scroll area, and this gives the tests its scroll bars.
    return static_cast<QAbstractScrollArea*>(grid.Widget());
}

} // namespace

TEST(StringGridModel, CellsOutsideReadEmptyAndShapeChangesKeepOrDiscard)
{
    TStringGrid grid(nullptr);
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.SetCell(2, 2, QStringLiteral("corner"));
    grid.SetCell(0, 0, QStringLiteral("fixed"));

    struct Case { int col, row; };
    // Writes outside the 3 by 3 table, on any side, are dropped, and reads there give an empty
    // string.
    for (Case c : {Case{-1, 0}, Case{0, -1}, Case{3, 0}, Case{0, 3}, Case{100000, 100000}}) {
        grid.SetCell(c.col, c.row, QStringLiteral("x"));
        EXPECT_EQ(grid.Cells(c.col, c.row), QString()) << c.col << "," << c.row;
    }
    EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("fixed"));   // fixed cells hold text

    // Growing keeps every existing cell.
    grid.SetColCount(5);
    grid.SetRowCount(4);
    EXPECT_EQ(grid.Cells(2, 2), QStringLiteral("corner"));
    EXPECT_EQ(grid.Cells(4, 3), QString());

    // Shrinking discards the cut-off cells, so growing back brings empty ones.
    grid.SetRowCount(2);   // row 2 falls off
    grid.SetRowCount(3);
    EXPECT_EQ(grid.Cells(2, 2), QString());

    // The same holds for columns: column 4 is cut off and returns empty.
    grid.SetCell(4, 1, QStringLiteral("far"));
    grid.SetColCount(4);
    grid.SetColCount(5);
    EXPECT_EQ(grid.Cells(4, 1), QString());
    EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("fixed"));
}

TEST(StringGridModel, RowsAndColsReadAndWriteWholeLines)
{
    TStringGrid grid(nullptr);
    grid.SetColCount(3);
    grid.SetRowCount(3);
    // Values beyond the column count are dropped.
    grid.SetRows(1, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("extra")});
    EXPECT_EQ(grid.Rows(1), QStringList({"a", "b", "c"}));
    grid.SetRows(1, {QStringLiteral("z")});   // a short list empties the rest of the row
    EXPECT_EQ(grid.Rows(1), QStringList({"z", "", ""}));
    grid.SetCols(2, {QStringLiteral("h"), QStringLiteral("1")});
    EXPECT_EQ(grid.Cols(2), QStringList({"h", "1", ""}));
    // Row 3 lies outside the table and reads as an empty list.
    EXPECT_TRUE(grid.Rows(3).isEmpty());
    // Writing outside the table does not add rows.
    grid.SetRows(7, {QStringLiteral("lost")});
    EXPECT_EQ(grid.RowCount(), 3);

    // Five values in 2 columns make 3 rows, since 5 / 2 rounds up, and the gap is filled with an
    // empty string.
    grid.SetTable({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                   QStringLiteral("5")}, 2);
    EXPECT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.RowCount(), 3);   // the short last row is completed
    EXPECT_EQ(grid.Rows(2), QStringList({"5", ""}));
}

TEST(StringGridGeometry, CellRectAndMouseToCellFollowWidthsFixedRowsAndTopRow)
{
    auto grid = MakeGrid(300, 200);
    grid->SetColCount(4);
    grid->SetRowCount(100);
    grid->SetDefaultRowHeight(20);
    grid->SetColWidth(0, 30);
    grid->SetColWidth(1, 50);

    // Cells are their width and height; a one-pixel line follows each.
    EXPECT_EQ(grid->CellRect(0, 0), Rect(0, 0, 30, 20));
    // Column 1 starts at 31, after column 0's 30 pixels and its line, and ends at 31 + 50 = 81.
    // Column 2 starts at 82 and has the default width of 64.
    EXPECT_EQ(grid->CellRect(1, 0), Rect(31, 0, 81, 20));
    EXPECT_EQ(grid->CellRect(2, 1), Rect(82, 21, 146, 41));

    grid->SetTopRow(10);
    EXPECT_EQ(grid->TopRow(), 10);
    EXPECT_EQ(grid->CellRect(1, 10), Rect(31, 21, 81, 41));   // right under the fixed row
    EXPECT_EQ(grid->CellRect(1, 5), TRect());                 // scrolled away
    // With 21 pixels to a row and its line, a 200-pixel view holds about nine rows, so row 50 lies
    // well below it.
    EXPECT_EQ(grid->CellRect(1, 50), TRect());                // below the client area
    EXPECT_EQ(grid->CellRect(1, 0), Rect(31, 0, 81, 20));     // fixed rows stay

    struct Case { int x, y, col, row; };
    // The line after a cell counts as part of that cell: x 30 is still column 0 and y 41 still row
    // 10, while 42 starts row 11. Columns end at 211, so x 299 hits nothing.
    for (Case c : {Case{0, 0, 0, 0}, Case{30, 5, 0, 0}, Case{31, 5, 1, 0}, Case{40, 21, 1, 10},
                   Case{40, 41, 1, 10}, Case{40, 42, 1, 11}, Case{299, 5, -1, -1},
                   Case{-1, 5, -1, -1}}) {
        // The starting values of 7 show that MouseToCell writes -1 on a miss rather than leaving
        // them alone.
        int col = 7, row = 7;
        grid->MouseToCell(c.x, c.y, col, row);
        EXPECT_EQ(col, c.col) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
    }

    // The top row is clamped, so the view ends exactly at the last row and row 99 is visible.
    grid->SetTopRow(1000000);   // kept so that the last row ends the view
    const int top = grid->TopRow();
    EXPECT_LT(top, 100);
    EXPECT_FALSE(grid->CellRect(0, 99).Width() == 0);
    EXPECT_EQ(top + grid->VisibleRowCount(), 100);
}

TEST(StringGridSelection, SelectCellFiresForRowAndColButNotForSelection)
{
    TStringGrid grid(nullptr);
    grid.SetColCount(5);
    grid.SetRowCount(10);
    std::vector<std::pair<int, int>> calls;
    bool allow = true;
    grid.OnSelectCell = [&](TComponent*, int col, int row, bool& canSelect) {
        calls.emplace_back(col, row);
        canSelect = allow;
    };

    // SetRow fires with the current column, 1, and SetCol then fires with the new row, 4. Each
    // move shrinks the selection to the one cell.
    grid.SetRow(4);
    grid.SetCol(3);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_pair(1, 4));
    EXPECT_EQ(calls[1], std::make_pair(3, 4));
    EXPECT_EQ(grid.Selection(), (TGridRect{3, 4, 3, 4}));

    // SetSelection fires no OnSelectCell. The bottom edge is clamped to row 9, and the current
    // cell moves to the bottom-right corner.
    grid.SetSelection(TGridRect{1, 2, 4, 99});
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 4, 9}));   // kept inside the grid
    EXPECT_EQ(grid.Row(), 9);
    EXPECT_EQ(grid.Col(), 4);

    // A refusal still fires the event, but the row stays 9.
    allow = false;
    grid.SetRow(5);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(grid.Row(), 9);   // refused
}

TEST(StringGridPaint, DefaultDrawingThenOnDrawCellOnTheSameCanvas)
{
    auto grid = MakeGrid(200, 100);
    grid->SetColCount(3);
    grid->SetRowCount(3);
    // Each cell takes 41 by 21 pixels with its line: column 1 spans x 41 to 80 with its line at
    // 81, and cell (2,2) starts at 82,42.
    grid->SetDefaultColWidth(40);
    grid->SetDefaultRowHeight(20);
    grid->SetSelection(TGridRect{2, 2, 2, 2});
    // The handler runs after the default drawing, so its red fill covers the cell's normal
    // background.
    grid->OnDrawCell = [&](TComponent*, int col, int row, TRect rect, TGridDrawState state) {
        if (col == 1 && row == 1) {
            EXPECT_EQ(state, 0u);
            grid->Canvas()->Brush()->SetColor(clRed);
            grid->Canvas()->FillRect(rect);
        }
        if (col == 0 && row == 0) {
            EXPECT_EQ(state, unsigned(gdFixed));
        }
    };
    const QImage image = Render(*grid);
    EXPECT_EQ(PixelAt(image, 41 + 20, 21 + 10), clRed);
    EXPECT_EQ(PixelAt(image, 41, 21), clRed);                      // the whole cell, left-top
    EXPECT_EQ(PixelAt(image, 80, 40), clRed);                      // right-bottom pixel
    EXPECT_EQ(PixelAt(image, 81, 30), ColorToRGB(clSilver));       // the grid line after it
    EXPECT_EQ(PixelAt(image, 20, 10), ColorToRGB(clBtnFace));      // fixed cell
    // The fixed cell's light left edge is at x 0, and its dark right edge at x 39, its last pixel.
    EXPECT_EQ(PixelAt(image, 0, 5), ColorToRGB(clBtnHighlight));   // its raised edge
    EXPECT_EQ(PixelAt(image, 39, 5), ColorToRGB(clBtnShadow));
    // Cell (2,2) is selected, so it is painted in the highlight colour even though the grid has no
    // focus.
    EXPECT_EQ(PixelAt(image, 82 + 30, 42 + 15), ColorToRGB(clHighlight));   // selected, not focused
    EXPECT_EQ(PixelAt(image, 41 + 20, 42 + 15), ColorToRGB(clWindow));
    // Three columns end at x 123, and the area past them is filled with the window colour.
    EXPECT_EQ(PixelAt(image, 150, 10), ColorToRGB(clWindow));      // beyond the last column
}

TEST(StringGridPaint, OnlyVisibleCellsAreDrawn)
{
    auto grid = MakeGrid(200, 100);
    grid->SetColCount(3);
    // With 100000 rows scrolled to 50000, only about ten rows of three cells fit, so each paint
    // has to skip the rest.
    grid->SetRowCount(100000);
    grid->SetTopRow(50000);
    int drawn = 0, minRow = 1 << 30;
    grid->OnDrawCell = [&](TComponent*, int, int row, TRect, TGridDrawState) {
        ++drawn;
        // Row 0 is fixed and always drawn, so it is left out of the minimum.
        if (row > 0)
            minRow = std::min(minRow, row);
    };
    Render(*grid);
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, 3 * 10);
    EXPECT_EQ(minRow, 50000);
}

TEST(StringGridModel, MoveRowCarriesItsCellsAndHeight)
{
    TStringGrid grid(nullptr);
    grid.SetColCount(2);
    grid.SetRowCount(4);
    for (int r = 0; r < 4; ++r)
        grid.SetRows(r, {QStringLiteral("r%1").arg(r), QStringLiteral("x%1").arg(r)});
    grid.SetRowHeight(1, 40);
    const auto order = [&grid] {
        QStringList rows;
        for (int r = 0; r < grid.RowCount(); ++r)
            rows << grid.Cells(0, r) + u'/' + grid.Cells(1, r) + u'/' + QString::number(grid.RowHeights(r));
        return rows;
    };
    const int h = grid.DefaultRowHeight();
    // Row 1 is taken out and put in at index 3, and rows 2 and 3 move up one. Its height of 40
    // moves with it.
    grid.MoveRow(1, 3);
    EXPECT_EQ(order(), (QStringList{QStringLiteral("r0/x0/%1").arg(h), QStringLiteral("r2/x2/%1").arg(h),
                                    QStringLiteral("r3/x3/%1").arg(h), QStringLiteral("r1/x1/40")}));
    grid.MoveRow(3, 0);
    EXPECT_EQ(order().first(), QStringLiteral("r1/x1/40"));
    const QStringList before = order();
    // An index outside 0..3 at either end leaves the table as it was.
    grid.MoveRow(0, 4);   // outside the table
    grid.MoveRow(-1, 2);
    EXPECT_EQ(order(), before);
}

// The editor opens over the chosen cell, however the grid was scrolled to show it, and stays on
// that cell while the grid scrolls or a column changes its width under it.
TEST(StringGridEditor, OpensOverItsCellAndFollowsItWhileEditing)
{
    auto grid = MakeGrid(300, 120);
    grid->SetColCount(10);
    grid->SetRowCount(30);
    grid->SetDefaultColWidth(50);
    grid->SetDefaultRowHeight(16);
    grid->SetOptions(grid->Options() | goEditing);

    ClickCell(*grid, 3, 2);
    ClickCell(*grid, 3, 2);   // a second click on the current cell opens the editor
    ASSERT_TRUE(grid->EditorMode());
    EXPECT_EQ(EditorRect(*grid), grid->CellRect(3, 2));

    // Typing opens it too, here on a cell that stood partly off the right edge when clicked.
    grid->SetEditorMode(false);
    ClickCell(*grid, 5, 4);
    ASSERT_EQ(grid->Col(), 5);
    // Column 5 spans x 255 to 305 in a 300-pixel view, so the click scrolled the grid to bring it
    // fully in.
    EXPECT_GT(grid->LeftCol(), 1);
    // The typed character opens the editor and becomes its first text, and the editor then keeps
    // it as "Tula" shows.
    TypeInto(grid->Widget(), QStringLiteral("T"));
    ASSERT_TRUE(grid->EditorMode());
    EXPECT_EQ(EditorRect(*grid), grid->CellRect(5, 4));
    QLineEdit* editor = CellEditor(*grid);
    TypeInto(editor, QStringLiteral("ula"));
    EXPECT_EQ(editor->text(), QStringLiteral("Tula"));

    // The labelled steps are a wheel turn, the horizontal bar moved back one column, an earlier
    // column narrowed and the edited column widened. The editor is checked against cell 5,4 after
    // each.
    ExpectEditorFollowsCell(*grid, 5, 4,
                            {{"wheel", [&] { TurnWheel(*grid, -1); }},
                             {"horizontal bar", [&] { View(*grid)->horizontalScrollBar()->setValue(grid->LeftCol() - 1); }},
                             {"column width", [&] { grid->SetColWidth(2, 30); }},
                             {"own width", [&] { grid->SetColWidth(5, 70); }}});

    // Scrolled out of sight, the editor keeps the text, and stands over the cell again on return.
    View(*grid)->verticalScrollBar()->setValue(10);
    // With the view scrolled to row 10, row 4 is hidden and its rectangle is empty, yet the editor
    // stays open.
    EXPECT_EQ(grid->CellRect(5, 4), TRect());
    EXPECT_TRUE(grid->EditorMode());
    View(*grid)->verticalScrollBar()->setValue(3);
    EXPECT_EQ(EditorRect(*grid), grid->CellRect(5, 4));
    EXPECT_EQ(editor->text(), QStringLiteral("Tula"));
}
