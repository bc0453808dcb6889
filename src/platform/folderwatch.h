#pragma once

#include <QString>

#include <memory>

// Changes in a folder (and optionally every folder below it) through inotify.
namespace platform {

// What to report, with the classic change-notification values.
enum FolderChange : unsigned {
    fcFileName = 0x1, fcDirName = 0x2, fcAttributes = 0x4, fcSize = 0x8, fcLastWrite = 0x10, fcSecurity = 0x100
};

class FolderWatch {
public:
    virtual ~FolderWatch() = default;
    // Drops the old watches and watches the folder (and its subfolders, also those made later,
    // with `subtree`); false when the folder cannot be watched.
    virtual bool arm(const QString& hostFolder, bool subtree, unsigned changes) = 0;
    // Readable (poll) when changes are waiting.
    virtual int fd() const = 0;
    // Reads what is waiting; true when any of it is a change asked for.
    virtual bool readChanges() = 0;
};

// Makes the watches; a test may install one that reports changes it is told of.
class FolderWatches {
public:
    virtual ~FolderWatches() = default;
    virtual std::unique_ptr<FolderWatch> create() = 0;
};

FolderWatches& folderWatches();
// Takes ownership; nullptr restores the real backend.
void installFolderWatches(std::unique_ptr<FolderWatches> w);

} // namespace platform
