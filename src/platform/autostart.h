#pragma once

#include <QString>

#include <memory>

// Programs started when the user logs in: XDG autostart desktop entries, in the user's folder
// ($XDG_CONFIG_HOME/autostart) or the machine's (the first of $XDG_CONFIG_DIRS, "/etc/xdg").
namespace platform {

enum class AutostartScope { User, Machine };

// A name has two entries, one of each kind: a permanent one and a run-once one, which removes
// itself when it runs. Neither replaces or removes the other.
class Autostart {
public:
    virtual ~Autostart() = default;
    // Writes (or replaces) the entry `name` of its kind that starts `program`. False when the
    // folder cannot be written (the machine's folder without rights) or when the name or the
    // path holds a control character, which an entry file cannot carry.
    virtual bool add(AutostartScope scope, const QString& name, const QString& program, bool runOnce) = 0;
    // False when there was no such entry or it cannot be removed.
    virtual bool remove(AutostartScope scope, const QString& name, bool runOnce) = 0;
    virtual bool exists(AutostartScope scope, const QString& name, bool runOnce) = 0;
};

Autostart& autostart();
// Takes ownership; nullptr restores the real backend.
void installAutostart(std::unique_ptr<Autostart> a);

} // namespace platform
