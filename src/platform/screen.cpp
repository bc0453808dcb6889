#include "platform/screen.h"

#include "platform/screen_qt.h"
#include "platform/service.h"

#include <algorithm>

namespace platform {

ScreenService& screenService()
{
    return currentService<ScreenService, QtScreen>();
}

void installScreenService(std::unique_ptr<ScreenService> s)
{
    installService(std::move(s));
}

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

} // namespace platform
