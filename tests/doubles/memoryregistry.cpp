/*
 * Stores each root's whole tree on save, unless writes are set to fail.
 */
#include "doubles/memoryregistry.h"

namespace platform {

bool MemoryRegistry::save(RegistryRoot root, const RegistryTree& tree)
{
    if (failWrites)
        return false;
    trees_[int(root)] = tree;
    return true;
}

} // namespace platform
