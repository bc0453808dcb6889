/*
 * Brings the library up and down. Start-up fills the version unit, points the layered-window call
 * at the local routine, and registers 21 extra colour names with their RGB values. It then takes
 * the "TaskbarCreated" message number and registers the component and control classes. Shut-down
 * removes the colour names and clears the call. The accessors below read what start-up leaves, so
 * they give 0 or null before it runs.
 */
#include "xcs/xcsunits.h"

#include "toolkit/colorident.h"
#include "toolkit/registeredmessages.h"
#include "xcs/xcsclasses.h"
#include "xcs/xcscontrols.h"
#include "xcs/xcsversion.h"
#include "xcs/xcswindows.h"

#include <array>

namespace {

struct NamedColor {
    const char* name;
    TColor color;
};

// The same table drives registration at start-up and removal at the end, so a colour added here
// needs no other change.
constexpr std::array<NamedColor, 21> kColors = {{
    {"clBrown", RGB(144, 48, 0)}, {"clOliveGreen", RGB(48, 48, 0)}, {"clDarkGreen", RGB(0, 48, 0)},
    {"clDarkTeal", RGB(0, 48, 96)}, {"clIndigo", RGB(48, 48, 144)}, {"clNight", RGB(48, 48, 48)},
    {"clOrange", RGB(255, 104, 0)}, {"clBlueGray", RGB(96, 96, 144)}, {"clLightOrange", RGB(255, 152, 0)},
    {"clSeaGreen", RGB(48, 152, 96)}, {"clLightBlue", RGB(48, 104, 255)}, {"clMetal", RGB(144, 144, 144)},
    {"clGold", RGB(255, 200, 0)}, {"clPlum", RGB(144, 48, 96)}, {"clRose", RGB(255, 152, 208)},
    {"clTan", RGB(255, 200, 160)}, {"clLightYellow", RGB(255, 255, 144)}, {"clLightGreen", RGB(208, 255, 208)},
    {"clLightTurquoise", RGB(192, 255, 255)}, {"clPaleBlue", RGB(144, 200, 255)}, {"clLavender", RGB(192, 152, 255)},
}};

unsigned g_taskbarCreated = 0;
TxcsLayeredWindowCall g_layeredWindowCall = nullptr;

} // namespace

void xcsStartUnits(const QString& programFile)
{
    xcsInitVersionUnit(programFile);
    // The monitors' locks are made with the process (xcsFolderMonitorLock, xcsRegistryMonitorLock).
    g_layeredWindowCall = xcsSetLayeredWindowAttributes;
    for (const NamedColor& c : kColors)
        RegisterColorIdent(QLatin1String(c.name), c.color);
    g_taskbarCreated = RegisterWindowMessage(QStringLiteral("TaskbarCreated"));
    xcsRegisterComponentClasses();
    xcsRegisterControlClasses();
}

void xcsEndUnits()
{
    for (const NamedColor& c : kColors)
        UnregisterColorIdent(QLatin1String(c.name));
    // The taskbar message number stays set after shut-down; only the layered-window call is
    // cleared.
    g_layeredWindowCall = nullptr;
}

std::mutex& xcsFolderMonitorLock()
{
    static std::mutex lock;
    return lock;
}

std::mutex& xcsRegistryMonitorLock()
{
    static std::mutex lock;
    return lock;
}

unsigned xcsTaskbarCreatedMessage()
{
    return g_taskbarCreated;
}

TxcsLayeredWindowCall xcsLayeredWindowCall()
{
    return g_layeredWindowCall;
}
