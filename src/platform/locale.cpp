/*
 * Formats dates, times and separators in fixed Russian regional forms using Qt pattern strings. It
 * also builds, once, the RegionalFormats table that other formatting code reads.
 */
#include "platform/locale.h"

namespace platform {

QString shortDate(const QDate& date)
{
    // An invalid date gives an empty string rather than Qt's own text for it.
    return date.isValid() ? date.toString(u"dd.MM.yyyy") : QString();
}

QString longTime(const QTime& time)
{
    return time.isValid() ? time.toString(u"H:mm:ss") : QString();
}

QString dateTimeText(const QDateTime& dateTime)
{
    // An invalid date or time leaves its part empty but keeps the blank. For example, 1 February
    // 2026 at 9:05:07 gives "01.02.2026 9:05:07", and an invalid value gives " ".
    return shortDate(dateTime.date()) + u' ' + longTime(dateTime.time());
}

QChar decimalSeparator()
{
    return u',';
}

const RegionalFormats& regionalFormats()
{
    // The function-local static is built on the first call only, thread-safely as C++ guarantees.
    // The returned reference stays valid until the program ends.
    static const RegionalFormats formats = [] {
        RegionalFormats f;
        f.shortDateFormat = QStringLiteral("dd.MM.yyyy");
        f.longDateFormat = QStringLiteral("d MMMM yyyy 'г.'");
        f.dateSeparator = u'.';
        // Index 0 is Sunday, matching the order that shortDayNames and longDayNames promise.
        const char16_t* shortDays[7] = {u"Вс", u"Пн", u"Вт", u"Ср", u"Чт", u"Пт", u"Сб"};
        const char16_t* longDays[7] = {u"воскресенье", u"понедельник", u"вторник", u"среда",
                                       u"четверг", u"пятница", u"суббота"};
        const char16_t* shortMonths[12] = {u"янв", u"фев", u"мар", u"апр", u"май", u"июн",
                                           u"июл", u"авг", u"сен", u"окт", u"ноя", u"дек"};
        const char16_t* longMonths[12] = {u"Январь", u"Февраль", u"Март", u"Апрель", u"Май",
                                          u"Июнь", u"Июль", u"Август", u"Сентябрь", u"Октябрь",
                                          u"Ноябрь", u"Декабрь"};
        for (int i = 0; i < 7; ++i) {
            f.shortDayNames[i] = QString::fromUtf16(shortDays[i]);
            f.longDayNames[i] = QString::fromUtf16(longDays[i]);
        }
        for (int i = 0; i < 12; ++i) {
            f.shortMonthNames[i] = QString::fromUtf16(shortMonths[i]);
            f.longMonthNames[i] = QString::fromUtf16(longMonths[i]);
        }
        f.twoDigitYearPivot = 29;
        f.currencySymbol = QStringLiteral("р.");
        f.currencyDigits = 2;
        f.positiveCurrencyPattern = 1;
        f.negativeCurrencyPattern = 5;
        f.monetaryGrouping = QStringLiteral("3;0");
        f.monetaryThousandSeparator = QString(QChar(0x00A0));
        f.thousandSeparator = QString(QChar(0x00A0));
        // Taken from decimalSeparator() so that the two can never disagree.
        f.decimalSeparatorText = QString(decimalSeparator());
        f.digits = QStringLiteral("0123456789");
        return f;
    }();
    return formats;
}

} // namespace platform
