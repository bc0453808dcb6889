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
    // holder has it. False also when the file cannot be made.
    bool lock(const QString& hostPath, bool wait);
    void unlock();
    bool locked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace platform
