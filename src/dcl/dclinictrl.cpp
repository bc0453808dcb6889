#include "dcl/dclinictrl.h"

#include "dcl/dclstrings.h"
#include "dcl/sysqueries.h"
#include "platform/codepage.h"

#include <algorithm>
#include <cstdint>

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

namespace {

// Windows-1251 text is protected in its own bytes, as it always was. Text that the code page
// cannot hold is protected in its UTF-16 units instead, behind a mark that no protected
// Windows-1251 text can begin with: a character outside the code page for the key form, and a
// character outside the digits and the six-bit alphabet for the text form.
constexpr char16_t kWideKeyMark = 0xFEFF;
constexpr char kWideTextMark = '~';

bool FitsCp1251(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return platform::isCp1251(c); });
}

QByteArray WideBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

// An odd last byte (a damaged value) is dropped.
QString FromWideBytes(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(std::uint8_t(bytes[i]) | std::uint8_t(bytes[i + 1]) << 8)));
    return text;
}

} // namespace

void TDclIniCtrl::EncodeString(const QString& Source, QString& Dest)
{
    Dest = Source;
    const bool wide = !FitsCp1251(Source);
    const QByteArray bytes = wide ? WideBytes(Source) : platform::toCp1251(Source);
    switch (CryptMode) {
    case icmKey:
        Dest = (wide ? QString(QChar(kWideKeyMark)) : QString()) + platform::fromCp1251(ScrambleString(bytes, EncKey));
        break;
    case icmTextKey:
        Dest = (wide ? QString(QLatin1Char(kWideTextMark)) : QString())
               + QString::fromLatin1(EncodeText6(ScrambleString(bytes, EncKey)));
        break;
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
    case icmKey: {
        const bool wide = Source.startsWith(QChar(kWideKeyMark));
        const QByteArray bytes = UnscrambleString(platform::toCp1251(QStringView(Source).mid(wide ? 1 : 0)), EncKey);
        Dest = wide ? FromWideBytes(bytes) : platform::fromCp1251(bytes);
        break;
    }
    case icmTextKey: {
        const bool wide = Source.startsWith(QLatin1Char(kWideTextMark));
        const QByteArray bytes = UnscrambleString(DecodeText6(Source.mid(wide ? 1 : 0).toLatin1()), EncKey);
        Dest = wide ? FromWideBytes(bytes) : platform::fromCp1251(bytes);
        break;
    }
    case icmCustom:
        if (OnDecodeString)
            OnDecodeString(this, Dest);
        break;
    }
}
