#pragma once

#include "platform/autostart.h"

namespace platform {

// Entry files in the XDG autostart folders.
class XdgAutostart : public Autostart {
public:
    bool add(AutostartScope scope, const QString& name, const QString& program, bool runOnce) override;
    bool remove(AutostartScope scope, const QString& name, bool runOnce) override;
    bool exists(AutostartScope scope, const QString& name, bool runOnce) override;

    static QString folder(AutostartScope scope);
    // "<name>.desktop", and "<name>.run-once.desktop" for the run-once kind.
    static QString entryFile(AutostartScope scope, const QString& name, bool runOnce);
};

} // namespace platform
