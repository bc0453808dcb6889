/*
 * Computes the points where the Sun and the Moon stand overhead for a local clock reading, and the
 * day-night line on the map. Each body's ecliptic longitude, and for the Moon its latitude, comes
 * from short series in degrees. The obliquity turns it into an equatorial direction, and Greenwich
 * sidereal time rotates that into an Earth-fixed point. ComputeDayNightSky gathers both bodies and
 * traces the terminator around the chosen one.
 */
#include "daynightmap/astronomy.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kJ2000 = 51544.5; // MJD of 2000-01-01 12h

double sinDeg(double a) { return std::sin(a * kRadiansPerDegree); }
double cosDeg(double a) { return std::cos(a * kRadiansPerDegree); }

// Counts Julian centuries of 36525 days; noon of J2000 gives 0.
double centuriesSinceJ2000(double mjd) { return (mjd - kJ2000) / 36525.0; }

// Mean obliquity of the ecliptic (IAU 1976) in degrees.
double obliquityDegrees(double T)
{
    // The polynomial is in arcseconds and is divided by 3600 for degrees: about 23.44 at T = 0.
    return (84381.448 - 46.815 * T - 0.00059 * T * T + 0.001813 * T * T * T) / 3600.0;
}

// The point under a body given by equatorial direction (x, y, z), with the Earth turned by the
// sidereal angle theta.
MapPoint subPoint(double x, double y, double z, double thetaDegrees)
{
    // Rotating about the polar axis by the sidereal angle takes the equatorial direction into
    // Earth-fixed axes.
    const double c = cosDeg(thetaDegrees);
    const double s = sinDeg(thetaDegrees);
    const double xe = c * x + s * y;
    const double ye = -s * x + c * y;
    const double longitude = std::atan2(ye, xe) / kRadiansPerDegree;
    const double latitude = std::atan2(z, std::hypot(xe, ye)) / kRadiansPerDegree;
    // Longitude is shifted from -180..180 to 0..360, so a body over Greenwich gives x 180;
    // latitude stays within -90..90.
    return {longitude + 180.0, latitude};
}

// The local date of the clock and the hours of UT counted from its 0h.
struct DayAndHours {
    double mjd0;
    double hours;
};

// mjd0 is the local date and the hours carry the offset, so they may fall below 0 or past 24:
// 01:00 at +3 gives -2.
DayAndHours universalInstant(const LocalClockReading& clock, int utcOffsetHours)
{
    return {ModifiedJulianDay0(clock.year, clock.month, clock.day),
            UniversalTimeHours(clock.hour, clock.minute, clock.second, utcOffsetHours)};
}

} // namespace

double ModifiedJulianDay0(int year, int month, int day)
{
    const double y = year;
    const double m = month;
    // For 2000-01-01: 734000 - 3500 + 30 + 1 - 678987 = 51544, half a day before kJ2000.
    return 367.0 * y - std::trunc(7.0 * (y + std::trunc((m + 9.0) / 12.0)) / 4.0)
           + std::trunc(275.0 * m / 9.0) + day - 678987.0;
}

double UniversalTimeHours(int hour, int minute, int second, int utcOffsetHours)
{
    // 14:30:00 at offset +2 gives 12.5.
    return hour + minute / 60.0 + second / 3600.0 - utcOffsetHours;
}

double GreenwichSiderealDegrees(double mjd0, double hours)
{
    const double T = centuriesSinceJ2000(mjd0);
    // Sidereal time in seconds at 0h, plus the day's hours run at the sidereal rate.
    const double seconds = 24110.54841 + 8640184.812866 * T + 0.093104 * T * T
                           - 0.0000062 * T * T * T + hours / 24.0 * 86400.0 * 1.0027379093508;
    // A degree is 240 seconds of time (86400 / 360), and the angle is not reduced to 0..360: for
    // mjd0 51544 and 12 hours it is about 280.46.
    return seconds / 240.0;
}

SunPlace ComputeSunPlace(const LocalClockReading& clock, int UtcOffsetHours)
{
    const auto [mjd0, h] = universalInstant(clock, UtcOffsetHours);
    const double T0 = centuriesSinceJ2000(mjd0);

    // Mean anomaly and mean longitude at 0h, advanced about 0.041 degrees per hour.
    const double M = 357.528 + 35999.05 * T0 + 0.04107 * h;
    const double L = 280.46 + 36000.772 * T0 + 0.04107 * h;
    // The equation of centre turns the mean longitude into the true ecliptic longitude.
    const double lambda = L + (1.915 - 0.0048 * T0) * sinDeg(M) + 0.02 * sinDeg(2.0 * M);
    const double eps = obliquityDegrees(T0);

    SunPlace place;
    place.UniversalTimeHours = h;
    place.SolarLongitude = lambda;
    // The Sun lies in the ecliptic, so tilting its direction by eps gives equatorial coordinates.
    place.SubSolarPoint = subPoint(cosDeg(lambda), cosDeg(eps) * sinDeg(lambda),
                                   sinDeg(eps) * sinDeg(lambda),
                                   GreenwichSiderealDegrees(mjd0, h));
    return place;
}

MoonPlace ComputeMoonPlace(const LocalClockReading& clock, int UtcOffsetHours)
{
    const auto [mjd0, h] = universalInstant(clock, UtcOffsetHours);
    // The hours enter T itself here, so the Moon's terms are evaluated at the instant and not at
    // 0h.
    const double T = centuriesSinceJ2000(mjd0 + h / 24.0);

    const double lambda = 218.32 + 481267.883 * T + 6.29 * sinDeg(134.9 + 477198.85 * T)
                          - 1.27 * sinDeg(259.2 - 413335.38 * T)
                          + 0.66 * sinDeg(235.7 + 890534.23 * T)
                          + 0.21 * sinDeg(269.9 + 954397.7 * T)
                          - 0.19 * sinDeg(357.5 + 35999.05 * T)
                          - 0.11 * sinDeg(186.6 + 966404.05 * T);
    const double beta = 5.13 * sinDeg(93.3 + 483202.03 * T)
                        + 0.28 * sinDeg(228.2 + 960400.87 * T)
                        - 0.28 * sinDeg(318.3 + 6003.18 * T)
                        - 0.17 * sinDeg(217.6 - 407332.2 * T);
    // The distance only scales the direction, so a unit vector serves.
    const double X = cosDeg(beta) * cosDeg(lambda);
    const double Y = cosDeg(beta) * sinDeg(lambda);
    const double Z = sinDeg(beta);
    const double eps = obliquityDegrees(T);

    MoonPlace place;
    place.LunarLongitude = lambda;
    place.LunarLatitude = beta;
    // A rotation about x by eps takes the direction from ecliptic to equatorial axes.
    place.SubLunarPoint = subPoint(X, cosDeg(eps) * Y - sinDeg(eps) * Z,
                                   sinDeg(eps) * Y + cosDeg(eps) * Z,
                                   GreenwichSiderealDegrees(mjd0, h));
    return place;
}

DayNightSky ComputeDayNightSky(const LocalClockReading& clock, int UtcOffsetHours,
                               TerminatorBody shadedBody)
{
    const SunPlace sun = ComputeSunPlace(clock, UtcOffsetHours);
    const MoonPlace moon = ComputeMoonPlace(clock, UtcOffsetHours);
    const MoonPhase phase = ComputeMoonPhase(sun.SolarLongitude, moon.LunarLongitude);
    const MapPoint shaded = shadedBody == TerminatorBody::Moon ? moon.SubLunarPoint
                                                               : sun.SubSolarPoint;

    DayNightSky sky;
    sky.UniversalTimeHours = sun.UniversalTimeHours;
    sky.SolarLongitude = sun.SolarLongitude;
    sky.LunarLongitude = moon.LunarLongitude;
    sky.SubSolarPoint = sun.SubSolarPoint;
    sky.SubLunarPoint = moon.SubLunarPoint;
    // ComputeTerminator is given a longitude back in -180..180 and a latitude in radians.
    sky.TerminatorPoints = ComputeTerminator(shaded.x - 180.0, shaded.y * kRadiansPerDegree);
    sky.MoonPhasePercent = phase.MoonPhasePercent;
    sky.MoonWaxingFlag = phase.MoonWaxingFlag;
    return sky;
}
