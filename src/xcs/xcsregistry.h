#pragma once

#include "platform/registry.h"

#include <QString>
#include <memory>

// Registry and auto-start routines of the library.

// Opens (creating) the key and writes a string value, as an expandable string when it holds
// "%". ERegistryException when the key cannot be opened or the value not written.
void xcsWriteRegistryString(platform::RegistryRoot root, const QString& key, const QString& name, const QString& value);

enum TxcsAutoExecKind {
    aekMachineRun, aekMachineRunOnce, aekUserRun, aekUserRunOnce, aekServiceRun, aekServiceRunOnce
};

// The classic place of a kind's entries: "Software\Microsoft\Windows\CurrentVersion\Run" and
// its relatives, machine kinds under the local machine and user kinds under the current user.
struct TxcsAutoRunKey {
    platform::RegistryRoot root;
    QString key;
};
TxcsAutoRunKey xcsAutoRunKey(TxcsAutoExecKind kind);

// Adds or removes the program's start-up entry (named after the file, without its extension).
// Service kinds do nothing; every failure gives False.
bool xcsRegisterAutoRun(TxcsAutoExecKind kind, const QString& fileName);
bool xcsUnregisterAutoRun(TxcsAutoExecKind kind, const QString& fileName);

// What a registry change monitor waits for: the descriptors to poll and the state of the key
// when it was armed. changed() compares and re-arms.
enum TxcsRegistryFilter : unsigned {
    xcsRegNameChange = 1, xcsRegAttributeChange = 2, xcsRegValueChange = 4, xcsRegSecurityChange = 8
};

class TxcsRegistryChangeWait {
public:
    TxcsRegistryChangeWait(platform::RegistryRoot root, const QString& key, bool subtree, unsigned filter);
    std::vector<int> Fds() const { return notifier_->fds(); }
    // True when what the filter looks at differs from the armed state; the wait is then re-armed.
    bool Changed();
    // Forgets the notices that came, so that the next wait waits for a new one.
    void Reset() { notifier_->clear(); }
    // The system's error (errno) when the wait could not be armed; 0 when it is.
    int Error() const { return notifier_->error(); }

private:
    QByteArray Take();

    platform::RegistryRoot root_;
    QString key_;
    bool subtree_;
    unsigned filter_;
    std::unique_ptr<platform::RegistryNotifier> notifier_;
    QByteArray armed_;
};

// An armed wait on the key's changes (a missing key too: its appearing is a change). nullptr
// with errno kept when it cannot be armed: EINVAL for a filter that asks for nothing or for
// what is not a filter flag, or the system's error when the notices cannot be set up.
std::unique_ptr<TxcsRegistryChangeWait> xcsRegistryChangeWait(platform::RegistryRoot root, const QString& key, bool subtree, unsigned filter);
// Resets the wait's notices; False with errno EBADF when there is no wait.
bool xcsResetEvent(TxcsRegistryChangeWait* wait);
// Closes the wait when there is one; True when one was closed.
bool xcsCloseHandle(std::unique_ptr<TxcsRegistryChangeWait>& wait);
