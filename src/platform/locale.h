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

} // namespace platform
