#pragma once

#include "platform/systeminfo.h"

namespace platform {

// Facts set by hand, starting from a 24-bit display, no version record, the user "operator",
// the Russian regional defaults and the classic Windows folders.
class MemorySystemInfo : public SystemInfo {
public:
    MemorySystemInfo();
    int colorDepth() override { return depth; }
    std::optional<std::array<int, 8>> versionRecord() override { return version; }
    std::optional<QString> userName() override { return user; }
    std::optional<QString> localeItem(int code) override;
    QString windowsFolder() override { return windows; }
    QString systemFolder() override { return system; }
    QString programFile() override { return program; }

    int depth = 24;
    std::optional<std::array<int, 8>> version;
    std::optional<QString> user = QStringLiteral("operator");
    std::array<std::optional<QString>, 0x1020> locale;   // indexed by item code
    QString windows = QStringLiteral("C:\\WINDOWS");
    QString system = QStringLiteral("C:\\WINDOWS\\system32");
    QString program = QStringLiteral("C:\\TRV\\trv.exe");
};

} // namespace platform
