#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

// The desktop: links and the settings panels (the mail client is platform/mail.h).
// Neither call waits for the program it starts, whose windows come up above this program's; what
// goes wrong, then or later, reaches the operator as a notice (platform/notices.h).
class Shell {
public:
    virtual ~Shell() = default;
    // Opens a link ("https:", "mailto:") with the desktop's handler; false when it cannot start.
    virtual bool openUrl(const QString& url) = 0;
    // Runs a command line after controlPanelCommand(); false when there is nothing to run.
    virtual bool runCommand(const QString& commandLine) = 0;
};

Shell& shell();
// Takes ownership; nullptr restores the real backend.
void installShell(std::unique_ptr<Shell> s);

// The Linux command for one of the Windows control panel command lines the program runs:
// the display settings ("rundll32 shell32,Control_RunDLL desk.cpl", $TRV_DISPLAY_SETTINGS)
// and the date and time ("control date/time" or "control timedate.cpl", $TRV_DATETIME_SETTINGS).
// Without the variable, the first installed of the usual desktops' settings tools, those of the
// current desktop first; empty when none is installed. Any other command line comes back unchanged.
QString controlPanelCommand(const QString& windowsCommandLine);
// What the operator is told when controlPanelCommand() finds no tool; empty for other command lines.
QString missingControlPanelText(const QString& windowsCommandLine);

// What the operator is told when no mail program takes a message.
QString noMailProgramText();

// The separate magnifier program: its executable name and its main window's title.
QString magnifierExecutable();
QString magnifierWindowTitle();

} // namespace platform
