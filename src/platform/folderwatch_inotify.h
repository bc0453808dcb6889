/*
 * InotifyWatch keeps one inotify descriptor, which is -1 when creation failed, so arm then fails.
 * It also keeps the root, subtree flag and change mask given to arm, so rewatch can rebuild after
 * a queue overflow, and a map from watch descriptor to folder path that names newly made
 * subfolders.
 */
#pragma once

#include "platform/folderwatch.h"

#include <QHash>
#include <QString>

namespace platform {

// One inotify descriptor with a watch on each folder.
class InotifyWatch : public FolderWatch {
public:
    InotifyWatch();
    ~InotifyWatch() override;
    InotifyWatch(const InotifyWatch&) = delete;
    InotifyWatch& operator=(const InotifyWatch&) = delete;

    bool arm(const QString& hostFolder, bool subtree, unsigned changes) override;
    int fd() const override { return fd_; }
    bool readChanges() override;

private:
    void disarm();
    void add(const QString& folder);
    void addBelow(const QString& folder);
    void rewatch();

    int fd_ = -1;
    QString root_;
    bool subtree_ = false;
    unsigned changes_ = 0;
    QHash<int, QString> folders_;   // by watch descriptor
};

class InotifyWatches : public FolderWatches {
public:
    std::unique_ptr<FolderWatch> create() override { return std::make_unique<InotifyWatch>(); }
};

} // namespace platform
