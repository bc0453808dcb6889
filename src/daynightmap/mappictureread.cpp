/*
 * Keeps at most one background read of a map picture in a function-local static, together with the
 * name it reads. A later take for the same settings line collects that outcome instead of reading
 * again; a take with no matching read reads on the calling thread.
 */
#include "daynightmap/mappictureread.h"

#include "daynightmap/mapchoice.h"

#include <future>

namespace {

struct StartedRead {
    QString name;
    std::future<PendingLoad> outcome;
};

StartedRead& Started()
{
    static StartedRead started;
    return started;
}

} // namespace

void StartMapPictureRead(const QString& line35)
{
    const QString name = MapPictureFile(MapChoiceFromLine(line35));
    StartedRead& started = Started();
    if (started.outcome.valid() && started.name == name)
        return;   // already being read
    if (started.outcome.valid())
        started.outcome.wait();   // one read at a time; its picture goes unused
    started.name = name;
    // An empty name leaves an invalid future, so nothing counts as started.
    started.outcome = name.isEmpty() ? std::future<PendingLoad>()
                                     : std::async(std::launch::async, [name] { return ReadPictureUnconverted(name); });
}

PendingLoad TakeUnconvertedMapPicture(const QString& line35)
{
    const QString name = MapPictureFile(MapChoiceFromLine(line35));
    if (name.isEmpty())
        return {};
    StartedRead& started = Started();
    if (started.outcome.valid() && started.name == name) {
        // get waits for the thread and leaves the future invalid; clearing the name stops a stale
        // match.
        PendingLoad load = started.outcome.get();
        started.name.clear();
        return load;
    }
    return ReadPictureUnconverted(name);
}
