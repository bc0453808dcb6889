#include "platform/autostart.h"

#include "platform/files.h"
#include "platform/service.h"

#include <QDir>
#include <QFile>

namespace platform {
namespace {

QString envOr(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

// One argument of an Exec line: quoted, with the characters the desktop-entry format reserves
// escaped, and the backslashes doubled once more for the string escape applied before quoting.
QString execArgument(const QString& text)
{
    QString quoted;
    for (const QChar c : text) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += QLatin1String("\\\\");
        quoted += c;
    }
    quoted.replace(QLatin1String("%"), QLatin1String("%%"));
    return u'"' + quoted + u'"';
}

QString sanitized(const QString& name)
{
    QString result = name;
    result.replace(u'/', u'_');
    return result;
}

} // namespace

QString XdgAutostart::folder(AutostartScope scope)
{
    if (scope == AutostartScope::User)
        return envOr("XDG_CONFIG_HOME", QDir::homePath() + QLatin1String("/.config")) + QLatin1String("/autostart");
    const QString dirs = envOr("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    return dirs.section(u':', 0, 0) + QLatin1String("/autostart");
}

QString XdgAutostart::entryFile(AutostartScope scope, const QString& name)
{
    return folder(scope) + u'/' + sanitized(name) + QLatin1String(".desktop");
}

bool XdgAutostart::add(AutostartScope scope, const QString& name, const QString& command, bool runOnce)
{
    if (name.isEmpty() || !QDir().mkpath(folder(scope)))
        return false;
    const QString file = entryFile(scope, name);
    QString exec = execArgument(command);
    if (runOnce)
        exec = QLatin1String("sh -c ") + execArgument(QStringLiteral("rm -f \"$0\"; exec \"$1\"")) + u' '
            + execArgument(file) + u' ' + exec;
    const QString entry = QLatin1String("[Desktop Entry]\nType=Application\nName=") + name
        + QLatin1String("\nExec=") + exec + QLatin1String("\nX-GNOME-Autostart-enabled=true\n");
    return writeFileAtomically(file, entry.toUtf8(), nullptr);
}

bool XdgAutostart::remove(AutostartScope scope, const QString& name)
{
    return QFile::remove(entryFile(scope, name));
}

bool XdgAutostart::exists(AutostartScope scope, const QString& name)
{
    return QFile::exists(entryFile(scope, name));
}

bool MemoryAutostart::add(AutostartScope scope, const QString& name, const QString& command, bool runOnce)
{
    (scope == AutostartScope::User ? user : machine).insert(name, {command, runOnce});
    return true;
}

bool MemoryAutostart::remove(AutostartScope scope, const QString& name)
{
    return (scope == AutostartScope::User ? user : machine).remove(name) > 0;
}

bool MemoryAutostart::exists(AutostartScope scope, const QString& name)
{
    return (scope == AutostartScope::User ? user : machine).contains(name);
}

Autostart& autostart()
{
    return currentService<Autostart, XdgAutostart>();
}

void installAutostart(std::unique_ptr<Autostart> a)
{
    installService(std::move(a));
}

} // namespace platform
