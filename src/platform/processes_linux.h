#pragma once

#include "platform/processes.h"

namespace platform {

// /proc for the process list, PATH for starting, Xlib for closing windows.
class LinuxProcesses : public Processes {
public:
    bool isRunning(const QString& exeName) override;
    bool start(const QString& commandLine, QString* errorText) override;
    bool closeWindowByTitle(const QString& title) override;
};

} // namespace platform
