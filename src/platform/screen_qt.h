#pragma once

#include "platform/screen.h"

namespace platform {

// Qt's screens: their geometry, the pointer and what they show; the compositor through X11.
class QtScreen : public ScreenService {
public:
    std::vector<QRect> monitors() override;
    QPoint cursorPos() override;
    QImage copyScreen(const QRect& area) override;
    bool compositorPresent() override;
    double pixelsPerInch() override;
};

} // namespace platform
