#include "daynightmap/astronomy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// Difference of two longitudes, wrapped into [-180, 180).
double longitudeDifference(double a, double b)
{
    return std::remainder(a - b, 360.0);
}

TEST(DayCount, ModifiedJulianDayAtMidnight)
{
    struct Row { int y, m, d; double mjd; };
    const Row rows[] = {
        {2000, 1, 1, 51544}, {1992, 10, 13, 48908}, {1987, 4, 10, 46895},
        {1900, 3, 1, 15079}, {2100, 2, 28, 88127},  {2050, 1, 1, 69807},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ModifiedJulianDay0(r.y, r.m, r.d), r.mjd) << r.y << "-" << r.m << "-" << r.d;
}

// True universal time: minutes count sixtieths of an hour, the same for the Sun and the Moon.
TEST(DayCount, UniversalTimeHours)
{
    struct Row { int hour, minute, second, offset; double hours; };
    const Row rows[] = {
        {12, 0, 0, 0, 12.0},
        {12, 30, 0, 0, 12.5},
        {12, 59, 0, 0, 12.0 + 59.0 / 60.0},
        {10, 15, 36, 0, 10.26},
        {0, 30, 0, 3, -2.5},    // the previous UTC evening
        {23, 45, 0, -5, 28.75}, // the next UTC morning
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(UniversalTimeHours(r.hour, r.minute, r.second, r.offset), r.hours)
            << r.hour << ":" << r.minute << ":" << r.second << " offset " << r.offset;

    const LocalClockReading clock{2000, 1, 1, 12, 59, 0};
    EXPECT_DOUBLE_EQ(ComputeDayNightSky(clock, 0, TerminatorBody::Sun).UniversalTimeHours,
                     12.0 + 59.0 / 60.0);
}

// Greenwich mean sidereal time of 1987 April 10 at 0h and 19h21m UT (Meeus, examples 12.a and
// 12.b): 13h10m46.3668s and 8h34m57.0896s.
TEST(DayCount, GreenwichSiderealTime)
{
    const double mjd = ModifiedJulianDay0(1987, 4, 10);
    EXPECT_NEAR(longitudeDifference(GreenwichSiderealDegrees(mjd, 0.0),
                                    (13 + 10 / 60.0 + 46.3668 / 3600.0) * 15.0), 0.0, 1e-5);
    EXPECT_NEAR(longitudeDifference(GreenwichSiderealDegrees(mjd, 19.35),
                                    (8 + 34 / 60.0 + 57.0896 / 3600.0) * 15.0), 0.0, 1e-5);
}

// Sub-solar and sub-lunar points and the illuminated fraction at instants between 1951 and 2049,
// from an independent high-precision ephemeris (apparent places against apparent sidereal time).
// The local clock is given with its offset; several rows cross midnight or the new year in UTC.
struct SkyReference {
    LocalClockReading local;
    int offset;
    double sunLongitude, sunLatitude, moonLongitude, moonLatitude, phasePercent;
    int waxingFlag; // 0 where the Moon is too close to new to tell
};

const SkyReference kSkyReferences[] = {
    {{1951, 3, 21, 16, 15, 0}, 10, 88.1307, -0.0688, -116.682, 11.990, 94.40, 1},
    {{1966, 11, 12, 2, 2, 0}, -12, -34.4618, -17.6750, -34.778, -17.909, 0.00, 0},
    {{1980, 6, 21, 12, 47, 0}, -5, -86.3030, 23.4389, 17.410, -1.686, 61.51, 1},
    {{1992, 4, 11, 21, 0, 0}, -3, -179.7880, 8.6967, -65.749, 13.765, 67.90, 1},
    {{1992, 10, 13, 3, 0, 0}, 3, 176.5734, -7.7841, 8.895, 16.552, 98.31, 2},
    {{2000, 1, 1, 12, 0, 0}, 0, 0.8214, -23.0324, -58.005, -10.901, 23.05, 2},
    {{2024, 4, 8, 11, 17, 0}, -7, -93.8420, 7.5914, -94.009, 7.897, 0.00, 0},
    {{2037, 8, 30, 13, 59, 30}, -10, -179.7806, 8.5876, 54.866, 8.281, 77.24, 2},
    {{2050, 1, 1, 0, 30, 0}, 3, -141.6724, -23.0047, -48.675, 10.000, 56.00, 1},
};

TEST(SunAndMoon, PlacesAndPhaseMatchReferenceEphemeris)
{
    for (const SkyReference& r : kSkyReferences) {
        SCOPED_TRACE(testing::Message() << r.local.year << "-" << r.local.month << "-" << r.local.day
                                        << " " << r.local.hour << ":" << r.local.minute
                                        << " offset " << r.offset);
        const DayNightSky sky = ComputeDayNightSky(r.local, r.offset, TerminatorBody::Sun);
        EXPECT_NEAR(longitudeDifference(sky.SubSolarPoint.x - 180.0, r.sunLongitude), 0.0, 0.02);
        EXPECT_NEAR(sky.SubSolarPoint.y, r.sunLatitude, 0.02);
        EXPECT_NEAR(longitudeDifference(sky.SubLunarPoint.x - 180.0, r.moonLongitude), 0.0, 0.5);
        EXPECT_NEAR(sky.SubLunarPoint.y, r.moonLatitude, 0.5);
        EXPECT_NEAR(sky.MoonPhasePercent, r.phasePercent, 0.5);
        if (r.waxingFlag != 0) {
            EXPECT_EQ(sky.MoonWaxingFlag, r.waxingFlag);
        }
        EXPECT_GE(sky.SubSolarPoint.x, 0.0);
        EXPECT_LE(sky.SubSolarPoint.x, 360.0);
        EXPECT_GE(sky.SubLunarPoint.x, 0.0);
        EXPECT_LE(sky.SubLunarPoint.x, 360.0);
    }
}

// Ecliptic longitudes against worked examples of Meeus: the Sun at 1992 October 13.0
// (example 25.a: apparent longitude 199.90895, declination -7.78507) and the Moon at
// 1992 April 12.0 (example 47.a: longitude 133.162655, latitude -3.229126).
TEST(SunAndMoon, EclipticLongitudesMatchWorkedExamples)
{
    const SunPlace sun = ComputeSunPlace({1992, 10, 13, 0, 0, 0}, 0);
    EXPECT_NEAR(longitudeDifference(sun.SolarLongitude, 199.90895), 0.0, 0.01);
    EXPECT_NEAR(sun.SubSolarPoint.y, -7.78507, 0.01);

    const MoonPlace moon = ComputeMoonPlace({1992, 4, 12, 0, 0, 0}, 0);
    EXPECT_NEAR(longitudeDifference(moon.LunarLongitude, 133.162655), 0.0, 0.3);
    EXPECT_NEAR(moon.LunarLatitude, -3.229126, 0.2);
}

// The sky one hour later in UTC moves the sub-solar point 15 degrees west, across the local
// midnight as well (no jump when the local date changes but UTC does not).
TEST(SunAndMoon, LocalMidnightWithOffsetIsContinuous)
{
    const SunPlace before = ComputeSunPlace({2023, 6, 14, 23, 30, 0}, 3); // 20:30 UTC
    const SunPlace after = ComputeSunPlace({2023, 6, 15, 0, 30, 0}, 3);   // 21:30 UTC
    EXPECT_DOUBLE_EQ(after.UniversalTimeHours, -2.5);
    EXPECT_NEAR(longitudeDifference(before.SubSolarPoint.x, after.SubSolarPoint.x), 15.0, 0.01);
    EXPECT_NEAR(before.SubSolarPoint.y, after.SubSolarPoint.y, 0.02);
}

TEST(SunAndMoon, MoonTerminatorChangesOnlyTheOutline)
{
    const LocalClockReading clock{2031, 7, 4, 9, 41, 12};
    const DayNightSky sun = ComputeDayNightSky(clock, 2, TerminatorBody::Sun);
    const DayNightSky moon = ComputeDayNightSky(clock, 2, TerminatorBody::Moon);
    EXPECT_EQ(sun.SubSolarPoint.x, moon.SubSolarPoint.x);
    EXPECT_EQ(sun.SubSolarPoint.y, moon.SubSolarPoint.y);
    EXPECT_EQ(sun.SubLunarPoint.x, moon.SubLunarPoint.x);
    EXPECT_EQ(sun.SubLunarPoint.y, moon.SubLunarPoint.y);
    EXPECT_EQ(sun.MoonPhasePercent, moon.MoonPhasePercent);
    EXPECT_EQ(sun.MoonWaxingFlag, moon.MoonWaxingFlag);

    const auto outlineOf = [](const MapPoint& p) { return ComputeTerminator(p.x - 180.0, p.y * kDeg); };
    const TerminatorOutline sunOutline = outlineOf(sun.SubSolarPoint);
    const TerminatorOutline moonOutline = outlineOf(sun.SubLunarPoint);
    for (int i = 0; i < 362; ++i) {
        EXPECT_EQ(sun.TerminatorPoints[i].y, sunOutline[i].y) << i;
        EXPECT_EQ(moon.TerminatorPoints[i].y, moonOutline[i].y) << i;
    }
    EXPECT_NE(sun.TerminatorPoints[100].y, moon.TerminatorPoints[100].y);
}

// Along the outline the body stands on the horizon; the two closing points sit on the dark pole.
TEST(Terminator, OutlineFollowsTheHorizonAndClosesOverTheDarkPole)
{
    struct Row { double longitude, declinationDegrees, darkPole; };
    const Row rows[] = {
        {0.0, 23.4, -90.0},     // northern summer: the south pole is dark
        {-120.5, -17.0, 90.0},  // northern winter
        {75.0, 0.0, -90.0},     // exactly on the equator counts as just north of it
        {10.0, 0.002, -90.0},   // inside the clamp, north
        {10.0, -0.002, 90.0},   // inside the clamp, south
        {179.9, -5.0, 90.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "lon " << r.longitude << " dec " << r.declinationDegrees);
        const TerminatorOutline outline = ComputeTerminator(r.longitude, r.declinationDegrees * kDeg);
        const double delta = std::abs(r.declinationDegrees) < 0.0001 / kDeg
                                 ? std::copysign(0.0001, r.darkPole == 90.0 ? -1.0 : 1.0)
                                 : r.declinationDegrees * kDeg;
        for (int i = 0; i < 360; ++i) {
            const TerminatorPoint& p = outline[i];
            ASSERT_EQ(p.x, double(i));
            ASSERT_EQ(p.z, 0.0);
            ASSERT_TRUE(std::isfinite(p.y));
            ASSERT_GT(p.y, -90.0);
            ASSERT_LT(p.y, 90.0);
            const double hourAngle = (p.x - 180.0 - r.longitude) * kDeg;
            const double sinAltitude = std::sin(p.y * kDeg) * std::sin(delta)
                                       + std::cos(p.y * kDeg) * std::cos(delta) * std::cos(hourAngle);
            ASSERT_NEAR(sinAltitude, 0.0, 1e-9) << "point " << i;
        }
        EXPECT_EQ(outline[360].x, 360.0);
        EXPECT_EQ(outline[360].y, r.darkPole);
        EXPECT_EQ(outline[361].x, 0.0);
        EXPECT_EQ(outline[361].y, r.darkPole);
        EXPECT_EQ(outline[360].z, 0.0);
        EXPECT_EQ(outline[361].z, 0.0);
    }
}

// Under the body the outline is as far from it as it gets: 90 degrees of latitude away.
TEST(Terminator, FarthestUnderTheBody)
{
    const TerminatorOutline outline = ComputeTerminator(-30.0, 20.0 * kDeg);
    EXPECT_NEAR(outline[150].y, -70.0, 1e-9); // the body's own meridian
    EXPECT_NEAR(outline[330].y, 70.0, 1e-9);  // the opposite one
}

TEST(MoonPhase, ElongationReductionPercentAndFlag)
{
    struct Row { double sun, moon, percent; int flag; };
    const Row rows[] = {
        {10.0, 100.0, 50.0, 1},          // first quarter
        {10.0, 190.0, 100.0, 2},         // full Moon counts as waning
        {10.0, 280.0, 50.0, 2},          // last quarter
        {10.0, 370.0, 0.0, 2},           // D exactly 360 stays 360
        {200.0, 200.0, 0.0, 2},          // D = 0 becomes 360
        {0.0, 0.5, 0.0019038, 1},        // just after new
        {0.5, 0.0, 0.0019038, 2},        // just before new
        {280.0, 10.0, 50.0, 1},          // negative difference
        {10.0, 189.999, 100.0, 1},       // last moment of waxing
        // Long after J2000 the longitudes are hundreds of thousands of degrees apart.
        {100.0 + 36000.8 * 0.9, 100.0 + 90.0 + 360.0 * 1300.0 + 36000.8 * 0.9, 50.0, 1},
        {-36000.8 * 0.5, -36000.8 * 0.5 - 360.0 * 700.0 - 45.0, 14.644661, 2},
    };
    for (const Row& r : rows) {
        const MoonPhase phase = ComputeMoonPhase(r.sun, r.moon);
        EXPECT_NEAR(phase.MoonPhasePercent, r.percent, 1e-6) << r.sun << " " << r.moon;
        EXPECT_EQ(phase.MoonWaxingFlag, r.flag) << r.sun << " " << r.moon;
    }
}

} // namespace
