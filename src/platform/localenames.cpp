/*
 * Returns the fixed Russian month names and the short-date pattern that controls show, whatever
 * the host's locale.
 */
#include "platform/localenames.h"

namespace platform {

QStringList longMonthNames()
{
    return {QStringLiteral("Январь"), QStringLiteral("Февраль"), QStringLiteral("Март"),
            QStringLiteral("Апрель"), QStringLiteral("Май"), QStringLiteral("Июнь"),
            QStringLiteral("Июль"), QStringLiteral("Август"), QStringLiteral("Сентябрь"),
            QStringLiteral("Октябрь"), QStringLiteral("Ноябрь"), QStringLiteral("Декабрь")};
}

QString shortDateFormat()
{
    // This is a separate copy of the pattern in locale.cpp, so a change must be made in both.
    return QStringLiteral("dd.MM.yyyy");
}

} // namespace platform
