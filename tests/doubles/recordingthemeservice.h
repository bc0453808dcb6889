#pragma once

#include "platform/themes.h"

#include <vector>

namespace platform {

// Themes that are there and active; every themed drawing is recorded and counts as drawn.
class RecordingThemeService : public ThemeService {
public:
    struct Background {
        QString themeClass;
        int part, state;
        QRect rect;
        bool operator==(const Background&) const = default;
    };
    bool libraryLoaded() override { return loaded; }
    bool themeActive() override { return active; }
    void setAppProperties(int flags) override { properties.push_back(flags); }
    bool drawBackground(const QString& themeClass, int part, int state, const QRect& rect) override
    {
        backgrounds.push_back({themeClass, part, state, rect});
        return true;
    }

    bool loaded = true;
    bool active = true;
    std::vector<int> properties;
    std::vector<Background> backgrounds;
};

} // namespace platform
