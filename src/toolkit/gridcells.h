#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The string grid's table. All text lives in one buffer and every cell is a range of it, so a
// page of 100,000 rows fills and frees as a few large blocks instead of a string per cell. A
// written cell gets a fresh range (in place when the new text fits); the buffer is compacted when
// more than half of it is text no cell uses any more. Cells outside the table read "" and ignore
// writes.
class GridCells {
public:
    struct Range {
        quint32 offset = 0;
        quint32 length = 0;
    };

    int RowCount() const { return rows_; }
    int ColCount() const { return cols_; }

    // An independent copy of the cell's text.
    QString Cell(int col, int row) const { return CellView(col, row).toString(); }
    // The cell's text without a copy; valid until the table is next changed.
    QStringView CellView(int col, int row) const;
    void SetCell(int col, int row, QStringView text);

    // Shrinking discards the cells that fall off; growing adds empty ones.
    void SetRowCount(int rows);
    void SetColCount(int cols);

    // A whole row or column; outside the table the list is empty and writes are ignored.
    // Writing takes the list's items from the first cell on and empties the cells it leaves.
    QStringList Row(int row) const;
    void SetRow(int row, const QStringList& cells);
    QStringList Col(int col) const;
    void SetCol(int col, const QStringList& cells);
    // Row `from` takes place `to`; the rows between close up behind it. Outside the table nothing
    // moves.
    void MoveRow(int from, int to);

    // Bulk fill for file layouts: the table becomes `cells` (row-major, `cols` per row, each a
    // range of `text`, no two overlapping; a short last row is completed with ""). Ranges outside
    // `text` read "".
    void SetTable(QString text, std::vector<Range> cells, int cols);
    void SetTable(const std::vector<QString>& cells, int cols);

private:
    bool Inside(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }
    Range& At(int col, int row) { return cells_[size_t(row) * cols_ + col]; }
    void Discard(const Range& range) { unused_ += range.length; }
    void CompactIfWasteful();

    QString text_;
    std::vector<Range> cells_;
    qsizetype unused_ = 0;   // characters of text_ that no cell refers to
    int rows_ = 0;
    int cols_ = 0;
};
