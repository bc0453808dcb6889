/*
 * Builds escaped pieces of desktop entry lines and reads XDG base folder variables.
 */
#include "platform/desktopentry.h"

#include <algorithm>

namespace platform::desktopEntry {

// For example, a"b%c becomes "a\"b%%c": the quote gets a backslash and the percent sign is
// doubled.
QString execArgument(const QString& text)
{
    QString quoted;
    for (const QChar c : text) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    return u'"' + quoted + u'"';
}

QString stringValue(const QString& text)
{
    QString value = text;
    value.replace(u'\\', QLatin1String("\\\\"));
    // Only the first blank becomes "\s"; later blanks are kept as written.
    if (value.startsWith(u' '))
        value.replace(0, 1, QLatin1String("\\s"));
    return value;
}

bool hasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString xdgFolder(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // An empty variable is treated like an unset one.
    return value.isEmpty() ? fallback : value;
}

} // namespace platform::desktopEntry
