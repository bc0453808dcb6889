#pragma once

#include "platform/shell.h"

namespace platform {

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
