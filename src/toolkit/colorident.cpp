/*
 * Translates between colour values and their names, looking in a runtime list of registered names
 * before the fixed toolkit table. Only the registered list is guarded by the mutex, because the
 * table is constant. StringToColor and ColorToString build on the two lookups and fall back to a
 * number when no name matches.
 */
#include "toolkit/colorident.h"

#include "toolkit/sysutils.h"

#include <QList>
#include <array>
#include <mutex>
#include <utility>

namespace {

struct Ident {
    TColor color;
    const char* name;
};

constexpr std::array<Ident, 37> kToolkitColors = {{
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
    {clSkyBlue, "clSkyBlue"}, {clNone, "clNone"}, {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"}, {clBackground, "clBackground"}, {clActiveCaption, "clActiveCaption"},
    {clMenu, "clMenu"}, {clWindow, "clWindow"}, {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"}, {clCaptionText, "clCaptionText"},
    {clHighlight, "clHighlight"}, {clHighlightText, "clHighlightText"}, {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"}, {clGrayText, "clGrayText"}, {clBtnText, "clBtnText"},
    {clBtnHighlight, "clBtnHighlight"}, {cl3DDkShadow, "cl3DDkShadow"}, {cl3DLight, "cl3DLight"},
    {clInfoBk, "clInfoBk"},
}};

std::mutex g_mutex;
QList<std::pair<QString, TColor>>& Registered()
{
    static QList<std::pair<QString, TColor>> list;
    return list;
}

} // namespace

bool IdentToColor(const QString& ident, TColor& color)
{
    {
        std::lock_guard lock(g_mutex);
        // The lock covers only the registered list and is released before the constant table is
        // scanned.
        for (const auto& [name, value] : Registered())
            if (name.compare(ident, Qt::CaseInsensitive) == 0) {
                color = value;
                return true;
            }
    }
    for (const Ident& i : kToolkitColors)
        if (ident.compare(QLatin1String(i.name), Qt::CaseInsensitive) == 0) {
            color = i.color;
            return true;
        }
    return false;
}

bool ColorToIdent(TColor color, QString& ident)
{
    {
        std::lock_guard lock(g_mutex);
        // When several names share a value, the first registered name is returned, and failing
        // that the first match in the table.
        for (const auto& [name, value] : Registered())
            if (value == color) {
                ident = name;
                return true;
            }
    }
    for (const Ident& i : kToolkitColors)
        if (i.color == color) {
            ident = QLatin1String(i.name);
            return true;
        }
    return false;
}

TColor StringToColor(const QString& text)
{
    TColor color = 0;
    if (IdentToColor(text, color))
        return color;
    // No name matched, so the text is read as a number; StrToInt decides which forms count and
    // raises for anything else.
    return TColor(StrToInt(text));
}

QString ColorToString(TColor color)
{
    QString ident;
    if (ColorToIdent(color, ident))
        return ident;
    // For example, a colour 0x8000 with no name becomes "$00008000": a dollar sign and eight
    // upper-case hex digits.
    return QLatin1Char('$') + QStringLiteral("%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toUpper();
}

void RegisterColorIdent(const QString& ident, TColor color)
{
    std::lock_guard lock(g_mutex);
    // Registering a name again, in any case, only changes its colour; the spelling registered
    // first is kept.
    for (auto& entry : Registered())
        if (entry.first.compare(ident, Qt::CaseInsensitive) == 0) {
            entry.second = color;
            return;
        }
    Registered().append({ident, color});
}

void UnregisterColorIdent(const QString& ident)
{
    std::lock_guard lock(g_mutex);
    // Removes every registered entry matching the name in any case; names in the toolkit table
    // stay, since only the registered list is touched.
    Registered().removeIf([&](const auto& entry) { return entry.first.compare(ident, Qt::CaseInsensitive) == 0; });
}
