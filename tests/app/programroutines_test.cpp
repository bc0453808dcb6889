/*
 * Tests three routines. ForceFolder makes a program path's folder together with its missing
 * parents. FilesAreEqual compares two files byte for byte. IsProcessRunning matches executable
 * names in the installed process list. Paths are program paths such as C:\TRV, checked on disk
 * through platform::hostPath.
 */
#include "app/programroutines.h"

#include "platform/paths.h"
#include "platform/processes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "doubles/memoryprocesses.h"
#include "support/testfiles.h"

namespace {

// Looks at the host folder itself, so a folder ForceFolder reports as made is confirmed on disk
// rather than trusted from its return value.
bool FolderExists(const QString& programPath)
{
    return QFileInfo(platform::hostPath(programPath)).isDir();
}

} // namespace

TEST(ForceFolder, CreatesMissingParentsAndRefusesWhatCannotBeAFolder)
{
    // Clears the program's root so an earlier run cannot leave C:\TRV already in place.
    QDir(platform::trvRoot()).removeRecursively();
    EXPECT_FALSE(ForceFolder(QString()));
    EXPECT_TRUE(ForceFolder(QStringLiteral("C:\\TRV\\")));
    EXPECT_TRUE(FolderExists(QStringLiteral("C:\\TRV")));
    EXPECT_TRUE(ForceFolder(QStringLiteral("C:\\TRV")));   // already there
    EXPECT_TRUE(ForceFolder(QStringLiteral("D:\\Backup\\2026\\Dec")));
    EXPECT_TRUE(FolderExists(QStringLiteral("D:\\Backup\\2026")));
    EXPECT_TRUE(FolderExists(QStringLiteral("D:\\Backup\\2026\\Dec")));
    EXPECT_FALSE(ForceFolder(QStringLiteral("X")));        // too short and not a folder

    // A file in the way cannot become a folder.
    WriteBytes(QStringLiteral("C:\\TRV\\page.trv"), "1\r\n");
    EXPECT_FALSE(ForceFolder(QStringLiteral("C:\\TRV\\page.trv\\sub")));
}

TEST(FilesAreEqual, SameSizeAndBytesOnlyAndUnreadableIsDifferent)
{
    WriteBytes(QStringLiteral("C:\\t\\a"), "1\r\n20\r\n");
    WriteBytes(QStringLiteral("C:\\t\\same"), "1\r\n20\r\n");
    WriteBytes(QStringLiteral("C:\\t\\other"), "1\r\n21\r\n");
    WriteBytes(QStringLiteral("C:\\t\\longer"), "1\r\n20\r\n\r\n");
    WriteBytes(QStringLiteral("C:\\t\\empty1"), "");
    WriteBytes(QStringLiteral("C:\\t\\empty2"), "");
    struct Case { const char* a; const char* b; bool equal; };
    const Case cases[] = {
        {"C:\\t\\a", "C:\\t\\same", true},
        {"C:\\t\\a", "C:\\t\\a", true},
        {"C:\\t\\a", "C:\\t\\other", false},
        {"C:\\t\\a", "C:\\t\\longer", false},
        {"C:\\t\\empty1", "C:\\t\\empty2", true},
        {"C:\\t\\a", "C:\\t\\missing", false},
        {"C:\\t\\missing", "C:\\t\\missing", false},
    };
    // A missing file is never equal, even to itself, while two empty files are equal.
    for (const Case& c : cases)
        EXPECT_EQ(FilesAreEqual(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.equal) << c.a << " " << c.b;
}

TEST(IsProcessRunning, MatchesTheExecutableNameWithoutCaseAndNeverAPath)
{
    auto processes = std::make_unique<platform::MemoryProcesses>();
    // This list becomes the process table that IsProcessRunning consults during the test.
    processes->running = {QStringLiteral("xmag"), QStringLiteral("Magnify.EXE")};
    platform::installProcesses(std::move(processes));
    struct Case { const char* name; bool running; };
    const Case cases[] = {
        {"xmag", true}, {"XMAG", true}, {"magnify.exe", true}, {"MAGNIFY.EXE", true},
        {"/usr/bin/xmag", false}, {"C:\\WINDOWS\\magnify.exe", false}, {"xma", false}, {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsProcessRunning(QString::fromLatin1(c.name)), c.running) << c.name;
    // An empty MemoryProcesses replaces it afterwards, so later tests do not see these names.
    platform::installProcesses(std::make_unique<platform::MemoryProcesses>());
}
