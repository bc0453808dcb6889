/*
 * Turns known Windows control-panel command lines into the command of a Linux settings program. An
 * environment variable wins if set; otherwise the tools of the current desktop are tried, then any
 * installed tool. Other command lines pass through unchanged, and a known panel with no tool found
 * gives an empty command, for which a message text is provided.
 */
#include "platform/shell.h"

#include "platform/childprogram.h"
#include "platform/service.h"
#include "platform/shell_xdg.h"

#include <QProcess>

#include <span>

namespace platform {
namespace {

// A settings tool a desktop ships: the desktop's name as $XDG_CURRENT_DESKTOP gives it, and
// the command that opens the panel.
struct SettingsTool {
    const char* desktop;
    const char* command;
};

struct ControlPanel {
    const char* variable;
    const char* subject;   // what it sets, for the operator's message when no tool is installed
    std::span<const SettingsTool> tools;
};

// Order matters: within each pass, earlier entries win, so for KDE systemsettings is tried before
// kcmshell5. An entry with an empty desktop matches no desktop and is tried only in the second
// pass.
constexpr SettingsTool kDisplayTools[] = {
    {"GNOME", "gnome-control-center display"},
    {"KDE", "systemsettings kcm_kscreen"},
    {"KDE", "kcmshell5 kcm_kscreen"},
    {"XFCE", "xfce4-display-settings"},
    {"Cinnamon", "cinnamon-settings display"},
    {"MATE", "mate-display-properties"},
    {"Budgie", "budgie-control-center display"},
    {"LXQt", "lxqt-config-monitor"},
    {"LXDE", "lxrandr"},
    {"", "arandr"},
};

const ControlPanel kDisplaySettings{
    "TRV_DISPLAY_SETTINGS",
    "экрана",
    kDisplayTools,
};

constexpr SettingsTool kDateTimeTools[] = {
    {"GNOME", "gnome-control-center datetime"},
    {"KDE", "systemsettings kcm_clock"},
    {"KDE", "kcmshell5 clock"},
    {"Cinnamon", "cinnamon-settings calendar"},
    {"Budgie", "budgie-control-center datetime"},
    {"LXQt", "lxqt-admin-time"},
    {"", "time-admin"},
};

const ControlPanel kDateTimeSettings{
    "TRV_DATETIME_SETTINGS",
    "даты и времени",
    kDateTimeTools,
};

const ControlPanel* controlPanelFor(const QString& windowsCommandLine)
{
    // Collapsing whitespace and lowercasing let "Control  Date/Time" match; every other line gives
    // null.
    const QString command = windowsCommandLine.simplified().toLower();
    if (command == QLatin1String("rundll32 shell32,control_rundll desk.cpl"))
        return &kDisplaySettings;
    if (command == QLatin1String("control date/time") || command == QLatin1String("control timedate.cpl"))
        return &kDateTimeSettings;
    return nullptr;
}

bool onCurrentDesktop(const char* desktop)
{
    // An empty name never matches, which keeps desktop-neutral tools out of the first pass.
    if (!*desktop)
        return false;
    // The variable can list several names, as in "ubuntu:GNOME", and an "X-" prefix is dropped
    // before the case-insensitive comparison.
    const QStringList current = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'));
    for (QString name : current) {
        if (name.startsWith(QLatin1String("X-")))
            name.remove(0, 2);
        if (name.compare(QLatin1String(desktop), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool installed(const char* command)
{
    const QStringList words = QProcess::splitCommand(QString::fromUtf8(command));
    // Only the program word is looked up; a command with no words counts as not installed.
    return !words.isEmpty() && !findProgram(words.front()).isEmpty();
}

QString chooseTool(const ControlPanel& panel)
{
    const QString configured = qEnvironmentVariable(panel.variable).trimmed();
    // A configured command is used as it stands, without checking that it is installed.
    if (!configured.isEmpty())
        return configured;
    // The first pass takes only tools of the current desktop, the second takes the rest.
    for (const bool ownDesktop : {true, false})
        for (const SettingsTool& tool : panel.tools)
            if (onCurrentDesktop(tool.desktop) == ownDesktop && installed(tool.command))
                return QString::fromUtf8(tool.command);
    return {};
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
    const ControlPanel* panel = controlPanelFor(windowsCommandLine);
    // An empty result means a known panel with no tool found.
    return panel ? chooseTool(*panel) : windowsCommandLine;
}

QString missingControlPanelText(const QString& windowsCommandLine)
{
    const ControlPanel* panel = controlPanelFor(windowsCommandLine);
    // Empty for command lines that are no known panel.
    if (!panel)
        return {};
    return QStringLiteral("Не найдена программа настройки %1. Укажите её команду в переменной окружения %2.")
        .arg(QString::fromUtf8(panel->subject), QLatin1String(panel->variable));
}

QString noMailProgramText()
{
    return QStringLiteral("Не найдена почтовая программа. "
                          "Назначьте почтовую программу по умолчанию в настройках рабочего стола.");
}

QString magnifierExecutable()
{
    return QStringLiteral("xmag");
}

QString magnifierWindowTitle()
{
    return QStringLiteral("xmag");
}

} // namespace platform
