#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// The string grid's table: one flat row-major vector, so a page of 100,000 rows fills, reads
// and grows without per-row bookkeeping. Cells outside the table read "" and ignore writes.
class GridCells {
public:
    int RowCount() const { return rows_; }
    int ColCount() const { return cols_; }

    const QString& Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    // Shrinking discards the cells that fall off; growing adds empty ones.
    void SetRowCount(int rows);
    void SetColCount(int cols);

    // A whole row or column; outside the table the list is empty and writes are ignored.
    // Writing takes the list's items from the first cell on and empties the cells it leaves.
    QStringList Row(int row) const;
    void SetRow(int row, const QStringList& cells);
    QStringList Col(int col) const;
    void SetCol(int col, const QStringList& cells);

    // Bulk access for file layouts: the table becomes `cells` (row-major, `cols` per row; a
    // short last row is completed with "").
    void SetTable(std::vector<QString>&& cells, int cols);
    // Row-major cells of rows [first, first + count), clamped to the table.
    std::span<const QString> Rows(int first, int count) const;

private:
    bool Inside(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }

    std::vector<QString> cells_;
    int rows_ = 0;
    int cols_ = 0;
};
