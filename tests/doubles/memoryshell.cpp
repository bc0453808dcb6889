/*
 * Appends each URL or command line to its list, then returns the shared succeed flag.
 */
#include "doubles/memoryshell.h"

namespace platform {

bool MemoryShell::openUrl(const QString& url)
{
    urls.append(url);
    return succeed;
}

bool MemoryShell::runCommand(const QString& commandLine)
{
    commands.append(commandLine);
    return succeed;
}

} // namespace platform
