/*
 * Gives access to the file-writing service and installs a replacement through the shared service
 * helpers.
 */
#include "platform/filewrites.h"

#include "platform/filewrites_disk.h"
#include "platform/service.h"

namespace platform {

FileWrites& fileWrites()
{
    return currentService<FileWrites, DiskFileWrites>();
}

void installFileWrites(std::unique_ptr<FileWrites> w)
{
    installService(std::move(w));
}

} // namespace platform
