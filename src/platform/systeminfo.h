#pragma once

#include <QString>
#include <array>
#include <memory>
#include <optional>

// Facts about the running system that the control library asks for: colour depth, the version
// record, the logged-on user, the locale's regional texts and the system folders.
namespace platform {

class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // Bits per pixel times colour planes of the display.
    virtual int colorDepth() = 0;
    // The extended version record's eight fields, or nothing when the query is refused.
    virtual std::optional<std::array<int, 8>> versionRecord() = 0;
    virtual std::optional<QString> userName() = 0;
    // The regional text of a locale item code, or nothing when the locale has none.
    virtual std::optional<QString> localeItem(int code) = 0;
    virtual QString windowsFolder() = 0;   // without a trailing separator
    virtual QString systemFolder() = 0;
    virtual QString programFile() = 0;     // full path of the program file
};

// The real system: the screen's depth, no version record (there is no such query here), the
// account name, the Russian regional defaults, "C:\WINDOWS" and "C:\WINDOWS\system32", and the
// running executable.
SystemInfo& systemInfo();
void installSystemInfo(std::unique_ptr<SystemInfo> info);   // nullptr: the real one again

// The Russian regional defaults for a locale item code, or nothing for an item they lack.
std::optional<QString> russianLocaleItem(int code);

} // namespace platform
