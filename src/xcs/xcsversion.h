#pragma once

#include <QString>

// What the library knows of the system it runs on, set once by the unit start-up.
enum TxcsWinVersion : unsigned char {
    wvUnknown, wvWin95, wvWin95OSR2, wvWin98, wvWin98SE, wvWinNT3, wvWinNT4, wvWin2000, wvWinME, wvWinXP
};

struct TxcsOSVersion {
    int platformId = 2;      // 1: the 9x platform, 2: NT
    int major = 5;
    int minor = 1;
    unsigned build = 2600;
    QString servicePackText; // the 9x platform's letter ("A", "B")
};

struct TxcsVersionFlags {
    TxcsWinVersion code = wvUnknown;
    bool isWin95 = false, isWin95OSR2 = false, isWin98 = false, isWin98SE = false, isWinNT3 = false,
         isWinNT4 = false, isWin2000 = false, isWinME = false, isWinXP = false, isWinNT = false;
    bool isWin98orLater = false, isWinNT5orLater = false, isWinLaterThan2000 = false;
};

// Recognises the version from what the system reports; a build other than the one expected for
// the version gives wvUnknown.
TxcsVersionFlags xcsDetectVersion(const TxcsOSVersion& os);

// What Linux reports in the classic terms: NT 5.1 build 2600.
TxcsOSVersion xcsHostVersion();

// Set by the unit start-up.
const TxcsVersionFlags& xcsVersion();
const QString& xcsApplicationPath();   // the program's folder with a trailing "/"
const QString& xcsLogFileName();       // the program's file with the extension ".log"

// The unit start-up's first step (version, application path, log-file name).
void xcsInitVersionUnit(const QString& programFile);
