#pragma once

#include "platform/instances.h"

#include <QList>
#include <QSet>
#include <QStringList>

namespace platform {

// Locks and windows held in memory.
class MemoryInstances : public Instances {
public:
    std::unique_ptr<InstanceLock> acquire(const QString& name, bool wait, QString* errorText) override;
    bool activateWindow(const QString& windowClass, const QString& title) override;

    QString failure;               // when set, no lock can be taken, for this reason
    QSet<QString> held;            // names held now; a test may add one for "another process"
    QStringList windows;           // "class|title" of the windows activateWindow() finds
    QStringList activated;         // every "class|title" asked for
};

} // namespace platform
