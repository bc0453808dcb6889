#include "daynightmap/mappictureread.h"

#include "daynightmap/mapchoice.h"

#include <future>

namespace {

struct StartedRead {
    QString name;
    std::future<PictureLoad> outcome;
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
    if (started.outcome.valid())
        started.outcome.wait();   // one read at a time; its picture goes unused
    started.name = name;
    started.outcome = name.isEmpty() ? std::future<PictureLoad>()
                                     : std::async(std::launch::async, [name] { return DecodePictureFile(name); });
}

PictureLoad TakeMapPicture(const QString& line35)
{
    const QString name = MapPictureFile(MapChoiceFromLine(line35));
    if (name.isEmpty())
        return {};
    StartedRead& started = Started();
    if (started.outcome.valid() && started.name == name) {
        PictureLoad load = started.outcome.get();
        started.name.clear();
        return load;
    }
    return DecodePictureFile(name);
}
