#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Dates, times and numbers as the Russian regional defaults write them, whatever the host's
// locale: the program's files and status texts depend on these exact forms.
namespace platform {

// "dd.MM.yyyy", e.g. "01.02.2026"; empty for an invalid date.
QString shortDate(const QDate& date);

// "H:mm:ss", hour without a leading zero, e.g. "9:05:07"; empty for an invalid time.
QString longTime(const QTime& time);

// Short date, a blank, long time.
QString dateTimeText(const QDateTime& dateTime);

// ','
QChar decimalSeparator();

// The rest of the regional settings that formatting code reads, as the Russian defaults give them.
struct RegionalFormats {
    QString shortDateFormat;            // "dd.MM.yyyy"
    QString longDateFormat;             // "d MMMM yyyy 'г.'"
    QChar dateSeparator;                // '.'
    QString shortDayNames[7];           // Sunday first, as the classic tables hold them
    QString longDayNames[7];
    QString shortMonthNames[12];
    QString longMonthNames[12];
    int twoDigitYearPivot = 29;         // two-digit years 30..99 are 19xx, 00..29 are 20xx
    QString currencySymbol;             // "р."
    int currencyDigits = 2;
    int positiveCurrencyPattern = 1;    // 0..3, "1,1¤"
    int negativeCurrencyPattern = 5;    // 0..15, "-1,1¤"
    QString monetaryGrouping;           // "3;0"
    QString monetaryThousandSeparator;  // a no-break space
    QString thousandSeparator;          // a no-break space
    QString decimalSeparatorText;       // ","
    QString digits;                     // "0123456789"
};

const RegionalFormats& regionalFormats();

} // namespace platform
