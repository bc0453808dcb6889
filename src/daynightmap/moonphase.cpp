#include "daynightmap/astronomy.h"

#include <cmath>
#include <numbers>

MoonPhase ComputeMoonPhase(double SolarLongitude, double LunarLongitude)
{
    // Elongation in (0, 360]: fmod keeps this exact and fast however far the date is from J2000.
    double d = std::fmod(LunarLongitude - SolarLongitude, 360.0);
    if (d <= 0)
        d += 360.0;

    MoonPhase phase;
    phase.MoonWaxingFlag = d < 180.0 ? 1 : 2;
    phase.MoonPhasePercent = (1.0 - std::cos(d * std::numbers::pi / 180.0)) / 2.0 * 100.0;
    return phase;
}
