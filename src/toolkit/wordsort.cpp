#include "toolkit/wordsort.h"

#include <algorithm>

namespace {

bool Ignored(QChar c)
{
    return c == QLatin1Char('-') || c == QLatin1Char('\'');
}

// Twice the lower-case code, so that Ё can stand between Е and Ж.
int Weight(QChar c)
{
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
    if (aDone != bDone)
        return aDone ? -1 : 1;
    const int plain = a.compare(b);
    return plain < 0 ? -1 : plain > 0 ? 1 : 0;
}

void SortByWords(QStringList& list)
{
    std::stable_sort(list.begin(), list.end(), WordSortLess);
}

qsizetype WordSortInsertPosition(const QStringList& sorted, const QString& item)
{
    return std::upper_bound(sorted.begin(), sorted.end(), item, WordSortLess) - sorted.begin();
}
