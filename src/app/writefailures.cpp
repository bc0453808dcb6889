/*
 * Keeps one entry per failing file. A repeated failure moves the file to the end, so the latest
 * standing failure is always last, and a successful write drops the entry.
 */
#include "app/writefailures.h"

#include <algorithm>

bool WriteFailures::Failed(const QString& file, const QString& message)
{
    const auto it = std::find_if(standing_.begin(), standing_.end(), [&](const auto& f) { return f.first == file; });
    const bool first = it == standing_.end();
    if (!first)
        standing_.erase(it);
    standing_.emplace_back(file, message);
    return first;
}

void WriteFailures::Written(const QString& file)
{
    std::erase_if(standing_, [&](const auto& f) { return f.first == file; });
}

QString WriteFailures::Standing() const
{
    return standing_.empty() ? QString() : standing_.back().second;
}
