/*
 * Records each table change as a row span in a ring of kKept slots indexed by version modulo
 * kKept. ChangedSince merges the spans still held after a given version.
 */
#include "toolkit/gridchanges.h"

#include <algorithm>
#include <atomic>

namespace {

std::atomic<quint64> g_nextId{1};

} // namespace

GridChangeLog::GridChangeLog() : id_(g_nextId++) {}

void GridChangeLog::Note(int firstRow, int lastRow)
{
    ++version_;
    spans_[version_ % kKept] = GridRowSpan{std::max(firstRow, 0), std::max(lastRow, 0)};
}

std::optional<GridRowSpan> GridChangeLog::ChangedSince(quint64 version) const
{
    // More than kKept versions back, the needed slots have been overwritten.
    if (version > version_ || version_ - version > kKept)
        return std::nullopt;
    GridRowSpan all;
    for (quint64 v = version + 1; v <= version_; ++v) {
        const GridRowSpan& s = spans_[v % kKept];
        all.first = std::min(all.first, s.first);
        all.last = std::max(all.last, s.last);
    }
    return all;
}
