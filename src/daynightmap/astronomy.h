#pragma once

#include <array>

// Where the Sun and the Moon stand over the Earth, in the coordinates of the map picture:
// x = east longitude + 180 (0 at the left edge, longitude -180), y = latitude in degrees, north up.
// Low-precision formulae (sub-solar point to about 0.01 degrees, sub-lunar point to about 0.4
// degrees between 1951 and 2049), all in double precision; angles in degrees unless named radians.

// One reading of the PC's local clock.
struct LocalClockReading {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

struct MapPoint {
    double x = 0;
    double y = 0;
};

// Three doubles in a row, so a point can be handed to glVertex3dv or a GLU tessellator as is.
struct TerminatorPoint {
    double x = 0;
    double y = 0;
    double z = 0;
};

// One closed outline of the night side: 360 points along the terminator at x = 0..359, then the
// dark pole at x = 360 and x = 0.
using TerminatorOutline = std::array<TerminatorPoint, 362>;
static_assert(sizeof(TerminatorPoint) == 3 * sizeof(double));

// Modified Julian Day at 0h of a calendar date; exact from 1 March 1900 to 28 February 2100.
double ModifiedJulianDay0(int year, int month, int day);

// Hours of Universal Time counted from 0h of the local date: below 0 or 24 and above means the
// UTC date is the day before or after. utcOffsetHours is how far the PC clock is ahead of UTC.
double UniversalTimeHours(int hour, int minute, int second, int utcOffsetHours);

// Greenwich mean sidereal time in degrees (not reduced to one turn) at `hours` UT after 0h of
// the day `mjd0`.
double GreenwichSiderealDegrees(double mjd0, double hours);

struct SunPlace {
    double UniversalTimeHours = 0;
    double SolarLongitude = 0; // apparent ecliptic longitude, not reduced
    MapPoint SubSolarPoint;
};

struct MoonPlace {
    double LunarLongitude = 0; // ecliptic longitude, not reduced
    double LunarLatitude = 0;  // ecliptic latitude
    MapPoint SubLunarPoint;
};

struct MoonPhase {
    double MoonPhasePercent = 0; // illuminated fraction of the disc, 0 to 100
    int MoonWaxingFlag = 1;      // 1 = waxing, 2 = waning
};

SunPlace ComputeSunPlace(const LocalClockReading& clock, int UtcOffsetHours);
MoonPlace ComputeMoonPlace(const LocalClockReading& clock, int UtcOffsetHours);

// The outline of the region where a body with sub-point longitude `longitudeDegrees` and
// declination `declinationRadians` is below the horizon.
TerminatorOutline ComputeTerminator(double longitudeDegrees, double declinationRadians);

MoonPhase ComputeMoonPhase(double SolarLongitude, double LunarLongitude);

enum class TerminatorBody { Sun, Moon };

// Everything the map draws at one tick.
struct DayNightSky {
    double UniversalTimeHours = 0;
    double SolarLongitude = 0;
    double LunarLongitude = 0;
    MapPoint SubSolarPoint;
    MapPoint SubLunarPoint;
    TerminatorOutline TerminatorPoints{};
    double MoonPhasePercent = 0;
    int MoonWaxingFlag = 1;
};

DayNightSky ComputeDayNightSky(const LocalClockReading& clock, int UtcOffsetHours,
                               TerminatorBody shadedBody);
