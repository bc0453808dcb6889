#pragma once

#include "platform/systeminfo.h"

namespace platform {

// The screen's depth, the account name, the Russian regional defaults and the running executable.
class RealSystemInfo : public SystemInfo {
public:
    int colorDepth() override;
    std::optional<std::array<int, 8>> versionRecord() override;
    std::optional<QString> userName() override;
    std::optional<QString> localeItem(int code) override;
    QString windowsFolder() override;
    QString systemFolder() override;
    QString programFile() override;
};

} // namespace platform
