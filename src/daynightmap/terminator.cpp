#include "daynightmap/astronomy.h"

#include <cmath>
#include <numbers>

TerminatorOutline ComputeTerminator(double longitudeDegrees, double declinationRadians)
{
    // tan(0) would divide by zero; a body on the equator is treated as just north of it.
    constexpr double kMinDeclination = 0.0001;
    double delta = declinationRadians;
    if (delta >= 0 && delta < kMinDeclination)
        delta = kMinDeclination;
    else if (delta < 0 && delta > -kMinDeclination)
        delta = -kMinDeclination;

    constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
    const double tanDelta = std::tan(delta);
    TerminatorOutline outline;
    for (int i = 0; i < 360; ++i) {
        const double hourAngle = (i - 180.0 - longitudeDegrees) * kRadiansPerDegree;
        outline[i] = {double(i), std::atan(-std::cos(hourAngle) / tanDelta) / kRadiansPerDegree, 0};
    }
    // Close the outline over the pole that has the body below its horizon.
    const double darkPole = delta < 0 ? 90.0 : -90.0;
    outline[360] = {360.0, darkPole, 0};
    outline[361] = {0.0, darkPole, 0};
    return outline;
}
