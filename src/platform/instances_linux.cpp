/*
 * Backs instance locks with files: each lock name maps to one file in the runtime folder, and an
 * InstanceLock is only a wrapper that owns the LockFile holding that file's flock.
 */
#include "platform/instances_linux.h"

#include "platform/lockfile.h"

#include <QDir>

namespace platform {
namespace {

class FileInstanceLock : public InstanceLock {
public:
    // Taking the LockFile by move makes this object its only owner, so the lock lasts exactly as
    // long as the returned InstanceLock.
    explicit FileInstanceLock(LockFile file) : file_(std::move(file)) {}

private:
    LockFile file_;
};

} // namespace

QString LinuxInstances::lockPath(const QString& name)
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An unset runtime folder, or one that does not exist, falls back to the temporary folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::tempPath();
    return folder + u'/' + lockFileName(folder, QStringLiteral("trv-instance-"), name);
}

std::unique_ptr<InstanceLock> LinuxInstances::acquire(const QString& name, bool wait, QString* errorText)
{
    LockFile file;
    // On failure LockFile::lock has already filled *errorText, or left it empty when another
    // holder has the lock.
    if (!file.lock(lockPath(name), wait, errorText))
        return nullptr;
    return std::make_unique<FileInstanceLock>(std::move(file));
}

} // namespace platform
