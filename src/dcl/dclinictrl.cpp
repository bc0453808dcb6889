#include "dcl/dclinictrl.h"

#include "dcl/dclstrings.h"
#include "dcl/sysqueries.h"
#include "platform/codepage.h"

QString FileExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype sep = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    return dot > sep ? name.mid(dot) : QString();
}

QString ChangeFileExtension(const QString& name, const QString& extension)
{
    return name.left(name.size() - FileExtension(name).size()) + extension;
}

void TDclIniCtrl::SetAlphaCounter(bool value)
{
    if (alphaCounter_ == value)
        return;
    alphaCounter_ = value;
    // Letters count the entries, so there are at most 26.
    if (maxEntries_ > 26)
        maxEntries_ = 26;
}

void TDclIniCtrl::SetIniFile(const QString& name)
{
    iniFile_ = IsBlankString(FileExtension(name)) ? ChangeFileExtension(name, QStringLiteral(".INI")) : name;
}

void TDclIniCtrl::SetMaxEntries(std::uint8_t value)
{
    if (maxEntries_ == value || (alphaCounter_ && value > 26))
        return;
    maxEntries_ = value;
}

void TDclIniCtrl::SetNetUser(bool value)
{
    if (netUser_ == value)
        return;
    netUser_ = value;
    if (value)
        User = GetUserName();
}

void TDclIniCtrl::SetTarget(TDclIniTarget value)
{
    if (target_ == value)
        return;
    target_ = value;
    effectiveTarget_ = value == itAuto ? itRegistry : value;
}

QString TDclIniCtrl::GetUserName() const
{
    return GetUserNameText();
}

void TDclIniCtrl::EncodeString(const QString& Source, QString& Dest)
{
    Dest = Source;
    const QByteArray bytes = platform::toCp1251(Source);
    switch (CryptMode) {
    case icmKey: Dest = platform::fromCp1251(ScrambleString(bytes, EncKey)); break;
    case icmTextKey: Dest = QString::fromLatin1(EncodeText6(ScrambleString(bytes, EncKey))); break;
    case icmCustom:
        if (OnEncodeString)
            OnEncodeString(this, Dest);
        break;
    }
}

void TDclIniCtrl::DecodeString(const QString& Source, QString& Dest)
{
    Dest = Source;
    switch (CryptMode) {
    case icmKey:
        Dest = platform::fromCp1251(UnscrambleString(platform::toCp1251(Source), EncKey));
        break;
    case icmTextKey:
        Dest = platform::fromCp1251(UnscrambleString(DecodeText6(Source.toLatin1()), EncKey));
        break;
    case icmCustom:
        if (OnDecodeString)
            OnDecodeString(this, Dest);
        break;
    }
}
