#pragma once

#include "platform/lockfile.h"
#include "platform/registry.h"

#include <set>

namespace platform {

// One JSON file per root in $TRV_ROOT/registry, replaced atomically on every write; monitors
// also notice writes by other processes through inotify on the folder.
class FileRegistry : public Registry {
public:
    std::unique_ptr<RegistryNotifier> notifier(RegistryRoot root) override;

protected:
    // A file that cannot be read, or not as keys, is reported at the first read, as a change
    // would; it then reads as no keys.
    RegistryTree load(RegistryRoot root) override;
    // A file that cannot be read as keys is not written over: a damaged one is kept aside under
    // a new name, one that cannot be read at all refuses the change; either is reported.
    std::optional<RegistryTree> loadForChange(RegistryRoot root) override;
    bool save(RegistryRoot root, const RegistryTree& tree) override;
    void beginChange(RegistryRoot root) override;
    void endChange(RegistryRoot root) override;

private:
    // What loadForChange() does, reporting in the words of a read or of a change.
    std::optional<RegistryTree> examine(RegistryRoot root, bool reading);

    LockFile writing_;
    // Roots whose file cannot be read, or was damaged and could not be kept aside: a read reports
    // that once, not at every read (monitors read often); a change still reports each refusal.
    std::set<RegistryRoot> stuck_;
};

QString registryFolder();

} // namespace platform
