/*
 * The constructor runs fontconfig's FcInit on a worker thread, and wait or the destructor joins
 * it. configuredFamily asks fontconfig which installed family matches a name after configured and
 * default substitutions.
 */
#include "platform/fontconfigload.h"

#include <fontconfig/fontconfig.h>

namespace platform {

FontConfigurationLoad::FontConfigurationLoad()
    : worker_([] { FcInit(); })
{
}

FontConfigurationLoad::~FontConfigurationLoad()
{
    // Joining here avoids destroying a joinable std::thread, which would call std::terminate.
    wait();
}

void FontConfigurationLoad::wait()
{
    if (worker_.joinable())
        worker_.join();
}

QString configuredFamily(const QString& family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    QString chosen;
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        chosen = QString::fromUtf8(reinterpret_cast<const char*>(name));
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return chosen;
}

} // namespace platform
