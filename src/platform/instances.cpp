#include "platform/instances.h"

#include "platform/lockfile.h"
#include "platform/service.h"

#include <QDir>
#include <QUrl>

namespace platform {
namespace {

class FileInstanceLock : public InstanceLock {
public:
    explicit FileInstanceLock(LockFile file) : file_(std::move(file)) {}

private:
    LockFile file_;
};

class MemoryInstanceLock : public InstanceLock {
public:
    MemoryInstanceLock(QSet<QString>& held, const QString& name) : held_(held), name_(name) { held_.insert(name_); }
    ~MemoryInstanceLock() override { held_.remove(name_); }

private:
    QSet<QString>& held_;
    QString name_;
};

} // namespace

QString LinuxInstances::lockPath(const QString& name)
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::tempPath();
    // The name may hold "/" and anything else; it becomes one safe file name.
    return folder + QLatin1String("/trv-instance-") + QString::fromLatin1(QUrl::toPercentEncoding(name)) + QLatin1String(".lock");
}

std::unique_ptr<InstanceLock> LinuxInstances::acquire(const QString& name, bool wait)
{
    LockFile file;
    if (!file.lock(lockPath(name), wait))
        return nullptr;
    return std::make_unique<FileInstanceLock>(std::move(file));
}

std::unique_ptr<InstanceLock> MemoryInstances::acquire(const QString& name, bool)
{
    if (held.contains(name))
        return nullptr;
    return std::make_unique<MemoryInstanceLock>(held, name);
}

bool MemoryInstances::activateWindow(const QString& windowClass, const QString& title)
{
    const QString key = windowClass + u'|' + title;
    activated << key;
    return windows.contains(key);
}

Instances& instances()
{
    return currentService<Instances, LinuxInstances>();
}

void installInstances(std::unique_ptr<Instances> i)
{
    installService(std::move(i));
}

} // namespace platform
