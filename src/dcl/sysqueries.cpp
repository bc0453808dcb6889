/*
 * Answers questions about the running system by asking platform::systemInfo() afresh on each call,
 * and turns a refused query into a fixed fallback: 0, "(Unknown)", "Hallo" or an empty string. The
 * folder queries feed GetPrefixPath. The version fields feed ComputeSystemFlags, whose result
 * SystemFlags computes once and keeps.
 */
#include "dcl/sysqueries.h"

#include "dcl/dclstrings.h"
#include "platform/systeminfo.h"

#include <array>

int ColorDepth()
{
    return platform::systemInfo().colorDepth();
}

int GetVersionField(int index)
{
    const auto record = platform::systemInfo().versionRecord();
    // Only indexes 0 to 7 of the version record are read; any other index, or a missing record,
    // gives 0, so a caller cannot tell a refusal from a real 0.
    if (!record || index < 0 || index > 7)
        return 0;
    return (*record)[index];
}

int GetMajorVersion()
{
    return GetVersionField(0);
}

int GetMinorVersion()
{
    return GetVersionField(1);
}

QString GetUserNameText()
{
    return platform::systemInfo().userName().value_or(QStringLiteral("(Unknown)"));
}

QString GetLocaleText(int index)
{
    // The caller's item index 0..27 picks the platform locale item code at that position in this
    // table.
    static constexpr std::array<int, 28> codes = {
        0x1009, 0x19, 0x1B, 0x11, 0x100C, 0x100D, 0x12, 0x0D, 0x1C, 0x1010,
        0x23, 0x28, 0x29, 0x14, 0x1D, 0x0E, 0x10, 0x0C, 0x20, 0x16,
        0x18, 0x17, 0x51, 0x50, 0x1F, 0x0F, 0x1E, 0x1003};
    const QString none = QStringLiteral("Hallo");
    // An index outside the table gets the same fallback as a locale that has no value for the
    // item.
    if (index < 0 || index >= int(codes.size()))
        return none;
    return platform::systemInfo().localeItem(codes[index]).value_or(none);
}

QString GetWindowsFolder()
{
    // The folder text is cut to at most 260 characters.
    return platform::systemInfo().windowsFolder().left(260);
}

QString GetSystemFolder()
{
    return platform::systemInfo().systemFolder().left(260);
}

QString GetProgramFileName()
{
    return platform::systemInfo().programFile();
}

namespace {

// Host paths ("/...") take the host's separator; the program's own paths take "\".
QChar SeparatorOf(const QString& path)
{
    return path.startsWith(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\');
}

} // namespace

QString GetProgramFolder()
{
    const QString file = GetProgramFileName();
    const qsizetype cut = file.lastIndexOf(SeparatorOf(file));
    // The trailing separator is kept: "C:\app\x.exe" gives "C:\app\". A name with no separator
    // gives an empty string.
    return cut < 0 ? QString() : file.left(cut + 1);
}

QString GetPrefixPath(TDclPathPrefix prefix, bool withSlash)
{
    QString folder;
    switch (prefix) {
    case ppWindows: folder = GetWindowsFolder(); break;
    case ppSystem: folder = GetSystemFolder(); break;
    case ppProgram: folder = GetProgramFolder(); break;
    // A prefix outside the three known ones gives an empty string, whatever withSlash says.
    default: return {};
    }
    const QChar sep = SeparatorOf(folder);
    // With withSlash, a folder that does not end in the separator, or is blank, gets one appended,
    // so "C:\win" becomes "C:\win\". Without it, a non-blank folder that ends in the separator
    // loses it.
    if (withSlash)
        return folder.endsWith(sep) && !IsBlankString(folder) ? folder : folder + sep;
    return folder.endsWith(sep) && !IsBlankString(folder) ? folder.chopped(1) : folder;
}

TDclSystemFlags ComputeSystemFlags()
{
    TDclSystemFlags f;
    const int platformId = GetVersionField(2), major = GetVersionField(0), minor = GetVersionField(1);
    const int suite = GetVersionField(6);
    // Field 2 picks the family: 1 fills the 9x flags, 2 the NT flags, and any other value leaves
    // every flag false. Major 4, minor 90 sets WinMe and also Win98, since 90 >= 10.
    if (platformId == 1) {
        f.Win9x = true;
        f.Win98 = minor >= 10;
        f.WinMe = major >= 4 && minor >= 90;
        f.Win9xQuery = false;   // no system parameter query here
    } else if (platformId == 2) {
        f.WinNT = true;
        f.Win2000 = major == 5 && minor == 0;
        // Field 6 is compared with 2 and 3. WinXPServer and WinXPPro can both be true, because a
        // suite of 2 is not 3.
        f.Win2000Server = f.Win2000 && suite == 2;
        f.WinXP = major == 5 && minor == 1;
        f.WinXPHome = f.WinXP && suite == 3;
        f.WinXPPro = f.WinXP && suite != 3;
        f.WinXPServer = f.WinXP && suite == 2;
        f.Win9xQuery = true;
    }
    return f;
}

const TDclSystemFlags& SystemFlags()
{
    // A function-local static, so the flags are computed on the first call and the same object is
    // returned on every later call.
    static const TDclSystemFlags flags = ComputeSystemFlags();
    return flags;
}
