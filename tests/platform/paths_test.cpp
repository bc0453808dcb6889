/*
 * Checks the two-way mapping between program paths with drive letters and host paths under the
 * drive_<letter> folders of the TRV_ROOT directory. The Paths fixture sets TRV_ROOT to /r/trv
 * before each test, so every expected host path starts there. Tests that change the variable
 * mid-test rely on hostPath, programPath and driveRoot reading it on every call. Table rows pair
 * an input with its expected output and stream the input into the failure message.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Points TRV_ROOT somewhere known for one test and puts the old value back afterwards.
class Paths : public ::testing::Test {
protected:
    // Saves the caller's value first, so TearDown can put it back after tests that overwrite or
    // unset the variable.
    void SetUp() override { m_saved = qgetenv("TRV_ROOT"); qputenv("TRV_ROOT", "/r/trv"); }
    void TearDown() override { qputenv("TRV_ROOT", m_saved); }

private:
    QByteArray m_saved;
};

} // namespace

TEST_F(Paths, ProgramToHost)
{
    // The rows show the rules. The drive letter is lowercased into drive_c, backslashes become
    // slashes and a trailing separator is kept. A path starting with a backslash lands on drive C.
    // A host path starting with a slash comes back as is, even with a backslash inside. A relative
    // path only has its separators turned, and an empty path stays empty.
    const struct { const char* program; const char* host; } rows[] = {
        {"C:\\TRV\\x", "/r/trv/drive_c/TRV/x"},
        {"C:\\TRV\\Nastroiki.trvN", "/r/trv/drive_c/TRV/Nastroiki.trvN"},
        {"c:\\trv", "/r/trv/drive_c/trv"},
        {"C:\\TempTRV", "/r/trv/drive_c/TempTRV"},
        {"D:\\", "/r/trv/drive_d/"},
        {"d:\\Backup\\", "/r/trv/drive_d/Backup/"},
        {"C:", "/r/trv/drive_c"},
        {"\\TRV\\a.trv", "/r/trv/drive_c/TRV/a.trv"},
        {"/home/op/a.trv", "/home/op/a.trv"},
        {"/home/op/a\\b", "/home/op/a\\b"},
        {"MAP1.bmp", "MAP1.bmp"},
        {"RDA\\x.txt", "RDA/x.txt"},
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(hostPath(QString::fromUtf8(row.program)), QString::fromUtf8(row.host)) << row.program;
    // Cyrillic names pass through unchanged.
    EXPECT_EQ(hostPath(QStringLiteral("C:\\TRV\\Позывные.tr")), QStringLiteral("/r/trv/drive_c/TRV/Позывные.tr"));
}

TEST_F(Paths, HostToProgram)
{
    // Only drive_ followed by one lowercase letter maps back, so drive_cc, drive_ and drive_C stay
    // host paths. /r/trvx is not under the root, because the root must end at a folder boundary. A
    // bare drive folder gives the drive root with its backslash, so C: itself does not round-trip:
    // it becomes /r/trv/drive_c and then C:\.
    const struct { const char* host; const char* program; } rows[] = {
        {"/r/trv/drive_c/TRV/page.trv", "C:\\TRV\\page.trv"},
        {"/r/trv/drive_c/TempTRV", "C:\\TempTRV"},
        {"/r/trv/drive_c", "C:\\"},
        {"/r/trv/drive_d/", "D:\\"},
        {"/r/trv/drive_d/Backup", "D:\\Backup"},
        {"/r/trv/drive_cc/x", "/r/trv/drive_cc/x"},
        {"/r/trv/drive_/x", "/r/trv/drive_/x"},
        {"/r/trv/drive_C/x", "/r/trv/drive_C/x"},
        {"/r/trv/other/x", "/r/trv/other/x"},
        {"/r/trvx/drive_c/x", "/r/trvx/drive_c/x"},
        {"/home/op/a.trv", "/home/op/a.trv"},
        {"RDA/x.txt", "RDA/x.txt"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(programPath(QString::fromUtf8(row.host)), QString::fromUtf8(row.program)) << row.host;
}

TEST_F(Paths, RoundTripKeepsTheProgramForm)
{
    // Every path here has a folder after the drive, which is the form that comes back unchanged.
    for (const char* path : {"C:\\TRV\\page.trv", "C:\\TempTRV", "D:\\Backup\\TRV"})
        EXPECT_EQ(programPath(hostPath(QString::fromLatin1(path))), QString::fromLatin1(path));
}

TEST_F(Paths, RootIsReadOnEveryCall)
{
    EXPECT_EQ(driveRoot(u'C'), QStringLiteral("/r/trv/drive_c"));
    // The trailing slash of this root is not doubled in the results below.
    qputenv("TRV_ROOT", "/other/root/");
    EXPECT_EQ(driveRoot(u'c'), QStringLiteral("/other/root/drive_c"));
    EXPECT_EQ(hostPath(QStringLiteral("C:\\TRV")), QStringLiteral("/other/root/drive_c/TRV"));
    EXPECT_EQ(programPath(QStringLiteral("/other/root/drive_c/TRV")), QStringLiteral("C:\\TRV"));
    // With the variable unset, the root falls back to .local/share/trv under the home folder.
    qunsetenv("TRV_ROOT");
    EXPECT_EQ(driveRoot(u'D'), QDir::homePath() + QStringLiteral("/.local/share/trv/drive_d"));
}

TEST_F(Paths, RootBehindSymbolicLinkMapsItsResolvedForm)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("real/drive_c/TRV")));
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("real")), link));
    qputenv("TRV_ROOT", link.toUtf8());
    // canonicalPath resolves the link, and any link in the temporary folder's own path, giving the
    // form the file system reports for the real folder.
    const QString resolved = QDir(dir.filePath(QStringLiteral("real"))).canonicalPath();
    // Both the resolved path and the path through the link map back to the same program path.
    EXPECT_EQ(programPath(resolved + QStringLiteral("/drive_c/TRV/a.trv")), QStringLiteral("C:\\TRV\\a.trv"));
    EXPECT_EQ(programPath(link + QStringLiteral("/drive_c/TRV/a.trv")), QStringLiteral("C:\\TRV\\a.trv"));
}
