/*
 * Hands out one replaceable file-type backend, the XDG file backend unless another is installed.
 */
#include "platform/fileassociations.h"

#include "platform/fileassociations_xdg.h"
#include "platform/service.h"

namespace platform {

FileAssociations& fileAssociations()
{
    return currentService<FileAssociations, XdgFileAssociations>();
}

void installFileAssociations(std::unique_ptr<FileAssociations> a)
{
    installService(std::move(a));
}

} // namespace platform
