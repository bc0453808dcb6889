#pragma once

#include "platform/themes.h"

namespace platform {

// No visual styles: themed drawing is unavailable, so every control draws its classic look.
class NoThemes : public ThemeService {
public:
    bool libraryLoaded() override { return false; }
    bool themeActive() override { return false; }
    void setAppProperties(int) override {}
    bool drawBackground(const QString&, int, int, const QRect&) override { return false; }
};

} // namespace platform
