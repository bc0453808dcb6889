/*
 * Decides whether a typed character may enter a field under one of the key filters. The character
 * is turned into its Windows-1251 code: a character with no code is refused, control codes below
 * 32 pass, and any other code passes unless it falls in one of that filter's discarded ranges.
 */
#include "app/keyfilters.h"

#include "platform/codepage.h"

#include <initializer_list>
#include <utility>

namespace {

using Ranges = std::initializer_list<std::pair<int, int>>;

// Ranges are inclusive at both ends, so {47, 47} discards a single code.
bool InAny(int code, Ranges ranges)
{
    for (const auto& [first, last] : ranges)
        if (code >= first && code <= last)
            return true;
    return false;
}

// Windows-1251 codes each filter discards.
bool Discarded(KeyFilter filter, int code)
{
    switch (filter) {
    case KeyFilter::Numeric:
        return InAny(code, {{33, 38}, {40, 45}, {47, 47}, {58, 95}, {97, 125}, {185, 185}, {192, 255}});
    case KeyFilter::Callsign:
        return InAny(code, {{33, 38}, {40, 46}, {58, 64}, {91, 95}, {123, 125}, {185, 185}});
    case KeyFilter::Name:
        return InAny(code, {{33, 38}, {40, 64}, {91, 95}, {123, 125}, {185, 185}});
    case KeyFilter::Qth:
        return InAny(code, {{33, 38}, {40, 44}, {46, 64}, {91, 95}, {123, 125}, {185, 185}});
    case KeyFilter::Locator:
        return InAny(code, {{33, 38}, {40, 44}, {46, 47}, {58, 64}, {91, 95}, {123, 125}, {185, 185}, {192, 255}});
    }
    // Reached only for a filter value outside the enumeration, and such a filter discards nothing.
    return false;
}

} // namespace

bool KeyPasses(KeyFilter filter, QChar key)
{
    const int code = platform::cp1251Byte(key);
    if (code < 0)
        return false;
    // Control characters are let through before the filter's ranges, which all start at 33 or
    // above, are looked at.
    if (code < 32)
        return true;
    return !Discarded(filter, code);
}
