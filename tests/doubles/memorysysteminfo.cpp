/*
 * Fills every locale slot from russianLocaleItem on construction; codes outside the array give no
 * value.
 */
#include "doubles/memorysysteminfo.h"

namespace platform {

MemorySystemInfo::MemorySystemInfo()
{
    for (int code = 0; code < int(locale.size()); ++code)
        locale[code] = russianLocaleItem(code);
}

std::optional<QString> MemorySystemInfo::localeItem(int code)
{
    if (code < 0 || code >= int(locale.size()))
        return std::nullopt;
    return locale[code];
}

} // namespace platform
