/*
 * Builds a table of caret stops once from the text's grapheme boundaries, then answers every query
 * from that table by stepping one position at a time.
 */
#include "dcl/caretstops.h"

#include <QTextBoundaryFinder>

#include <algorithm>

TDclCaretStops::TDclCaretStops(const QString& text) : stops_(std::size_t(text.size()) + 1, false)
{
    // Positions 1 and length+1 are always stops. Each boundary offset at marks position at+1,
    // because stops_ is indexed by position minus 1.
    stops_.front() = stops_.back() = true;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        stops_[std::size_t(at)] = true;
}

bool TDclCaretStops::IsStop(int pos) const
{
    return pos >= 1 && pos <= End() && stops_[std::size_t(pos - 1)];
}

int TDclCaretStops::Next(int pos) const
{
    pos = std::max(pos, 0);
    // Each pass tests the next position, e.g. with stops at 1, 3 and 4, Next(1) tries 2 and then
    // halts at 3.
    while (pos < End() && !IsStop(++pos)) {
    }
    return std::min(pos, End());
}

int TDclCaretStops::Previous(int pos) const
{
    pos = std::min(pos, End() + 1);
    while (pos > 1 && !IsStop(--pos)) {
    }
    return std::max(pos, 1);
}

int TDclCaretStops::AtOrBefore(int pos) const
{
    return IsStop(pos) ? pos : Previous(pos);
}

int TDclCaretStops::AtOrAfter(int pos) const
{
    return IsStop(pos) ? pos : Next(pos);
}
