/*
 * Gives out the current theme service, NoThemes unless another was installed, and installs
 * replacements.
 */
#include "platform/themes.h"

#include "platform/service.h"
#include "platform/themes_none.h"

namespace platform {

ThemeService& themeService()
{
    return currentService<ThemeService, NoThemes>();
}

void installThemeService(std::unique_ptr<ThemeService> service)
{
    installService(std::move(service));
}

} // namespace platform
