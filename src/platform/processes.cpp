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
    return runningName.compare(exeName, Qt::CaseInsensitive) == 0;
}

bool MemoryProcesses::isRunning(const QString& exeName)
{
    for (const QString& name : running)
        if (sameExecutableName(name, exeName))
            return true;
    return false;
}

bool MemoryProcesses::start(const QString& commandLine, QString* errorText)
{
    started.append(commandLine);
    if (startError.isEmpty())
        return true;
    if (errorText)
        *errorText = startError;
    return false;
}

bool MemoryProcesses::closeWindowByTitle(const QString& title)
{
    closeRequests.append(title);
    return windows.removeOne(title);
}

} // namespace platform
