#include "toolkit/dialogs.h"

#include <gtest/gtest.h>

TEST(FileDialog, DefaultSuffixIsTheFirstThreeCharactersOfTheDefaultExtension)
{
    struct Case { const char* ext; const char* suffix; };
    const Case cases[] = {{"trv|txt", "trv"}, {"rvd", "rvd"}, {".xls", "xls"}, {"", ""}, {"jpeg", "jpe"}};
    for (const Case& c : cases)
        EXPECT_EQ(dialogs::DefaultSuffix(QString::fromLatin1(c.ext)), QString::fromLatin1(c.suffix)) << c.ext;
}
