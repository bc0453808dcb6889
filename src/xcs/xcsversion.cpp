/*
 * Turns what a system reports about itself into a version code and a set of flags, and keeps them
 * with the program's folder and log-file name. xcsInitVersionUnit fills all three from the
 * program's path and from xcsHostVersion, whose fixed defaults always come out as wvWinXP.
 */
#include "xcs/xcsversion.h"

#include <QFileInfo>

namespace {

TxcsVersionFlags g_version;
QString g_applicationPath;
QString g_logFileName;

// Zero means the version has no build to check: wvWin95, wvWinNT3 and wvUnknown pass whatever
// their build.
unsigned ExpectedBuild(TxcsWinVersion code)
{
    switch (code) {
    case wvWin95OSR2: return 1111;
    case wvWin98: return 1998;
    case wvWin98SE: return 2222;
    case wvWinNT4: return 1381;
    case wvWin2000: return 2195;
    case wvWinME: return 3000;
    case wvWinXP: return 2600;
    default: return 0;
    }
}

} // namespace

TxcsVersionFlags xcsDetectVersion(const TxcsOSVersion& os)
{
    TxcsVersionFlags v;
    unsigned build = 0;
    if (os.platformId == 1) {
        // Only the low 16 bits are compared on this platform: build 0x040A07CE keeps 0x07CE, which
        // is 1998, so with minor 10 and no "A" it passes as wvWin98.
        build = os.build & 0xFFFF;
        if (os.minor == 0)
            v.code = os.servicePackText.trimmed() == QLatin1String("B") ? wvWin95OSR2 : wvWin95;
        else if (os.minor == 10)
            v.code = os.servicePackText.trimmed() == QLatin1String("A") ? wvWin98SE : wvWin98;
        else if (os.minor == 90)
            v.code = wvWinME;
    } else if (os.platformId == 2) {
        build = os.build;
        if (os.major == 3)
            v.code = wvWinNT3;
        else if (os.major == 4)
            v.code = wvWinNT4;
        else if (os.major == 5)
            v.code = os.minor < 1 ? wvWin2000 : wvWinXP;
    }
    const unsigned expected = ExpectedBuild(v.code);
    // A mismatch drops the code but not the platform, so an unrecognised 9x system still gets
    // isWin98orLater, and an NT one still gets isWinNT5orLater and isWinLaterThan2000.
    if (expected != 0 && expected != build)
        v.code = wvUnknown;

    v.isWin95 = v.code == wvWin95;
    v.isWin95OSR2 = v.code == wvWin95OSR2;
    v.isWin98 = v.code == wvWin98;
    v.isWin98SE = v.code == wvWin98SE;
    v.isWinNT3 = v.code == wvWinNT3;
    v.isWinNT4 = v.code == wvWinNT4;
    v.isWin2000 = v.code == wvWin2000;
    v.isWinME = v.code == wvWinME;
    v.isWinXP = v.code == wvWinXP;
    v.isWinNT = os.platformId == 2;
    if (os.platformId == 1)
        v.isWin98orLater = v.code != wvWin95 && v.code != wvWin95OSR2;
    if (os.platformId == 2) {
        v.isWinNT5orLater = v.code != wvWinNT3 && v.code != wvWinNT4;
        v.isWinLaterThan2000 = v.isWinNT5orLater && v.code != wvWin2000;
    }
    return v;
}

TxcsOSVersion xcsHostVersion()
{
    return TxcsOSVersion{};
}

const TxcsVersionFlags& xcsVersion()
{
    return g_version;
}

const QString& xcsApplicationPath()
{
    return g_applicationPath;
}

const QString& xcsLogFileName()
{
    return g_logFileName;
}

void xcsInitVersionUnit(const QString& programFile)
{
    const QFileInfo info(programFile);
    // For "/opt/trv/trv.bin" the log is "/opt/trv/trv.log" and the application path is
    // "/opt/trv/"; completeBaseName keeps any earlier dots in the name.
    g_logFileName = info.path() + u'/' + info.completeBaseName() + QLatin1String(".log");
    g_version = xcsDetectVersion(xcsHostVersion());
    g_applicationPath = info.path() + u'/';
}
