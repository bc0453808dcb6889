/*
 * Writes registry strings, adds and removes the program's start-up entries, and sets up waits on
 * registry changes through the platform layer. A start-up entry takes its name from the file and
 * its user or machine scope from the kind; service kinds are refused. A TxcsRegistryChangeWait
 * records a fingerprint of the key when it is armed. Callers poll Fds, and Changed compares a
 * fresh fingerprint with the armed one and re-arms. The free functions report failure as nullptr
 * or false, with errno set where stated.
 */
#include "xcs/xcsregistry.h"

#include <cerrno>

#include "platform/autostart.h"
#include "platform/paths.h"
#include "toolkit/sysutils.h"

#include <QFileInfo>

using platform::RegistryRoot;

void xcsWriteRegistryString(RegistryRoot root, const QString& key, const QString& name, const QString& value)
{
    platform::Registry& registry = platform::registry();
    if (!registry.createKey(root, key))
        throw ERegistryException(QStringLiteral("Failed to create key %1").arg(key));
    platform::RegistryValue v;
    // A value holding % anywhere is stored as an expandable string, for example "%HOME%/bin";
    // without one, it is a plain string.
    v.kind = value.contains(u'%') ? platform::RegistryValue::ExpandString : platform::RegistryValue::String;
    v.text = value;
    if (!registry.setValue(root, key, name, v))
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
}

TxcsAutoRunKey xcsAutoRunKey(TxcsAutoExecKind kind)
{
    // The table is indexed by TxcsAutoExecKind, so its order must match the enum: machine and user
    // kinds share Run and RunOnce.
    static const char* const names[] = {"Run", "RunOnce", "Run", "RunOnce", "RunServices", "RunServicesOnce"};
    const bool user = kind == aekUserRun || kind == aekUserRunOnce;
    return {user ? RegistryRoot::CurrentUser : RegistryRoot::LocalMachine,
            QLatin1String("Software\\Microsoft\\Windows\\CurrentVersion\\") + QLatin1String(names[kind])};
}

namespace {

bool IsService(TxcsAutoExecKind kind)
{
    return kind == aekServiceRun || kind == aekServiceRunOnce;
}

platform::AutostartScope ScopeOf(TxcsAutoExecKind kind)
{
    return kind == aekUserRun || kind == aekUserRunOnce ? platform::AutostartScope::User : platform::AutostartScope::Machine;
}

bool IsRunOnce(TxcsAutoExecKind kind)
{
    return kind == aekMachineRunOnce || kind == aekUserRunOnce;
}

// Named after the program's own file: on Linux only "/" separates folders, so a "\" is part of
// a name, and two programs whose names differ only before one get two entries.
QString EntryName(const QString& fileName)
{
    // completeBaseName drops only the last extension, so "/opt/app/tool.v2.exe" gives "tool.v2".
    return QFileInfo(platform::hostPath(fileName)).completeBaseName();
}

} // namespace

bool xcsRegisterAutoRun(TxcsAutoExecKind kind, const QString& fileName)
{
    // A path that yields no entry name, such as an empty one, is refused rather than registered
    // under an empty name.
    if (IsService(kind) || EntryName(fileName).isEmpty())
        return false;
    return platform::autostart().add(ScopeOf(kind), EntryName(fileName), platform::hostPath(fileName), IsRunOnce(kind));
}

bool xcsUnregisterAutoRun(TxcsAutoExecKind kind, const QString& fileName)
{
    if (IsService(kind) || EntryName(fileName).isEmpty())
        return false;
    return platform::autostart().remove(ScopeOf(kind), EntryName(fileName), IsRunOnce(kind));
}

TxcsRegistryChangeWait::TxcsRegistryChangeWait(RegistryRoot root, const QString& key, bool subtree, unsigned filter)
    : root_(root), key_(key), subtree_(subtree), filter_(filter), notifier_(platform::registry().notifier(root))
{
    armed_ = Take();
}

QByteArray TxcsRegistryChangeWait::Take()
{
    // Attribute and security changes have no counterpart here.
    return platform::registry().fingerprint(root_, key_, subtree_, filter_ & xcsRegNameChange, filter_ & xcsRegValueChange);
}

bool TxcsRegistryChangeWait::Changed()
{
    // Notices are cleared before the new fingerprint is taken, so a change made during Take leaves
    // a fresh notice for the next wait.
    notifier_->clear();
    const QByteArray now = Take();
    // A notice with no difference in the fingerprint, such as a change the filter leaves out,
    // gives false and keeps the armed state.
    if (now == armed_)
        return false;
    armed_ = now;
    return true;
}

std::unique_ptr<TxcsRegistryChangeWait> xcsRegistryChangeWait(RegistryRoot root, const QString& key, bool subtree, unsigned filter)
{
    constexpr unsigned kAllFlags = xcsRegNameChange | xcsRegAttributeChange | xcsRegValueChange | xcsRegSecurityChange;
    // filter & ~kAllFlags catches any bit outside 1, 2, 4 and 8, for example 16 or 0x11.
    if (filter == 0 || (filter & ~kAllFlags)) {
        errno = EINVAL;
        return nullptr;
    }
    auto wait = std::make_unique<TxcsRegistryChangeWait>(root, key, subtree, filter);
    // A wait whose notices can never come would wait for ever: it is no wait.
    if (const int error = wait->Error()) {
        // The wait is destroyed before errno is set, so nothing the destructor does can overwrite
        // the error.
        wait.reset();
        errno = error;
        return nullptr;
    }
    return wait;
}

bool xcsResetEvent(TxcsRegistryChangeWait* wait)
{
    if (!wait) {
        errno = EBADF;
        return false;
    }
    wait->Reset();
    return true;
}

// Taking the pointer by reference leaves the caller's pointer empty, so a second close returns
// false.
bool xcsCloseHandle(std::unique_ptr<TxcsRegistryChangeWait>& wait)
{
    if (!wait)
        return false;
    wait.reset();
    return true;
}
