#pragma once

#include "dcl/dcltypes.h"

#include <QString>

// Facts about the running system, read through the platform's system information.

int ColorDepth();
int GetVersionField(int index);   // 0 for any index while the version query is refused
int GetMajorVersion();
int GetMinorVersion();
QString GetUserNameText();        // "(Unknown)" when the system refuses
QString GetLocaleText(int index); // items 0..27; "Hallo" when the locale has none
QString GetWindowsFolder();
QString GetSystemFolder();
QString GetProgramFolder();
QString GetProgramFileName();     // the program file's full path
QString GetPrefixPath(TDclPathPrefix prefix, bool withSlash);

// Version facts recorded once at start-up.
struct TDclSystemFlags {
    bool Win9x = false, Win98 = false, WinMe = false, Win9xQuery = false;
    bool WinNT = false, Win2000 = false, Win2000Server = false;
    bool WinXP = false, WinXPHome = false, WinXPPro = false, WinXPServer = false;
};
const TDclSystemFlags& SystemFlags();
TDclSystemFlags ComputeSystemFlags();
