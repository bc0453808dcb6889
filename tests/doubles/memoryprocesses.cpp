/*
 * Answers process and window queries from the public lists, and records each start and close
 * request before answering.
 */
#include "doubles/memoryprocesses.h"

namespace platform {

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
    // removeOne drops only the first matching title, so duplicate windows need one request each.
    return windows.removeOne(title);
}

} // namespace platform
