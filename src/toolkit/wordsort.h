#pragma once

#include <QString>
#include <QStringList>

// The "word sort" order of sorted lists: letters compare without regard to case, hyphens and
// apostrophes are ignored, so "Сомово" < "С-Петербург" < "Ставрополь". Ё sorts right after Е.
// Strings equal under these rules fall back to plain code order, so the order is total.
int CompareWordSort(const QString& a, const QString& b);

inline bool WordSortLess(const QString& a, const QString& b)
{
    return CompareWordSort(a, b) < 0;
}

// Sorts in place, stably.
void SortByWords(QStringList& list);

// The index at which `item` keeps a word-sorted list sorted (after any equal items).
qsizetype WordSortInsertPosition(const QStringList& sorted, const QString& item);
