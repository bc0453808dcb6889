#include "platform/autostart.h"

#include "platform/files.h"
#include "platform/service.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>

namespace platform {
namespace {

QString envOr(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

// One argument of an Exec line: always quoted, with the characters that stay special inside
// the quotes escaped and a literal "%" doubled, as field codes use it.
QString execArgument(const QString& text)
{
    QString quoted;
    for (const QChar c : text) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    return u'"' + quoted + u'"';
}

// A value as the entry file stores it: readers undo "\\" and "\s" first, so every backslash is
// doubled (an Exec line's quoting backslashes too) and a leading blank is kept as "\s".
QString stringValue(const QString& text)
{
    QString value = text;
    value.replace(u'\\', QLatin1String("\\\\"));
    if (value.startsWith(u' '))
        value.replace(0, 1, QLatin1String("\\s"));
    return value;
}

// A line break would end the value and start a key of its own; the format has no way to carry
// the other control characters either.
bool hasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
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

QString XdgAutostart::entryFile(AutostartScope scope, const QString& name, bool runOnce)
{
    return folder(scope) + u'/' + sanitized(name) + QLatin1String(runOnce ? ".run-once.desktop" : ".desktop");
}

bool XdgAutostart::add(AutostartScope scope, const QString& name, const QString& program, bool runOnce)
{
    if (name.isEmpty() || hasControlCharacter(name) || hasControlCharacter(program) || !QDir().mkpath(folder(scope)))
        return false;
    const QString file = entryFile(scope, name, runOnce);
    QStringList exec{execArgument(program)};
    // The shell removes the entry (its $0) and then becomes the program (its $1).
    if (runOnce)
        exec = QStringList{QStringLiteral("sh"), QStringLiteral("-c"), execArgument(QStringLiteral("rm -f \"$0\"; exec \"$1\"")),
                           execArgument(file)} + exec;
    const QString entry = QLatin1String("[Desktop Entry]\nType=Application\nName=") + stringValue(name)
        + QLatin1String("\nExec=") + stringValue(exec.join(u' ')) + QLatin1String("\nX-GNOME-Autostart-enabled=true\n");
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

QMap<QString, QString>& MemoryAutostart::entries(AutostartScope scope, bool runOnce)
{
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

Autostart& autostart()
{
    return currentService<Autostart, XdgAutostart>();
}

void installAutostart(std::unique_ptr<Autostart> a)
{
    installService(std::move(a));
}

} // namespace platform
