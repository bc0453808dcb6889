/*
 * Works out the date-panel field order from a short date pattern, and gives month lengths and day
 * clamping for the panel's checks.
 */
#include "xcs/xcscontrols_datelogic.h"

#include <QDate>
#include <algorithm>

TxcsDatePanelLayout xcsLayoutFromFormat(const QString& shortDateFormat)
{
    QString order;
    for (const QChar c : shortDateFormat.toLower())
        if (c == u'd' || c == u'm' || c == u'y')
            order += c;
    order.replace(QStringLiteral("dd"), QStringLiteral("d"));
    order.replace(QStringLiteral("mm"), QStringLiteral("m"));
    order.replace(QStringLiteral("yy"), QStringLiteral("y"));
    // The second pass turns the "yy" left over from "yyyy" into "y". A letter that repeats apart,
    // as in "d.M.yyyy d", leaves an order of no known form and gives day, month, year.
    order.replace(QStringLiteral("yy"), QStringLiteral("y"));
    if (order == u"mdy")
        return dplMDY;
    if (order == u"ymd")
        return dplYMD;
    if (order == u"ydm")
        return dplYDM;
    return dplDMY;
}

int xcsDaysInMonth(int month, int year)
{
    switch (month) {
    case 4: case 6: case 9: case 11: return 30;
    case 2: return QDate::isLeapYear(year) ? 29 : 28;
    default: return 31;
    }
}

int xcsCheckedDay(int day, int month, int year)
{
    // For example, day 31 in April gives 30, and day 0 gives 1.
    return std::clamp(day, 1, xcsDaysInMonth(month, year));
}
