/*
 * Builds a throwaway desktop inside a temporary folder: the constructor makes home, config, data
 * and program folders, points HOME, the XDG variables and PATH at them, and unsets the variables
 * that name a desktop session. The destructor puts every changed variable back. SetEnv and
 * UnsetEnv record a variable's first value in saved_ before touching it, so the restore returns to
 * what the process had before the object existed. InstallSchemeHandler writes a recording script
 * plus a .desktop entry and asks xdg-mime to make it the scheme's default; ReceivedArguments reads
 * the record back.
 */
#include "support/privatedesktop.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

PrivateDesktop::PrivateDesktop()
{
    // mkpath also creates parents, so "data/applications" brings "data" along; every folder exists
    // before a variable points at it.
    for (const char* sub : {"home", "config", "data/applications", "bin", "sys-data", "sys-config"})
        QDir().mkpath(dir_.filePath(QString::fromLatin1(sub)));
    SetEnv("HOME", Path("home").toUtf8());
    SetEnv("XDG_CONFIG_HOME", Path("config").toUtf8());
    SetEnv("XDG_DATA_HOME", Path("data").toUtf8());
    SetEnv("XDG_DATA_DIRS", Path("sys-data").toUtf8());
    SetEnv("XDG_CONFIG_DIRS", Path("sys-config").toUtf8());
    // The private bin folder leads PATH, so a script from WriteProgram wins over any system
    // program of the same name.
    SetEnv("PATH", Path("bin").toUtf8() + ":" + qgetenv("PATH"));
    // A browser name and a disabled session bus address leave the generic xdg path nothing to fall
    // back on.
    SetEnv("BROWSER", "trv-no-such-browser");
    SetEnv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                             "MATE_DESKTOP_SESSION_ID", "LXQT_SESSION_CONFIG", "MAILER", "XDG_UTILS_DEBUG_LEVEL"})
        UnsetEnv(name);
}

PrivateDesktop::~PrivateDesktop()
{
    // One entry per name, so the restore order does not matter; a null saved value means the
    // variable was unset.
    for (const auto& [name, value] : saved_) {
        if (value.isNull())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
}

void PrivateDesktop::SetEnv(const char* name, const QByteArray& value)
{
    // try_emplace keeps only the first recorded value: setting PATH twice still restores the PATH
    // from before the first call.
    saved_.try_emplace(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
    qputenv(name, value);
}

void PrivateDesktop::UnsetEnv(const char* name)
{
    saved_.try_emplace(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
    qunsetenv(name);
}

QString PrivateDesktop::WriteProgram(const QString& name, const QByteArray& body)
{
    QFile script(Path(QStringLiteral("bin/") + name));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + body + "\n");
    script.close();
    // Owner execute is added after closing; without it the shell could not run the script by name.
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    return script.fileName();
}

QString PrivateDesktop::ArgumentsFile(const QString& name) const
{
    return dir_.filePath(name + QStringLiteral(".args"));
}

void PrivateDesktop::InstallSchemeHandler(const QString& scheme, const QString& name, const QByteArray& then)
{
    // Each run rewrites the .args file with one argument per line, then runs `then`; called as `h
    // foo:bar`, the file holds "foo:bar\n".
    WriteProgram(name, "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + ArgumentsFile(name).toUtf8() + "'\n"
                           + then);
    const QString desktopName = name + QStringLiteral(".desktop");
    QFile entry(Path(QStringLiteral("data/applications/") + desktopName));
    EXPECT_TRUE(entry.open(QIODevice::WriteOnly));
    // Exec with %u hands the URL over as a single argument.
    entry.write("[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=" + name.toUtf8()
                + " %u\nMimeType=x-scheme-handler/" + scheme.toUtf8() + ";\n");
    entry.close();
    // xdg-mime records the default in the config folder's mimeapps.list, the file RemoveHandlers
    // deletes.
    QProcess mime;
    mime.start(QStringLiteral("xdg-mime"), {QStringLiteral("default"), desktopName,
                                            QStringLiteral("x-scheme-handler/") + scheme});
    EXPECT_TRUE(mime.waitForFinished());
    EXPECT_EQ(mime.exitCode(), 0) << mime.readAllStandardError().toStdString();
}

void PrivateDesktop::RemoveHandlers()
{
    QFile::remove(Path(QStringLiteral("config/mimeapps.list")));
    // The applications folder is recreated empty so a later InstallSchemeHandler can write into
    // it.
    QDir(Path(QStringLiteral("data/applications"))).removeRecursively();
    QDir().mkpath(Path(QStringLiteral("data/applications")));
}

QStringList PrivateDesktop::ReceivedArguments(const QString& name) const
{
    QFile file(ArgumentsFile(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // printf ends each argument with a newline, leaving one empty last element: "a\nb\n" becomes
    // {"a", "b"}.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}
