#pragma once

#include <QtGlobal>

#include <array>
#include <climits>
#include <optional>

// The rows a change of a grid's table touched: first to last, both included. `last` at kToEnd
// also covers the row count: rows from `first` on may have come or gone.
struct GridRowSpan {
    static constexpr int kToEnd = INT_MAX;
    int first = INT_MAX;
    int last = -1;

    bool Empty() const { return first > last; }
    bool ReachesEnd() const { return last == kToEnd; }
};

// Counts the changes of a table and remembers the rows of the latest ones, so that what is
// derived from the rows (an encoded page, a scan) can be brought up to date by redoing only the
// rows that changed. Every change goes through Note: a version the log cannot account for gives
// no answer, and the caller starts over.
class GridChangeLog {
public:
    GridChangeLog();

    // Differs between any two logs of one process, so a cache can tell tables apart.
    quint64 Id() const { return id_; }
    quint64 Version() const { return version_; }

    void Note(int firstRow, int lastRow);
    void NoteAll() { Note(0, GridRowSpan::kToEnd); }

    // The rows changed after `version` (an empty span when none); none when the log no longer
    // reaches back that far.
    std::optional<GridRowSpan> ChangedSince(quint64 version) const;

private:
    static constexpr size_t kKept = 1024;
    std::array<GridRowSpan, kKept> spans_{};   // by version modulo kKept
    quint64 id_;
    quint64 version_ = 0;
};
