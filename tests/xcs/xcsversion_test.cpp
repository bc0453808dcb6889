/*
 * Tests classification of OS version data into a version code and group flags, driven by a table
 * of cases. It also tests the version unit's start-up, which reports XP and derives the
 * application path and log file name from the program's path.
 */
#include "xcs/xcsversion.h"

#include <gtest/gtest.h>

namespace {

// One case: the OS data given to detection, the expected code and the three "or later" flags.
struct VersionCase {
    TxcsOSVersion os;
    TxcsWinVersion code;
    bool win98orLater, nt5orLater, laterThan2000;
};

class VersionDetection : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionDetection, RecognisesTheVersionAndConfirmsItsBuild)
{
    const VersionCase& c = GetParam();
    const TxcsVersionFlags v = xcsDetectVersion(c.os);
    EXPECT_EQ(v.code, c.code);
    // isWinNT holds exactly when the platform id is 2.
    EXPECT_EQ(v.isWinNT, c.os.platformId == 2);
    EXPECT_EQ(v.isWin98orLater, c.win98orLater);
    EXPECT_EQ(v.isWinNT5orLater, c.nt5orLater);
    EXPECT_EQ(v.isWinLaterThan2000, c.laterThan2000);
    const bool flags[] = {v.isWin95, v.isWin95OSR2, v.isWin98, v.isWin98SE, v.isWinNT3, v.isWinNT4, v.isWin2000, v.isWinME, v.isWinXP};
    // The flags are listed in code order, so for a code n in 1 to 9 only flag n-1 may be true. A
    // code outside that range expects all nine to be false.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(flags[i], int(c.code) == i + 1) << "flag of code " << i + 1;
}

// Rows with the same version numbers but a different build or CSD string can give different codes.
// NT versions after XP get no code of their own yet still set the "or later" flags.
INSTANTIATE_TEST_SUITE_P(Table, VersionDetection, ::testing::Values(
    VersionCase{{1, 4, 0, 950, ""}, wvWin95, false, false, false},
    VersionCase{{1, 4, 0, 0x04000000u + 1111, "B"}, wvWin95OSR2, false, false, false},   // only the low 16 bits are the build
    VersionCase{{1, 4, 0, 1112, "B"}, wvUnknown, true, false, false},
    VersionCase{{1, 4, 10, 1998, ""}, wvWin98, true, false, false},
    VersionCase{{1, 4, 10, 2222, " A "}, wvWin98SE, true, false, false},
    VersionCase{{1, 4, 90, 3000, ""}, wvWinME, true, false, false},
    VersionCase{{2, 3, 51, 1057, ""}, wvWinNT3, false, false, false},
    VersionCase{{2, 4, 0, 1381, ""}, wvWinNT4, false, false, false},
    VersionCase{{2, 5, 0, 2195, ""}, wvWin2000, false, true, false},
    VersionCase{{2, 5, 1, 2600, ""}, wvWinXP, false, true, true},
    VersionCase{{2, 5, 2, 3790, ""}, wvUnknown, false, true, true},
    VersionCase{{2, 6, 0, 6000, ""}, wvUnknown, false, true, true}));

TEST(VersionUnit, LinuxReportsXpAndThePathsComeFromTheProgramFile)
{
    // The path is the program's directory with a trailing slash. The log name swaps any extension
    // for .log, or appends .log when there is none.
    xcsInitVersionUnit(QStringLiteral("/opt/trv/bin/trv"));
    EXPECT_EQ(xcsVersion().code, wvWinXP);
    EXPECT_EQ(xcsApplicationPath(), QStringLiteral("/opt/trv/bin/"));
    EXPECT_EQ(xcsLogFileName(), QStringLiteral("/opt/trv/bin/trv.log"));
    xcsInitVersionUnit(QStringLiteral("/opt/trv/trv.exe"));
    EXPECT_EQ(xcsLogFileName(), QStringLiteral("/opt/trv/trv.log"));
}

} // namespace
