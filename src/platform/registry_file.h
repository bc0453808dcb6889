#pragma once

#include "platform/lockfile.h"
#include "platform/registry.h"

namespace platform {

// One JSON file per root in $TRV_ROOT/registry, replaced atomically on every write; monitors
// also notice writes by other processes through inotify on the folder.
class FileRegistry : public Registry {
public:
    std::unique_ptr<RegistryNotifier> notifier(RegistryRoot root) override;

protected:
    RegistryTree load(RegistryRoot root) override;
    // A file that cannot be read as keys is not written over: a damaged one is kept aside under
    // a new name, one that cannot be read at all refuses the change; either is reported.
    std::optional<RegistryTree> loadForChange(RegistryRoot root) override;
    bool save(RegistryRoot root, const RegistryTree& tree) override;
    void beginChange(RegistryRoot root) override;
    void endChange(RegistryRoot root) override;

private:
    LockFile writing_;
};

QString registryFolder();

} // namespace platform
