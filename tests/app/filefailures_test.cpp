#include "app/filefailures.h"

#include <gtest/gtest.h>

// The first failure of a file is the one to tell; a read and a write of one file are told apart,
// and each is told again only after it has succeeded.
TEST(FileFailures, EachFailureOfAFileIsToldOnceUntilItSucceeds)
{
    const QString list = QStringLiteral("C:\\TRV\\Callsign.tr");
    const QString copy = QStringLiteral("C:\\TempTRV");
    FileFailures failures;
    EXPECT_TRUE(failures.Failed(list, FileAccess::Read, QStringLiteral("read 1")));
    EXPECT_FALSE(failures.Failed(list, FileAccess::Read, QStringLiteral("read 2")));
    EXPECT_TRUE(failures.Failed(list, FileAccess::Write, QStringLiteral("write 1")));
    EXPECT_TRUE(failures.Failed(copy, FileAccess::Write, QStringLiteral("copy 1")));
    EXPECT_FALSE(failures.Failed(list, FileAccess::Read, QStringLiteral("read 3")));
    EXPECT_EQ(failures.Standing(), QStringLiteral("read 3"));

    failures.Succeeded(list, FileAccess::Read);
    EXPECT_EQ(failures.Standing(), QStringLiteral("copy 1"));
    EXPECT_FALSE(failures.Failed(list, FileAccess::Write, QStringLiteral("write 2")));
    EXPECT_TRUE(failures.Failed(list, FileAccess::Read, QStringLiteral("read 4")));

    failures.Succeeded(list, FileAccess::Read);
    failures.Succeeded(list, FileAccess::Write);
    failures.Succeeded(copy, FileAccess::Write);
    EXPECT_EQ(failures.Standing(), QString());
}
