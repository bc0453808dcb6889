/*
 * Gives access to the folder-watch factory and installs replacements, naming InotifyWatches as
 * currentService's backend type.
 */
#include "platform/folderwatch.h"

#include "platform/folderwatch_inotify.h"
#include "platform/service.h"

namespace platform {

FolderWatches& folderWatches()
{
    return currentService<FolderWatches, InotifyWatches>();
}

void installFolderWatches(std::unique_ptr<FolderWatches> w)
{
    installService(std::move(w));
}

} // namespace platform
