#pragma once

#include "platform/shell.h"

namespace platform {

// xdg-open for links; the settings panels as the commands controlPanelCommand() finds.
class DesktopShell : public Shell {
public:
    bool openUrl(const QString& url) override;
    bool runCommand(const QString& commandLine) override;
};

} // namespace platform
