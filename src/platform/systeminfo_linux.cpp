/*
 * Answers the system queries from the host for the screen depth, the account name and the program
 * path, and with fixed values for the locale items and the Windows folders.
 */
#include "platform/systeminfo_linux.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <pwd.h>
#include <unistd.h>

namespace platform {

int RealSystemInfo::colorDepth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, 24 bits is reported.
    return screen ? screen->depth() : 24;
}

std::optional<std::array<int, 8>> RealSystemInfo::versionRecord()
{
    return std::nullopt;
}

std::optional<QString> RealSystemInfo::userName()
{
    // Uses the effective user's account; an empty name counts as none, and a longer one is cut to
    // 63 characters.
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name).left(63);
    return std::nullopt;
}

std::optional<QString> RealSystemInfo::localeItem(int code)
{
    return russianLocaleItem(code);
}

QString RealSystemInfo::windowsFolder()
{
    return QStringLiteral("C:\\WINDOWS");
}

QString RealSystemInfo::systemFolder()
{
    return QStringLiteral("C:\\WINDOWS\\system32");
}

QString RealSystemInfo::programFile()
{
    return programPath(QCoreApplication::applicationFilePath());
}

} // namespace platform
