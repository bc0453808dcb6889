/*
 * Provides the GMT correction menu's items, the clock texts for one tick, and the status text and
 * button image for the keyboard layout in use.
 */
#include "app/gmtcorrection.h"

#include "platform/keyboard.h"
#include "platform/locale.h"

#include <array>

std::span<const GmtCorrectionItem> GmtCorrectionItems()
{
    // Each item's hours is the negative of its caption's hours, the value ClockTextsAt subtracts;
    // the middle entry, index 12, is no correction, matching kNoCorrectionItem.
    static const std::array<GmtCorrectionItem, 25> items = {{
        {"N121", QStringLiteral("+12 часов"), -12, QStringLiteral(" Поправка GMT > + 12 часов ")},
        {"N111", QStringLiteral("+11 часов"), -11, QStringLiteral(" Поправка GMT > + 11 часов ")},
        {"N101", QStringLiteral("+10 часов"), -10, QStringLiteral(" Поправка GMT > + 10 часов ")},
        {"N91", QStringLiteral("+ 9 часов"), -9, QStringLiteral(" Поправка GMT > + 9 часов ")},
        {"N81", QStringLiteral("+ 8 часов"), -8, QStringLiteral(" Поправка GMT > + 8 часов ")},
        {"N71", QStringLiteral("+ 7 часов"), -7, QStringLiteral(" Поправка GMT > + 7 часов ")},
        {"N61", QStringLiteral("+ 6 часов "), -6, QStringLiteral(" Поправка GMT > + 6 часов ")},
        {"N51", QStringLiteral("+ 5 часов"), -5, QStringLiteral(" Поправка GMT > + 5 часа ")},
        {"N41", QStringLiteral("+ 4 часа"), -4, QStringLiteral(" Поправка GMT > + 4 часа ")},
        {"N31", QStringLiteral("+ 3 часа"), -3, QStringLiteral(" Поправка GMT > + 3 часа ")},
        {"N21", QStringLiteral("+ 2 часа"), -2, QStringLiteral(" Поправка GMT > + 2 часа ")},
        {"N17", QStringLiteral("+ 1 час"), -1, QStringLiteral(" Поправка GMT > + 1 час ")},
        {"N8", QStringLiteral("Без поправки GMT"), 0, QStringLiteral("  Без поправки GMT")},
        {"N18", QStringLiteral("-  1 час"), 1, QStringLiteral(" Поправка GMT > -1 час ")},
        {"N22", QStringLiteral("-  2 часа"), 2, QStringLiteral(" Поправка GMT > -2 часа ")},
        {"N32", QStringLiteral("-  3 часа"), 3, QStringLiteral(" Поправка GMT > -3 часа ")},
        {"N42", QStringLiteral("-  4 часа"), 4, QStringLiteral(" Поправка GMT > -4 часа ")},
        {"N52", QStringLiteral("-  5 часов"), 5, QStringLiteral(" Поправка GMT > -5 часов ")},
        {"N62", QStringLiteral("-  6 часов"), 6, QStringLiteral(" Поправка GMT > -6 часов ")},
        {"N72", QStringLiteral("-  7 часов"), 7, QStringLiteral(" Поправка GMT > -7 часов ")},
        {"N82", QStringLiteral("-  8 часов"), 8, QStringLiteral(" Поправка GMT > -8 часов ")},
        {"N92", QStringLiteral("-  9 часов"), 9, QStringLiteral(" Поправка GMT > -9 часов ")},
        {"N102", QStringLiteral("- 10 часов"), 10, QStringLiteral(" Поправка GMT > -10 часов ")},
        {"N112", QStringLiteral("- 11 часов"), 11, QStringLiteral(" Поправка GMT > -11 часов ")},
        {"N122", QStringLiteral("- 12 часов"), 12, QStringLiteral(" Поправка GMT > -12 часов ")},
    }};
    // The table is built once on the first call and lives for the whole program, so the returned
    // span stays valid.
    return items;
}

ClockTexts ClockTextsAt(const QDateTime& now, int correctionHours)
{
    // Wall-clock arithmetic: a daylight-saving change on the PC must not shift GMT by an hour.
    const QDateTime wall(now.date(), now.time(), Qt::UTC);
    // Example: at 15:00 PC time with the "+ 3 часа" item, hours is -3, so the GMT time is 15:00
    // plus 3 hours, 18:00; at 23:00 it wraps to 02:00.
    const QDateTime gmt = wall.addSecs(-qint64(correctionHours) * 3600);
    // The date and PC time come from now unchanged, so a GMT time past midnight still shows beside
    // the PC's own date.
    return {platform::shortDate(now.date()), platform::longTime(now.time()), platform::longTime(gmt.time())};
}

LayoutIndication LayoutIndicationFor(const QString& layoutName)
{
    // Only an exact match of the layout name against one of the two platform names picks a text
    // and image; any other layout keeps the button's image.
    if (layoutName == QLatin1String(platform::kRussianLayout))
        return {QStringLiteral("Язык ввода > РУССКИЙ"), kRussianLayoutImage};
    if (layoutName == QLatin1String(platform::kEnglishLayout))
        return {QStringLiteral("Язык ввода > ENGLISH"), kEnglishLayoutImage};
    return {QStringLiteral("Язык ввода > Не определен"), std::nullopt};
}
