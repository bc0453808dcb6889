#pragma once

#include "platform/folderwatch.h"

#include <list>
#include <mutex>

namespace platform {

// Watches that see only what the test reports through change().
class MemoryFolderWatches : public FolderWatches {
public:
    std::unique_ptr<FolderWatch> create() override;
    // Reports a change of the given kind in the folder (a host path) to the watches that see it.
    void change(const QString& hostFolder, unsigned kind);

    struct Armed {
        QString folder;
        bool subtree = false;
        unsigned changes = 0;
        int fd = -1;
    };
    // Shared with the watches, which may outlive the backend on a worker that is still ending.
    struct State {
        std::mutex mutex;
        std::list<Armed*> armed;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace platform
