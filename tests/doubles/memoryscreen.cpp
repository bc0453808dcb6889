/*
 * Builds screen copies from the desktop picture that tests set, and counts every call, refused
 * ones included.
 */
#include "doubles/memoryscreen.h"

#include <QPainter>

namespace platform {

MemoryScreen::MemoryScreen() : monitorList{QRect(0, 0, 1280, 1024)} {}

QImage MemoryScreen::copyScreen(const QRect& area)
{
    ++copies;
    QImage result(area.size(), QImage::Format_RGB32);
    if (!copyAllowed) {
        result.fill(Qt::black);
        return result;
    }
    result.fill(QColor(128, 128, 128));
    if (!desktop.isNull()) {
        QPainter painter(&result);
        // The picture covers the bounding rectangle of all monitors.
        QRect all;
        for (const QRect& m : monitorList)
            all = all.united(m);
        // Shifting by the top-left of all monitors maps desktop coordinates to picture pixels:
        // with a monitor at -1280,0, area 0,0 reads picture x 1280. Parts the picture does not
        // cover stay grey.
        painter.drawImage(QPoint(0, 0), desktop, area.translated(-all.topLeft()));
    }
    return result;
}

} // namespace platform
