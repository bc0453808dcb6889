#pragma once

#include <QString>

#include <memory>

// Telling whether another copy of the program runs, and bringing its window forward.
namespace platform {

class InstanceLock {
public:
    virtual ~InstanceLock() = default;
};

class Instances {
public:
    virtual ~Instances() = default;
    // Takes the named lock, whatever the name holds; nullptr when another holder has it (without
    // `wait`), or when it cannot be taken at all, and then *errorText says why (it is left empty
    // for another holder). The lock is given back when the object goes or the process ends.
    virtual std::unique_ptr<InstanceLock> acquire(const QString& name, bool wait, QString* errorText) = 0;
    // Restores and raises the top-level window of the program class `windowClass` titled `title`;
    // false when there is none.
    virtual bool activateWindow(const QString& windowClass, const QString& title) = 0;
};

Instances& instances();
// Takes ownership; nullptr restores the real backend.
void installInstances(std::unique_ptr<Instances> i);

} // namespace platform
