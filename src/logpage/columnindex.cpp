/*
 * Keeps a hash of one column's cell for every row, so FindLast compares text only where the hashes
 * agree. Update brings the hashes up to date before each search. It re-hashes only the rows the
 * grid reports changed, and every row when the grid cannot tell or is another grid or table.
 */
#include "logpage/columnindex.h"

#include "toolkit/tstringgrid.h"

#include <QHash>

#include <algorithm>

int ColumnIndex::FindLast(const TStringGrid& grid, QStringView text)
{
    Update(grid);
    // Only 32 bits of the hash are compared. A match is confirmed by comparing the cell text, so a
    // collision costs one comparison but never gives a wrong row. Scanning from the end makes the
    // first match found the last one.
    const auto hash = quint32(qHash(text));
    for (int r = int(hashes_.size()) - 1; r >= 0; --r)
        if (hashes_[size_t(r)] == hash && grid.CellView(col_, r) == text)
            return r;
    return -1;
}

void ColumnIndex::Update(const TStringGrid& grid)
{
    if (grid_ == &grid && tableId_ == grid.TableId()) {
        if (version_ == grid.ContentVersion())
            return;
        // An empty optional means the grid cannot say what changed since version_, so control
        // falls through to hashing every row.
        if (const std::optional<GridRowSpan> changed = grid.RowsChangedSince(version_)) {
            version_ = grid.ContentVersion();
            if (changed->Empty())
                return;
            const int rows = grid.RowCount();
            // When the changed rows reach the end, or the row count differs, rows from the first
            // changed one (clamped to the known count) are hashed and the vector is resized. With
            // 10 hashes, a change from row 8 on and 12 rows, rows 8 to 11 are hashed.
            if (changed->ReachesEnd() || rows != int(hashes_.size())) {
                HashRows(grid, std::clamp(changed->first, 0, int(hashes_.size())));
                return;
            }
            // Otherwise only the changed rows that lie inside the grid are hashed again, in place.
            for (int r = std::max(changed->first, 0); r <= std::min(changed->last, rows - 1); ++r)
                hashes_[size_t(r)] = quint32(qHash(grid.CellView(col_, r)));
            return;
        }
    }
    // Another grid or table: the new identity is recorded and every row is hashed.
    grid_ = &grid;
    tableId_ = grid.TableId();
    version_ = grid.ContentVersion();
    HashRows(grid, 0);
}

// Rows from `first` to the end, the row count with them.
void ColumnIndex::HashRows(const TStringGrid& grid, int first)
{
    const int rows = grid.RowCount();
    hashes_.resize(size_t(rows));
    for (int r = first; r < rows; ++r)
        hashes_[size_t(r)] = quint32(qHash(grid.CellView(col_, r)));
}
