#pragma once

#include <QString>

namespace platform {

// An exclusive flock on a file, held while the object lives and freed by the kernel when the
// process ends. Two objects on one file exclude each other, also inside one process.
class LockFile {
public:
    LockFile() = default;
    ~LockFile();
    LockFile(LockFile&& other) noexcept;
    LockFile& operator=(LockFile&& other) noexcept;

    // Opens (creating) the file and takes the lock; without `wait` gives up at once when another
    // holder has it. False also when the file cannot be made or locked, and then *errorText says
    // why; it is left empty when the only reason is another holder.
    bool lock(const QString& hostPath, bool wait, QString* errorText = nullptr);
    void unlock();
    bool locked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// A file name in `folder` that stands for `name`, whatever it holds: "<prefix><name
// percent-encoded>.lock", or, where that is longer than the folder's file system allows,
// "<prefix>sha256=<hash of the name>.lock". Different names give different files.
QString lockFileName(const QString& folder, const QString& prefix, const QString& name);

} // namespace platform
