/*
 * Checks two small pure functions of the map window. MoonPhaseIcon turns a waxing flag (1 or 2)
 * and an illuminated percent into the list of points drawn for the icon, each holding an integer,
 * an RGBA colour and a factor. MapChoiceFromLine and MapPictureFile turn a settings line into a
 * map number and that number into a picture file name.
 */
#include "daynightmap/mapchoice.h"
#include "daynightmap/mapframe.h"

#include <gtest/gtest.h>

namespace {

// RGBA colours: W opaque white, B black at 0.8 alpha, K opaque black.
constexpr std::array<float, 4> W{1, 1, 1, 1};
constexpr std::array<float, 4> B{0, 0, 0, 0.8f};
constexpr std::array<float, 4> K{0, 0, 0, 1};

TEST(MoonPhaseIcon, PointsFollowFlagAndPercentWithStrictBounds)
{
    struct Row { int flag; double k; std::vector<MoonIconPoint> points; };
    const Row rows[] = {
        {1, 0.5, {{20, W, 0}, {19, B, 0}}},
        {1, 99.5, {{20, W, 0}, {20, W, 0}}},
        {1, 10, {{20, W, 0}, {17, B, -0.6}}},
        {1, 30, {{20, W, 0}, {15, B, -0.9}}},
        {1, 60, {{20, W, 0}, {20, B, 0}, {15, W, 1.0}}},
        {1, 80, {{20, W, 0}, {20, B, 0}, {17, W, 0.6}}},
        {2, 0.5, {{20, B, 0}, {19, K, 0}}},
        {2, 99.5, {{20, B, 0}, {20, W, 0}}},
        {2, 80, {{20, B, 0}, {17, W, -0.6}}},
        {2, 60, {{20, B, 0}, {15, W, -0.8}}},
        {2, 30, {{20, B, 0}, {20, W, 0}, {15, B, 0.8}}},
        {2, 10, {{20, B, 0}, {20, W, 0}, {17, B, 0.6}}},
    };
    // Flag 1 starts from a white base and flag 2 from a black one; from 50 percent up on flag 1,
    // or below 50 on flag 2, a full disc of the other colour is added before the partial one.
    for (const Row& r : rows)
        EXPECT_EQ(MoonPhaseIcon(r.flag, r.k), r.points) << r.flag << " " << r.k;
    // On a bound only the base point is drawn.
    for (double k : {1.0, 25.0, 50.0, 75.0, 99.0}) {
        // The percents 1, 25, 50, 75 and 99 fall exactly on a bound, so each yields the base point
        // alone.
        EXPECT_EQ(MoonPhaseIcon(1, k), (std::vector<MoonIconPoint>{{20, W, 0}})) << k;
        EXPECT_EQ(MoonPhaseIcon(2, k), (std::vector<MoonIconPoint>{{20, B, 0}})) << k;
    }
}

TEST(MapChoice, Line35ChoosesThePicture)
{
    struct Row { const char* line; int choice; const char* file; };
    const Row rows[] = {
        {"", 1, "MAP1.bmp"}, {"1", 1, "MAP1.bmp"}, {"2", 2, "MAP.bmp"}, {"3", 3, "MAP2.bmp"},
        {"4", 4, "MAP3.bmp"}, {"5", 0, ""}, {" 1", 0, ""}, {"01", 0, ""}, {"abc", 0, ""},
    };
    // Only an empty line or exactly "1" to "4" chooses a map, with empty meaning 1; padding,
    // leading zeros and other text give 0 and an empty file name, and the names do not follow the
    // numbers (2 gives MAP.bmp).
    for (const Row& r : rows) {
        const int choice = MapChoiceFromLine(QString::fromLatin1(r.line));
        EXPECT_EQ(choice, r.choice) << r.line;
        EXPECT_EQ(MapPictureFile(choice), QString::fromLatin1(r.file)) << r.line;
    }
}

} // namespace
