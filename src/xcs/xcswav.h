#pragma once

#include "toolkit/tcontrol.h"
#include "xcs/xcsfilestorage.h"

enum TxcsPlayFrom { pfFile, pfResource, pfDFM, pfSystemEvent };

// A wave sound from a file, a resource of the program (":/" + ResourceName), the data kept with
// the component, or a system event. This system has no event sounds: an event plays the beep.
class TxcsWav : public TxcsCustomFileStorage {
public:
    using TxcsCustomFileStorage::TxcsCustomFileStorage;

    bool AsyncPlay = true;
    QString EventAlias = QStringLiteral(".Default");
    bool Looped = false;
    bool NoDefaultSound = true;   // a sound that cannot be found plays nothing rather than the beep
    bool NoStopSound = false;
    bool NoWaitIfBusy = true;
    TxcsPlayFrom PlayFrom = pfFile;
    QString ResourceName = QStringLiteral("WAVE1");

    TNotifyEvent OnPlayBefore;
    TNotifyEvent OnPlayAfter;

    // True when the sound started.
    bool Play();
    void Stop();
};
