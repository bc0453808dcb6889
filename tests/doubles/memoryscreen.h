#pragma once

#include "platform/screen.h"

namespace platform {

// A screen that tests set up: its monitors, the pointer, and a picture of the whole desktop
// (its top-left at the desktop's top-left).
class MemoryScreen : public ScreenService {
public:
    MemoryScreen();
    std::vector<QRect> monitors() override { return monitorList; }
    QPoint cursorPos() override { return cursor; }
    QImage copyScreen(const QRect& area) override;
    bool compositorPresent() override { return compositor; }
    double pixelsPerInch() override { return dotsPerInch; }

    std::vector<QRect> monitorList;
    QPoint cursor;
    QImage desktop;   // empty: the screen shows grey (128, 128, 128) everywhere
    bool compositor = false;
    double dotsPerInch = 96;
    bool copyAllowed = true;   // false: a display that refuses copies, which then come out black
    int copies = 0;
};

} // namespace platform
