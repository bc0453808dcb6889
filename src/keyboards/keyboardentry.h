#pragma once

#include <QString>
#include <QStringList>

// What a key of an on-screen keyboard makes of the field's text: the character after it.
QString TypedText(const QString& fieldText, QChar key);

// The entry a drop-down list selects when it opens over `text`: the first item that begins with
// it, without regard to case; the text itself when no item does (or the text is empty).
QString NearestEntry(const QStringList& items, const QString& text);
