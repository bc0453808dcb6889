/*
 * Hands out numbers by case-folded name, in order of first registration, from one table that a
 * mutex guards.
 */
#include "toolkit/registeredmessages.h"

#include <QHash>
#include <mutex>

unsigned RegisterWindowMessage(const QString& name)
{
    constexpr unsigned first = 0xC000, last = 0xFFFF;
    static std::mutex guard;
    static QHash<QString, unsigned> numbers;
    if (name.isEmpty())
        return 0;
    const QString key = name.toCaseFolded();
    std::lock_guard lock(guard);
    if (auto it = numbers.constFind(key); it != numbers.constEnd())
        return *it;
    // Numbers follow the table size: the first name gets 0xC000 and the second 0xC001. After 16384
    // names the next would pass 0xFFFF, so 0 is returned and nothing is stored.
    const unsigned next = first + unsigned(numbers.size());
    if (next > last)
        return 0;
    numbers.insert(key, next);
    return next;
}
