#pragma once

#include <QHash>
#include <QString>

// Changes in a folder (and optionally every folder below it) through inotify.
namespace platform {

// What to report, with the classic change-notification values.
enum FolderChange : unsigned {
    fcFileName = 0x1, fcDirName = 0x2, fcAttributes = 0x4, fcSize = 0x8, fcLastWrite = 0x10, fcSecurity = 0x100
};

class FolderWatch {
public:
    FolderWatch();
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Drops the old watches and watches the folder (and its subfolders, also those made later,
    // with `subtree`); false when the folder cannot be watched.
    bool arm(const QString& hostFolder, bool subtree, unsigned changes);
    void disarm();
    // Readable (poll) when changes are waiting.
    int fd() const { return fd_; }
    // Reads what is waiting; true when any of it is a change asked for.
    bool readChanges();

private:
    void add(const QString& folder);

    int fd_ = -1;
    bool subtree_ = false;
    unsigned changes_ = 0;
    QHash<int, QString> folders_;   // by watch descriptor
};

} // namespace platform
