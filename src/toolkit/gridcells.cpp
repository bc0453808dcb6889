#include "toolkit/gridcells.h"

#include <algorithm>

namespace {
const QString kEmpty;
}

const QString& GridCells::Cell(int col, int row) const
{
    return Inside(col, row) ? cells_[size_t(row) * cols_ + col] : kEmpty;
}

void GridCells::SetCell(int col, int row, const QString& text)
{
    if (Inside(col, row))
        cells_[size_t(row) * cols_ + col] = text;
}

void GridCells::SetRowCount(int rows)
{
    rows = std::max(rows, 0);
    cells_.resize(size_t(rows) * cols_);
    rows_ = rows;
}

void GridCells::SetColCount(int cols)
{
    cols = std::max(cols, 0);
    if (cols == cols_)
        return;
    std::vector<QString> next(size_t(rows_) * cols);
    const int keep = std::min(cols, cols_);
    for (int r = 0; r < rows_; ++r)
        std::move(cells_.begin() + size_t(r) * cols_, cells_.begin() + size_t(r) * cols_ + keep,
                  next.begin() + size_t(r) * cols);
    cells_ = std::move(next);
    cols_ = cols;
}

QStringList GridCells::Row(int row) const
{
    if (row < 0 || row >= rows_)
        return {};
    const auto begin = cells_.begin() + size_t(row) * cols_;
    return QStringList(begin, begin + cols_);
}

void GridCells::SetRow(int row, const QStringList& cells)
{
    if (row < 0 || row >= rows_)
        return;
    for (int c = 0; c < cols_; ++c)
        cells_[size_t(row) * cols_ + c] = c < cells.size() ? cells[c] : QString();
}

QStringList GridCells::Col(int col) const
{
    if (col < 0 || col >= cols_)
        return {};
    QStringList list;
    list.reserve(rows_);
    for (int r = 0; r < rows_; ++r)
        list.append(cells_[size_t(r) * cols_ + col]);
    return list;
}

void GridCells::SetCol(int col, const QStringList& cells)
{
    if (col < 0 || col >= cols_)
        return;
    for (int r = 0; r < rows_; ++r)
        cells_[size_t(r) * cols_ + col] = r < cells.size() ? cells[r] : QString();
}

void GridCells::SetTable(std::vector<QString>&& cells, int cols)
{
    cells_ = std::move(cells);
    cols_ = std::max(cols, 0);
    if (cols_ == 0) {
        cells_.clear();
        rows_ = 0;
        return;
    }
    rows_ = int((cells_.size() + cols_ - 1) / cols_);
    cells_.resize(size_t(rows_) * cols_);
}

std::span<const QString> GridCells::Rows(int first, int count) const
{
    first = std::clamp(first, 0, rows_);
    count = std::clamp(count, 0, rows_ - first);
    return std::span<const QString>(cells_.data() + size_t(first) * cols_, size_t(count) * cols_);
}
