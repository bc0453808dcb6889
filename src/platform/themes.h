#pragma once

#include <QRect>
#include <QString>
#include <memory>
#include <vector>

// The visual-styles service. The real backend has no styles library, so themed drawing is
// never taken on screen; tests install the recording backend to follow the themed branches.
namespace platform {

class ThemeService {
public:
    virtual ~ThemeService() = default;
    virtual bool libraryLoaded() = 0;
    virtual bool themeActive() = 0;
    // Application theme properties (3: frame and controls, 0: off).
    virtual void setAppProperties(int flags) = 0;
    // Draws a themed part's background; false when nothing was drawn.
    virtual bool drawBackground(const QString& themeClass, int part, int state, const QRect& rect) = 0;
};

ThemeService& themeService();
void installThemeService(std::unique_ptr<ThemeService> service);   // nullptr: no themes again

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
