/*
 * Locks are names in the shared held set: a lock object adds its name when made and removes it
 * when destroyed, so a second acquire of a held name fails until the first lock is gone.
 */
#include "doubles/memoryinstances.h"

namespace platform {
namespace {

class MemoryInstanceLock : public InstanceLock {
public:
    MemoryInstanceLock(QSet<QString>& held, const QString& name) : held_(held), name_(name) { held_.insert(name_); }
    ~MemoryInstanceLock() override { held_.remove(name_); }

private:
    QSet<QString>& held_;
    QString name_;
};

} // namespace

std::unique_ptr<InstanceLock> MemoryInstances::acquire(const QString& name, bool, QString* errorText)
{
    if (errorText)
        *errorText = failure;
    if (!failure.isEmpty() || held.contains(name))
        return nullptr;
    return std::make_unique<MemoryInstanceLock>(held, name);
}

bool MemoryInstances::activateWindow(const QString& windowClass, const QString& title)
{
    // Windows are matched by the key "class|title", and every request is recorded whether found or
    // not.
    const QString key = windowClass + u'|' + title;
    activated << key;
    return windows.contains(key);
}

} // namespace platform
