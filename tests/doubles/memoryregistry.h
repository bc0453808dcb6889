#pragma once

#include "platform/registry.h"

namespace platform {

// Keys in memory only; change notices reach monitors in this process.
class MemoryRegistry : public Registry {
public:
    bool failWrites = false;    // every write fails, as a store without rights would

protected:
    RegistryTree load(RegistryRoot root) override { return trees_[int(root)]; }
    bool save(RegistryRoot root, const RegistryTree& tree) override;

private:
    QMap<int, RegistryTree> trees_;
};

} // namespace platform
