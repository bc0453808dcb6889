/*
 * Two small helpers for on-screen keyboard entry and drop-down lists; each works only on the
 * strings passed to it.
 */
#include "keyboards/keyboardentry.h"

QString TypedText(const QString& fieldText, QChar key)
{
    return fieldText.isEmpty() ? QString(key) : fieldText + key;
}

QString NearestEntry(const QStringList& items, const QString& text)
{
    if (text.isEmpty())
        return text;
    // Items are tried in list order, so the first match wins, not the shortest or the exact one.
    for (const QString& item : items)
        if (item.startsWith(text, Qt::CaseInsensitive))
            return item;
    return text;
}
