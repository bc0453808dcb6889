/*
 * Keeps the standing file failures, one per file and access kind, in the order they last failed.
 */
#include "app/filefailures.h"

#include <algorithm>

bool FileFailures::Failed(const QString& file, FileAccess access, const QString& message)
{
    const auto it = std::find_if(standing_.begin(), standing_.end(),
                                 [&](const Failure& f) { return f.file == file && f.access == access; });
    const bool first = it == standing_.end();
    // A repeat failure moves its entry to the end with the new message, so Standing reports it as
    // the latest.
    if (!first)
        standing_.erase(it);
    standing_.push_back({file, access, message});
    return first;
}

void FileFailures::Succeeded(const QString& file, FileAccess access)
{
    std::erase_if(standing_, [&](const Failure& f) { return f.file == file && f.access == access; });
}

QString FileFailures::Standing() const
{
    return standing_.empty() ? QString() : standing_.back().message;
}
