#pragma once

#include <QMap>
#include <QString>

#include <memory>

// Programs started when the user logs in: XDG autostart desktop entries, in the user's folder
// ($XDG_CONFIG_HOME/autostart) or the machine's (the first of $XDG_CONFIG_DIRS, "/etc/xdg").
namespace platform {

enum class AutostartScope { User, Machine };

class Autostart {
public:
    virtual ~Autostart() = default;
    // Writes (or replaces) the entry `name` that starts `command`; a run-once entry removes itself
    // when it runs. False when the folder cannot be written (the machine's folder without rights).
    virtual bool add(AutostartScope scope, const QString& name, const QString& command, bool runOnce) = 0;
    // False when there was no such entry or it cannot be removed.
    virtual bool remove(AutostartScope scope, const QString& name) = 0;
    virtual bool exists(AutostartScope scope, const QString& name) = 0;
};

Autostart& autostart();
// Takes ownership; nullptr restores the real backend.
void installAutostart(std::unique_ptr<Autostart> a);

class XdgAutostart : public Autostart {
public:
    bool add(AutostartScope scope, const QString& name, const QString& command, bool runOnce) override;
    bool remove(AutostartScope scope, const QString& name) override;
    bool exists(AutostartScope scope, const QString& name) override;

    static QString folder(AutostartScope scope);
    static QString entryFile(AutostartScope scope, const QString& name);
};

class MemoryAutostart : public Autostart {
public:
    struct Entry {
        QString command;
        bool runOnce = false;
    };
    bool add(AutostartScope scope, const QString& name, const QString& command, bool runOnce) override;
    bool remove(AutostartScope scope, const QString& name) override;
    bool exists(AutostartScope scope, const QString& name) override;

    QMap<QString, Entry> user, machine;
};

} // namespace platform
