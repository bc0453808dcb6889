/*
 * Keeps start-up entries in four name-to-program maps, chosen by scope and run-once flag. Adding
 * overwrites an entry of the same name and always succeeds; removing and checking report whether
 * the name was there.
 */
#include "doubles/memoryautostart.h"

namespace platform {

QMap<QString, QString>& MemoryAutostart::entries(AutostartScope scope, bool runOnce)
{
    // Any scope other than User lands in the machine entries.
    Entries& of = scope == AutostartScope::User ? user : machine;
    return runOnce ? of.runOnce : of.run;
}

bool MemoryAutostart::add(AutostartScope scope, const QString& name, const QString& program, bool runOnce)
{
    entries(scope, runOnce).insert(name, program);
    return true;
}

bool MemoryAutostart::remove(AutostartScope scope, const QString& name, bool runOnce)
{
    return entries(scope, runOnce).remove(name) > 0;
}

bool MemoryAutostart::exists(AutostartScope scope, const QString& name, bool runOnce)
{
    return entries(scope, runOnce).contains(name);
}

} // namespace platform
