#pragma once

#include "platform/instances.h"

namespace platform {

// Lock files in $XDG_RUNTIME_DIR (else the temporary folder), the windows through X11.
class LinuxInstances : public Instances {
public:
    std::unique_ptr<InstanceLock> acquire(const QString& name, bool wait, QString* errorText) override;
    bool activateWindow(const QString& windowClass, const QString& title) override;
    static QString lockPath(const QString& name);
};

} // namespace platform
