#pragma once

#include <QString>

// A named, process-wide lock: a lock file under $TRV_ROOT/locks held with flock. The kernel
// frees it when the process ends, crash included, so a stale file never blocks a new start.
namespace platform {

class NamedMutex {
public:
    explicit NamedMutex(const QString& name);
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    bool valid() const { return fd_ >= 0; }
    // Another holder (this process or another) had the name before this one.
    bool alreadyExisted() const { return existed_; }

private:
    int fd_ = -1;
    bool existed_ = false;
};

} // namespace platform
