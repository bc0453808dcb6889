#include "platform/themes.h"

#include "platform/service.h"

namespace platform {

namespace {

class NoThemes : public ThemeService {
public:
    bool libraryLoaded() override { return false; }
    bool themeActive() override { return false; }
    void setAppProperties(int) override {}
    bool drawBackground(const QString&, int, int, const QRect&) override { return false; }
};

} // namespace

ThemeService& themeService()
{
    return currentService<ThemeService, NoThemes>();
}

void installThemeService(std::unique_ptr<ThemeService> service)
{
    installService(std::move(service));
}

} // namespace platform
