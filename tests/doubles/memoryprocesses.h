#pragma once

#include "platform/processes.h"

#include <QStringList>

namespace platform {

// A process list and window list held in memory; records what is asked of it.
class MemoryProcesses : public Processes {
public:
    bool isRunning(const QString& exeName) override;
    bool start(const QString& commandLine, QString* errorText) override;
    bool closeWindowByTitle(const QString& title) override;

    QStringList running;        // executable names isRunning() sees
    QStringList started;        // every command line given to start()
    QString startError;         // when not empty, start() fails with this text
    QStringList windows;        // titles of open top-level windows; a closed one is removed
    QStringList closeRequests;  // every title given to closeWindowByTitle()
};

} // namespace platform
