#include "platform/shell.h"

#include "platform/service.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {

// Starts a program found along PATH, detached; false when it is missing or fails to start.
bool startDetached(const QString& program, const QStringList& args)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    QProcess process;
    process.setProgram(path);
    process.setArguments(args);
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}

class DesktopShell : public Shell {
public:
    bool openUrl(const QString& url) override
    {
        return !url.isEmpty() && startDetached(QStringLiteral("xdg-open"), {url});
    }

    bool runCommand(const QString& commandLine) override
    {
        QStringList args = QProcess::splitCommand(controlPanelCommand(commandLine));
        if (args.isEmpty())
            return false;
        const QString program = args.takeFirst();
        return startDetached(program, args);
    }
};

QString configured(const char* variable, const char* fallback)
{
    const QString value = qEnvironmentVariable(variable).trimmed();
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

} // namespace

Shell& shell()
{
    return currentService<Shell, DesktopShell>();
}

void installShell(std::unique_ptr<Shell> s)
{
    installService(std::move(s));
}

QString controlPanelCommand(const QString& windowsCommandLine)
{
    const QString command = windowsCommandLine.simplified().toLower();
    if (command == QLatin1String("rundll32 shell32,control_rundll desk.cpl"))
        return configured("TRV_DISPLAY_SETTINGS", "gnome-control-center display");
    if (command == QLatin1String("control date/time") || command == QLatin1String("control timedate.cpl"))
        return configured("TRV_DATETIME_SETTINGS", "gnome-control-center datetime");
    return windowsCommandLine;
}

QString magnifierExecutable()
{
    return QStringLiteral("xmag");
}

QString magnifierWindowTitle()
{
    return QStringLiteral("xmag");
}

bool MemoryShell::openUrl(const QString& url)
{
    urls.append(url);
    return succeed;
}

bool MemoryShell::runCommand(const QString& commandLine)
{
    commands.append(commandLine);
    return succeed;
}

} // namespace platform
