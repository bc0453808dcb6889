/*
 * Checks the Linux system information backend, the theme service and the named mutex. The backend
 * gives no version record, fixed Windows folder paths and fixed locale answers. Themes never count
 * as active. A named mutex reports whether another holder of the same name is still alive.
 */
#include "platform/namedmutex.h"
#include "platform/systeminfo.h"
#include "platform/themes.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(SystemInfo, RealBackendRefusesTheVersionAndGivesRussianDefaults)
{
    SystemInfo& info = systemInfo();
    EXPECT_FALSE(info.versionRecord().has_value());
    EXPECT_GT(info.colorDepth(), 0);
    EXPECT_EQ(info.windowsFolder(), "C:\\WINDOWS");
    EXPECT_EQ(info.systemFolder(), "C:\\WINDOWS\\system32");
    EXPECT_TRUE(info.programFile().endsWith("systeminfo_test"));
    EXPECT_EQ(info.localeItem(0x1F), "dd.MM.yyyy");
    EXPECT_EQ(info.localeItem(0x1003), "H:mm:ss");
    EXPECT_EQ(info.localeItem(0x0E), ",");
    EXPECT_EQ(info.localeItem(0x14), QStringLiteral("р."));
    EXPECT_FALSE(info.localeItem(0x28).has_value());   // no morning mark
}

TEST(SystemInfo, ThemesAreNeverActiveOnScreen)
{
    EXPECT_FALSE(themeService().libraryLoaded());
    EXPECT_FALSE(themeService().themeActive());
    EXPECT_FALSE(themeService().drawBackground("BUTTON", 1, 1, QRect(0, 0, 5, 5)));
}

TEST(NamedMutex, SecondHolderSeesTheFirstUntilItGoes)
{
    auto first = std::make_unique<NamedMutex>("TRV_TEST");
    ASSERT_TRUE(first->valid());
    EXPECT_FALSE(first->alreadyExisted());
    {
        NamedMutex second("TRV_TEST");
        // A second mutex of the same name sees the first still held, while a different name is
        // independent.
        EXPECT_TRUE(second.alreadyExisted());
        NamedMutex other("OTHER");
        EXPECT_FALSE(other.alreadyExisted());
    }
    // Both holders are gone at this point, the second at the end of the block and the first by
    // reset, so the new one finds none.
    first.reset();
    NamedMutex again("TRV_TEST");
    EXPECT_FALSE(again.alreadyExisted());
}
