#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

// The desktop: links and the settings panels (the mail client is platform/mail.h).
class Shell {
public:
    virtual ~Shell() = default;
    // Opens a link ("https:", "mailto:") with the desktop's handler.
    virtual bool openUrl(const QString& url) = 0;
    // Runs a command line detached, after controlPanelCommand(); false when its program is missing.
    virtual bool runCommand(const QString& commandLine) = 0;
};

Shell& shell();
// Takes ownership; nullptr restores the real backend.
void installShell(std::unique_ptr<Shell> s);

// The Linux command for one of the Windows control panel command lines the program runs:
// the display settings ("rundll32 shell32,Control_RunDLL desk.cpl", $TRV_DISPLAY_SETTINGS)
// and the date and time ("control date/time" or "control timedate.cpl", $TRV_DATETIME_SETTINGS).
// Any other command line comes back unchanged.
QString controlPanelCommand(const QString& windowsCommandLine);

// The separate magnifier program: its executable name and its main window's title.
QString magnifierExecutable();
QString magnifierWindowTitle();

// Records every request; `succeed` is what the calls return.
class MemoryShell : public Shell {
public:
    bool openUrl(const QString& url) override;
    bool runCommand(const QString& commandLine) override;

    bool succeed = true;
    QStringList urls;
    QStringList commands;  // as given, before controlPanelCommand()
};

} // namespace platform
