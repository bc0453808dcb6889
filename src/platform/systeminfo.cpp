#include "platform/systeminfo.h"

#include "platform/systeminfo_linux.h"
#include "platform/service.h"

namespace platform {

SystemInfo& systemInfo()
{
    return currentService<SystemInfo, RealSystemInfo>();
}

void installSystemInfo(std::unique_ptr<SystemInfo> info)
{
    installService(std::move(info));
}

std::optional<QString> russianLocaleItem(int code)
{
    const QString nbsp(QChar(0x00A0));
    switch (code) {
    case 0x1009: return QStringLiteral("1");             // calendar type
    case 0x19: return QStringLiteral("2");               // currency digits
    case 0x1B: return QStringLiteral("1");               // currency after the amount
    case 0x11: return QStringLiteral("2");               // fraction digits
    case 0x100C: return QStringLiteral("0");             // week starts on Monday
    case 0x100D: return QStringLiteral("0");             // first week of year
    case 0x12: return QStringLiteral("1");               // leading zero
    case 0x0D: return QStringLiteral("0");               // metric
    case 0x1C: return QStringLiteral("5");               // negative currency "-1,1р."
    case 0x1010: return QStringLiteral("1");             // negative number "-1,1"
    case 0x23: return QStringLiteral("1");               // 24-hour clock
    case 0x14: return QStringLiteral("р.");
    case 0x1D: return QStringLiteral(".");
    case 0x0E: return QStringLiteral(",");
    case 0x10: return QStringLiteral("3;0");
    case 0x0C: return QStringLiteral(";");
    case 0x20: return QStringLiteral("d MMMM yyyy 'г.'");
    case 0x16: return QStringLiteral(",");
    case 0x18: return QStringLiteral("3;0");
    case 0x17: return nbsp;
    case 0x51: return QStringLiteral("-");
    case 0x1F: return QStringLiteral("dd.MM.yyyy");
    case 0x0F: return nbsp;
    case 0x1E: return QStringLiteral(":");
    case 0x1003: return QStringLiteral("H:mm:ss");
    default: return std::nullopt;   // no morning or evening marks, no positive sign
    }
}

} // namespace platform
