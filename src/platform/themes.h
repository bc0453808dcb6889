#pragma once

#include <QRect>
#include <QString>
#include <memory>

// The visual-styles service. The real backend has no styles library, so themed drawing is
// never taken on screen; the themed branches run only with another backend installed.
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

} // namespace platform
