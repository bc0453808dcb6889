/*
 * Gives out the current Processes backend, LinuxProcesses by default, and holds the name rule
 * every backend shares.
 */
#include "platform/processes.h"

#include "platform/service.h"
#include "platform/processes_linux.h"

namespace platform {

Processes& processes()
{
    return currentService<Processes, LinuxProcesses>();
}

void installProcesses(std::unique_ptr<Processes> p)
{
    installService(std::move(p));
}

bool sameExecutableName(const QString& runningName, const QString& exeName)
{
    if (exeName.isEmpty() || exeName.contains(u'/') || exeName.contains(u'\\'))
        return false;
    // Whole names only: "app" does not match "app.exe".
    return runningName.compare(exeName, Qt::CaseInsensitive) == 0;
}

} // namespace platform
