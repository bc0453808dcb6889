/*
 * Checks WriteWorkingCopy. It writes the grid's rows to the working copy at C:\TempTRV and
 * rewrites the file when its bytes differ from the grid's, either because the grid changed or
 * because the file was changed from outside. When nothing differs it leaves the file alone.
 */
#include "logpage/pagefiles.h"

#include "logpage/pagelayout.h"
#include "platform/paths.h"
#include "toolkit/tstringgrid.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/testenv.h"
#include "support/testfiles.h"

namespace {

ino_t Inode(const QString& path)
{
    struct stat info {};
    // Gives 0 when stat fails.
    return ::stat(path.toLocal8Bit().constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

TEST(WorkingCopy, IsWrittenWhenThePageOrTheFileChangedAndOnlyThen)
{
    // The drive root must exist before the working copy can be written under it.
    QDir().mkpath(platform::driveRoot(QLatin1Char('C')));
    const QString path = testenv::host(QStringLiteral("C:\\TempTRV"));
    TStringGrid grid(nullptr);
    grid.SetColCount(14);
    grid.SetRowCount(3);
    grid.SetCell(3, 1, QStringLiteral("RA3ЖЖ"));
    QString error;
    ASSERT_TRUE(WriteWorkingCopy(grid, &error)) << error.toStdString();
    // With three rows, rows 1 and 2 are written, the last of them being the empty entry row.
    const QByteArray first = EncodeGridRows(grid, 1, 2);
    EXPECT_EQ(ReadBytes(path), first);

    const ino_t written = Inode(path);
    ASSERT_TRUE(WriteWorkingCopy(grid, &error));   // nothing changed: the file stays as it is
    // The same inode shows the file was not replaced by a new one.
    EXPECT_EQ(Inode(path), written);

    WriteBytes(path, QByteArrayLiteral("changed behind the program's back"));
    ASSERT_TRUE(WriteWorkingCopy(grid, &error));
    EXPECT_EQ(ReadBytes(path), first);

    grid.SetRowCount(4);
    grid.SetCell(3, 2, QStringLiteral("UA9X"));
    ASSERT_TRUE(WriteWorkingCopy(grid, &error));
    // The grown grid is written again, now as rows 1 to 3.
    EXPECT_EQ(ReadBytes(path), EncodeGridRows(grid, 1, 3));
}
