/*
 * Plays a wave sound from the source PlayFrom picks, between OnPlayBefore and OnPlayAfter, which
 * fire on every call whatever the outcome.
 */
#include "xcs/xcswav.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "platform/wavefile.h"
#include "toolkit/dispatch.h"

#include <QFile>

bool TxcsWav::Play()
{
    Fire(OnPlayBefore, this);
    platform::Sound& sound = platform::sound();
    bool played = false;
    if (PlayFrom == pfSystemEvent) {
        sound.beep();
        played = true;
    } else {
        QByteArray bytes;
        if (PlayFrom == pfFile) {
            // A file that cannot be read leaves the bytes empty, which then fails the wave check
            // just as a missing resource does.
            bytes = platform::readWholeFile(platform::hostPath(FileName()), nullptr).value_or(QByteArray());
        } else if (PlayFrom == pfResource) {
            QFile resource(QLatin1String(":/") + ResourceName);
            if (resource.open(QIODevice::ReadOnly))
                bytes = resource.readAll();
        } else {
            bytes = Data();
        }
        const bool found = platform::parseWave(bytes).has_value();
        // A parsed wave that the sound service refuses returns false without the beep; only an
        // unparsable or empty one can fall back to the beep.
        played = found && sound.playWave(bytes, {AsyncPlay, Looped, NoStopSound, NoWaitIfBusy});
        if (!found && !NoDefaultSound) {
            sound.beep();
            played = true;
        }
    }
    Fire(OnPlayAfter, this);
    return played;
}

void TxcsWav::Stop()
{
    platform::sound().stopWave();
}
