#include "platform/autostart_xdg.h"

#include "platform/desktopentry.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>

namespace platform {
namespace {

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
        return desktopEntry::xdgFolder("XDG_CONFIG_HOME", QDir::homePath() + QLatin1String("/.config")) + QLatin1String("/autostart");
    const QString dirs = desktopEntry::xdgFolder("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    return dirs.section(u':', 0, 0) + QLatin1String("/autostart");
}

QString XdgAutostart::entryFile(AutostartScope scope, const QString& name, bool runOnce)
{
    return folder(scope) + u'/' + sanitized(name) + QLatin1String(runOnce ? ".run-once.desktop" : ".desktop");
}

bool XdgAutostart::add(AutostartScope scope, const QString& name, const QString& program, bool runOnce)
{
    if (name.isEmpty() || desktopEntry::hasControlCharacter(name) || desktopEntry::hasControlCharacter(program) || !QDir().mkpath(folder(scope)))
        return false;
    const QString file = entryFile(scope, name, runOnce);
    QStringList exec{desktopEntry::execArgument(program)};
    // The shell removes the entry (its $0) and then becomes the program (its $1).
    if (runOnce)
        exec = QStringList{QStringLiteral("sh"), QStringLiteral("-c"), desktopEntry::execArgument(QStringLiteral("rm -f \"$0\"; exec \"$1\"")),
                           desktopEntry::execArgument(file)} + exec;
    // GLib looks for the program named first on the line before it undoes "%%", and refuses to
    // start an entry whose program it does not find: a shell comes first and becomes the program.
    else if (program.contains(u'%'))
        exec = QStringList{QStringLiteral("sh"), QStringLiteral("-c"), desktopEntry::execArgument(QStringLiteral("exec \"$0\""))} + exec;
    const QString entry = QLatin1String("[Desktop Entry]\nType=Application\nName=") + desktopEntry::stringValue(name)
        + QLatin1String("\nExec=") + desktopEntry::stringValue(exec.join(u' ')) + QLatin1String("\nX-GNOME-Autostart-enabled=true\n");
    return writeFileAtomically(file, entry.toUtf8(), nullptr);
}

bool XdgAutostart::remove(AutostartScope scope, const QString& name, bool runOnce)
{
    return QFile::remove(entryFile(scope, name, runOnce));
}

bool XdgAutostart::exists(AutostartScope scope, const QString& name, bool runOnce)
{
    return QFile::exists(entryFile(scope, name, runOnce));
}

} // namespace platform
