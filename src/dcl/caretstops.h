#pragma once

#include <QString>
#include <vector>

// Where a caret may stand in a text, positions counted from 1 to length+1: between the characters
// a reader sees (grapheme clusters), so never inside a surrogate pair, between a letter and its
// combining mark, or between the CR and the LF of a line break.
class TDclCaretStops {
public:
    explicit TDclCaretStops(const QString& text);

    bool IsStop(int pos) const;
    // The first stop after pos, at most length+1; the last stop before pos, at least 1.
    int Next(int pos) const;
    int Previous(int pos) const;
    // pos itself when it is a stop, else the nearest stop before it, or after it.
    int AtOrBefore(int pos) const;
    int AtOrAfter(int pos) const;

private:
    int End() const { return int(stops_.size()); }   // length+1
    std::vector<bool> stops_;                        // [pos - 1]
};
