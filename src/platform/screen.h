#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <memory>
#include <vector>

namespace platform {

// The monitors, the pointer position and what the screen shows, for windows that paint over it.
class ScreenService {
public:
    virtual ~ScreenService() = default;
    // Every monitor's rectangle in desktop coordinates, the primary first.
    virtual std::vector<QRect> monitors() = 0;
    virtual QPoint cursorPos() = 0;
    // A copy of what the screen shows in `area` (desktop coordinates); parts off every monitor
    // are black.
    virtual QImage copyScreen(const QRect& area) = 0;
    // True when a compositing manager runs, so windows may be translucent.
    virtual bool compositorPresent() = 0;
    // The logical dots per inch of the primary monitor, which fonts are scaled by.
    virtual double pixelsPerInch() = 0;
};

ScreenService& screenService();
// Takes ownership; nullptr restores the real backend.
void installScreenService(std::unique_ptr<ScreenService> s);

// The monitor that holds `p`, else the nearest one; an empty rectangle without monitors.
QRect monitorAt(ScreenService& screens, const QPoint& p);

} // namespace platform
