/*
 * Defines the Qt-backed screen service: geometry and dots per inch come from QGuiApplication's
 * screens, the pointer from QCursor, and the compositor check from the X11 helper.
 */
#include "platform/screen_qt.h"

#include "platform/x11windows.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace platform {

std::vector<QRect> QtScreen::monitors()
{
    std::vector<QRect> list;
    // The primary comes first and is skipped below, so callers can take the first entry as the
    // primary.
    if (QScreen* primary = QGuiApplication::primaryScreen())
        list.push_back(primary->geometry());
    for (QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen())
            list.push_back(s->geometry());
    return list;
}

QPoint QtScreen::cursorPos()
{
    return QCursor::pos();
}

QImage QtScreen::copyScreen(const QRect& area)
{
    // Starting black, so the parts of the area on no screen stay black; each overlap is grabbed in
    // screen-local coordinates and drawn at its offset within the area.
    QImage result(area.size(), QImage::Format_RGB32);
    result.fill(Qt::black);
    QPainter painter(&result);
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect part = area.intersected(s->geometry());
        if (part.isEmpty())
            continue;
        const QRect local = part.translated(-s->geometry().topLeft());
        const QPixmap grab = s->grabWindow(0, local.x(), local.y(), local.width(), local.height());
        painter.drawPixmap(part.topLeft() - area.topLeft(), grab);
    }
    return result;
}

bool QtScreen::compositorPresent()
{
    return compositorRunning();
}

double QtScreen::pixelsPerInch()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    // 96 is the fallback when no primary screen exists.
    return primary ? primary->logicalDotsPerInchX() : 96.0;
}

} // namespace platform
