/*
 * Orders strings for word-sorted lists by comparing case-folded letter weights while skipping
 * hyphens and apostrophes, then falling back to plain code order. CompareWordSort compares two
 * strings directly. SortByWords works out the same weights once per item as keys, so a sort agrees
 * with CompareWordSort. WordSortInsertPosition binary-searches a list already in that order.
 */
#include "toolkit/wordsort.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool Ignored(QChar c)
{
    return c == QLatin1Char('-') || c == QLatin1Char('\'');
}

// Twice the lower-case code, so that Ё can stand between Е and Ж.
int Weight(QChar c)
{
    // Е (U+0435) weighs 2154, ё 2155 and ж 2156, so Ё falls between Е and Ж while every other
    // letter keeps its code order.
    const char16_t lower = c.toLower().unicode();
    if (lower == u'ё')
        return 2 * int(u'е') + 1;
    return 2 * int(lower);
}

} // namespace

int CompareWordSort(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    for (;;) {
        while (i < a.size() && Ignored(a[i]))
            ++i;
        while (j < b.size() && Ignored(b[j]))
            ++j;
        if (i == a.size() || j == b.size())
            break;
        const int wa = Weight(a[i]);
        const int wb = Weight(b[j]);
        if (wa != wb)
            return wa < wb ? -1 : 1;
        ++i;
        ++j;
    }
    const bool aDone = i == a.size();
    const bool bDone = j == b.size();
    // A string whose letters are a prefix of the other's comes first: "ab" against "abc" gives -1.
    if (aDone != bDone)
        return aDone ? -1 : 1;
    // Only equal weights and lengths reach here: "ab" against "a-b" compares 'b' with the hyphen
    // (0x2D), so "a-b" comes first and the result is 1.
    const int plain = a.compare(b);
    return plain < 0 ? -1 : plain > 0 ? 1 : 0;
}

void SortByWords(QStringList& list)
{
    if (std::is_sorted(list.begin(), list.end(), WordSortLess))
        return;   // the built-in lists come in order
    // Each item's weights once, rather than again at every comparison.
    struct Keyed {
        std::u32string key;
        qsizetype index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i) {
        std::u32string key;
        key.reserve(size_t(list[i].size()));
        for (QChar c : list[i])
            if (!Ignored(c))
                key.push_back(char32_t(Weight(c)));
        keyed.push_back({std::move(key), i});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [&list](const Keyed& a, const Keyed& b) {
        if (const int byWeight = a.key.compare(b.key))
            return byWeight < 0;
        // Equal keys fall back to plain compare, as CompareWordSort does, so the comparator stays
        // a strict order.
        return list[a.index].compare(list[b.index]) < 0;
    });
    QStringList sorted;
    sorted.reserve(list.size());
    for (const Keyed& k : keyed)
        sorted.append(std::move(list[k.index]));
    list = std::move(sorted);
}

qsizetype WordSortInsertPosition(const QStringList& sorted, const QString& item)
{
    // upper_bound places the item after equal ones; the list must already be in word-sort order.
    return std::upper_bound(sorted.begin(), sorted.end(), item, WordSortLess) - sorted.begin();
}
