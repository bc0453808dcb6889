/*
 * Stores a table of strings in one shared QString buffer. Each cell is a Range, an offset and a
 * length, and cells_ holds them row by row. A write that fits reuses the cell's old place; a
 * longer one is appended at the end. unused_ counts characters no cell uses any more, and
 * CompactIfWasteful rebuilds the buffer once enough of it is waste.
 */
#include "toolkit/gridcells.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Small tables are never compacted: the waste is not worth a pass.
constexpr qsizetype kCompactFloor = 64 * 1024;
// Offsets and lengths are quint32, so the buffer can hold at most 2^32-1 characters.
constexpr qsizetype kMaxText = std::numeric_limits<quint32>::max();

} // namespace

QStringView GridCells::CellView(int col, int row) const
{
    if (!Inside(col, row))
        return {};
    // Cells are stored by row: column 2 of row 3 in a 5-column table is entry 17.
    const Range& r = cells_[size_t(row) * cols_ + col];
    return QStringView(text_).mid(r.offset, r.length);
}

void GridCells::SetCell(int col, int row, QStringView text)
{
    if (!Inside(col, row))
        return;
    Range& r = At(col, row);
    if (text.size() <= qsizetype(r.length)) {
        // Fits where the old text was; memmove because the new text may be part of the buffer.
        if (!text.isEmpty())
            std::memmove(text_.data() + r.offset, text.data(), size_t(text.size()) * sizeof(QChar));
        // Shrinking text in place leaves the rest of its old range unused. Old length 10 and new
        // length 4 add 6.
        unused_ += r.length - text.size();
        r.length = quint32(text.size());
        // An empty cell gets offset 0, the same form compaction gives it.
        if (r.length == 0)
            r.offset = 0;
        return;
    }
    const QChar* begin = text_.constData();
    // The source may point into text_, and appending or compacting can move that buffer, so such
    // text is copied first.
    const bool aliases = text.data() >= begin && text.data() < begin + text_.size();
    const QString own = aliases ? text.toString() : QString();
    const QStringView source = aliases ? QStringView(own) : text;
    Discard(r);
    r = Range{};
    // When the buffer would overflow, compacting is tried before the write is given up.
    if (text_.size() + source.size() > kMaxText) {
        CompactIfWasteful();
        if (text_.size() + source.size() > kMaxText)
            return;   // beyond any real page; the cell stays empty rather than corrupting others
    }
    Range& fresh = At(col, row);
    fresh.offset = quint32(text_.size());
    fresh.length = quint32(source.size());
    text_.append(source);
    CompactIfWasteful();
}

void GridCells::SetRowCount(int rows)
{
    rows = std::max(rows, 0);
    // Ranges of dropped rows are discarded before truncation; growing adds empty ranges.
    for (size_t i = size_t(rows) * cols_; i < cells_.size(); ++i)
        Discard(cells_[i]);
    cells_.resize(size_t(rows) * cols_);
    rows_ = rows;
    CompactIfWasteful();
}

void GridCells::SetColCount(int cols)
{
    cols = std::max(cols, 0);
    if (cols == cols_)
        return;
    // The table is rebuilt at the new width. Going from 3 to 2 columns keeps the first two cells
    // of each row and discards the third.
    std::vector<Range> next(size_t(rows_) * cols);
    const int keep = std::min(cols, cols_);
    for (int r = 0; r < rows_; ++r) {
        const auto row = cells_.begin() + ptrdiff_t(r) * cols_;
        std::copy(row, row + keep, next.begin() + ptrdiff_t(r) * cols);
        std::for_each(row + keep, row + cols_, [this](const Range& range) { Discard(range); });
    }
    cells_ = std::move(next);
    cols_ = cols;
    CompactIfWasteful();
}

QStringList GridCells::Row(int row) const
{
    if (row < 0 || row >= rows_)
        return {};
    QStringList list;
    list.reserve(cols_);
    for (int c = 0; c < cols_; ++c)
        list.append(Cell(c, row));
    return list;
}

void GridCells::SetRow(int row, const QStringList& cells)
{
    if (row < 0 || row >= rows_)
        return;
    for (int c = 0; c < cols_; ++c)
        SetCell(c, row, c < cells.size() ? QStringView(cells[c]) : QStringView());
}

void GridCells::MoveRow(int from, int to)
{
    if (from < 0 || to < 0 || from >= rows_ || to >= rows_ || from == to)
        return;
    const auto row = [this](int r) { return cells_.begin() + ptrdiff_t(r) * cols_; };
    // Only ranges move, never text. Moving row 1 to row 3 shifts rows 2 and 3 up by one.
    if (from < to)
        std::rotate(row(from), row(from + 1), row(to + 1));
    else
        std::rotate(row(to), row(from), row(from + 1));
}

QStringList GridCells::Col(int col) const
{
    if (col < 0 || col >= cols_)
        return {};
    QStringList list;
    list.reserve(rows_);
    for (int r = 0; r < rows_; ++r)
        list.append(Cell(col, r));
    return list;
}

void GridCells::SetCol(int col, const QStringList& cells)
{
    if (col < 0 || col >= cols_)
        return;
    for (int r = 0; r < rows_; ++r)
        SetCell(col, r, r < cells.size() ? QStringView(cells[r]) : QStringView());
}

void GridCells::SetTable(QString text, std::vector<Range> cells, int cols)
{
    cols_ = std::max(cols, 0);
    if (cols_ == 0 || text.size() > kMaxText) {
        text_.clear();
        cells_.clear();
        rows_ = 0;
        unused_ = 0;
        return;
    }
    // Rows are rounded up: 7 cells in 3 columns give 3 rows, and the last two cells are empty.
    rows_ = int((cells.size() + cols_ - 1) / cols_);
    cells.resize(size_t(rows_) * cols_);
    const quint32 size = quint32(text.size());
    // A range that reaches past the text becomes empty; comparing against size minus offset avoids
    // overflowing the sum.
    for (Range& r : cells)
        if (r.offset > size || r.length > size - r.offset)
            r = Range{};
    text_ = std::move(text);
    cells_ = std::move(cells);
    // What a file layout leaves between cells (line ends) is not counted: it is bounded, and
    // compacting it away would cost every read a second copy.
    unused_ = 0;
}

void GridCells::SetTable(const std::vector<QString>& cells, int cols)
{
    QString text;
    qsizetype size = 0;
    for (const QString& s : cells)
        size += s.size();
    text.reserve(size);
    std::vector<Range> ranges;
    ranges.reserve(cells.size());
    for (const QString& s : cells) {
        ranges.push_back(Range{quint32(text.size()), quint32(s.size())});
        text.append(s);
    }
    SetTable(std::move(text), std::move(ranges), cols);
}

void GridCells::CompactIfWasteful()
{
    // Compacts only when at least 64K characters are unused and they are at least half the buffer.
    // For example, 100K unused in a 200K buffer compacts.
    if (unused_ < kCompactFloor || unused_ * 2 < text_.size())
        return;
    QString next;
    next.reserve(text_.size() - unused_);
    for (Range& r : cells_) {
        const quint32 offset = quint32(next.size());
        next.append(QStringView(text_).mid(r.offset, r.length));
        // Cells are copied in table order, so the new buffer holds no gaps.
        r.offset = r.length ? offset : 0;
    }
    text_ = std::move(next);
    unused_ = 0;
}
