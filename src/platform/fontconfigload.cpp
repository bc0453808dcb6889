#include "platform/fontconfigload.h"

#include <fontconfig/fontconfig.h>

namespace platform {

FontConfigurationLoad::FontConfigurationLoad()
    : worker_([] { FcInit(); })
{
}

FontConfigurationLoad::~FontConfigurationLoad()
{
    Wait();
}

void FontConfigurationLoad::Wait()
{
    if (worker_.joinable())
        worker_.join();
}

} // namespace platform
