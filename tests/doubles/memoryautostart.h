#pragma once

#include "platform/autostart.h"

#include <QMap>

namespace platform {

// Entries held in memory; nothing reaches the user's start-up.
class MemoryAutostart : public Autostart {
public:
    bool add(AutostartScope scope, const QString& name, const QString& program, bool runOnce) override;
    bool remove(AutostartScope scope, const QString& name, bool runOnce) override;
    bool exists(AutostartScope scope, const QString& name, bool runOnce) override;

    // The program of each entry, by name.
    struct Entries {
        QMap<QString, QString> run, runOnce;
    };
    Entries user, machine;

private:
    QMap<QString, QString>& entries(AutostartScope scope, bool runOnce);
};

} // namespace platform
