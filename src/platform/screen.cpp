/*
 * Supplies the default ScreenService backed by Qt's screens, made on first use unless a test
 * installs another one. Two helpers work through any ScreenService: monitorAt picks the monitor
 * that holds a point or is nearest to it, and virtualDesktop bounds all the monitors.
 */
#include "platform/screen.h"

#include "platform/service.h"
#include "platform/x11windows.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>


namespace platform {

namespace {

class QtScreen : public ScreenService {
public:
    // The primary screen goes first and is skipped in the loop. With no screens the list is empty.
    std::vector<QRect> monitors() override
    {
        std::vector<QRect> list;
        if (QScreen* primary = QGuiApplication::primaryScreen())
            list.push_back(primary->geometry());
        for (QScreen* s : QGuiApplication::screens())
            if (s != QGuiApplication::primaryScreen())
                list.push_back(s->geometry());
        return list;
    }

    QPoint cursorPos() override { return QCursor::pos(); }

    // Each screen's overlap with the area is grabbed in that screen's own coordinates and drawn at
    // its offset within the area. For an area starting at x=1800 and a screen at x=1920, the grab
    // starts at local x 0 and lands at x 120.
    QImage copyScreen(const QRect& area) override
    {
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

    bool compositorPresent() override { return compositorRunning(); }

    double pixelsPerInch() override
    {
        const QScreen* primary = QGuiApplication::primaryScreen();
        // Falls back to 96 when there is no primary screen.
        return primary ? primary->logicalDotsPerInchX() : 96.0;
    }
};

} // namespace

ScreenService& screenService()
{
    return currentService<ScreenService, QtScreen>();
}

void installScreenService(std::unique_ptr<ScreenService> s)
{
    installService(std::move(s));
}

// Each axis's distance is zero inside the monitor's span and squared otherwise: for p=(-10,50) and
// a monitor starting at x=0 that spans y=50, the distance is 100. A monitor that holds p wins at
// once; on ties the earlier monitor stays, which puts the primary first.
QRect monitorAt(ScreenService& screens, const QPoint& p)
{
    const std::vector<QRect> list = screens.monitors();
    QRect best;
    int bestDistance = -1;
    for (const QRect& m : list) {
        if (m.contains(p))
            return m;
        const int dx = std::max({m.left() - p.x(), 0, p.x() - m.right()});
        const int dy = std::max({m.top() - p.y(), 0, p.y() - m.bottom()});
        const int d = dx * dx + dy * dy;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = m;
        }
    }
    return best;
}

// United with an empty QRect, the first monitor gives itself; the result is the bounding
// rectangle, gaps between monitors included.
QRect virtualDesktop(ScreenService& screens)
{
    QRect all;
    for (const QRect& m : screens.monitors())
        all = all.united(m);
    return all;
}

} // namespace platform
