#include "platform/locale.h"

namespace platform {

QString shortDate(const QDate& date)
{
    return date.isValid() ? date.toString(u"dd.MM.yyyy") : QString();
}

QString longTime(const QTime& time)
{
    return time.isValid() ? time.toString(u"H:mm:ss") : QString();
}

QString dateTimeText(const QDateTime& dateTime)
{
    return shortDate(dateTime.date()) + u' ' + longTime(dateTime.time());
}

QChar decimalSeparator()
{
    return u',';
}

} // namespace platform
