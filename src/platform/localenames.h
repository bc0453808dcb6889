#pragma once

#include <QString>
#include <QStringList>

// The names and patterns of the Russian regional defaults that controls show, whatever the
// host's locale.
namespace platform {

// "Январь" to "Декабрь", as the month lists of date controls show them.
QStringList longMonthNames();

// The pattern of the short date: "dd.MM.yyyy".
QString shortDateFormat();

} // namespace platform
