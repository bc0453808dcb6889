/*
 * Reads and writes the desktop clipboard as plain text through Qt's application clipboard.
 */
#include "platform/clipboard_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

QString DesktopClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

void DesktopClipboard::setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

bool DesktopClipboard::holdsText() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Clipboard data that is missing counts as holding no text.
    return data && data->hasText();
}

} // namespace platform
