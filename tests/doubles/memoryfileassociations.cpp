/*
 * Stores associations by extension: adding replaces one with the same extension and always
 * succeeds, and removing reports whether one existed.
 */
#include "doubles/memoryfileassociations.h"

namespace platform {

bool MemoryFileAssociations::add(const FileTypeAssociation& type)
{
    types.insert(type.extension, type);
    return true;
}

bool MemoryFileAssociations::remove(const QString& extension)
{
    return types.remove(extension) > 0;
}

} // namespace platform
