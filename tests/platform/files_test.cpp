#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace platform;

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    void put(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray get(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QStringList entries(const QString& folder) const
    {
        return QDir(path(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(Files, CopyFolderCopiesNestedContentsIntoANewTarget)
{
    put("TRV/Nastroiki.trvN", "settings");
    put("TRV/pages/2026/a.trv", "page a");
    put("TRV/empty/.keep", "");
    QString error;
    ASSERT_TRUE(copyFolder(path("TRV"), path("backup/deep/copy"), &error)) << error.toStdString();
    EXPECT_EQ(get("backup/deep/copy/Nastroiki.trvN"), "settings");
    EXPECT_EQ(get("backup/deep/copy/pages/2026/a.trv"), "page a");
    EXPECT_TRUE(QFileInfo(path("backup/deep/copy/empty")).isDir());
}

TEST_F(Files, CopyFolderReplacesExistingFilesAndKeepsOthers)
{
    put("TRV/a.trv", "new");
    put("TRV/sub/b.trv", "new b");
    put("D/a.trv", "old, and longer than the new one");
    put("D/sub/b.trv", "old b");
    put("D/only-here.txt", "kept");
    QString error;
    ASSERT_TRUE(copyFolder(path("TRV"), path("D"), &error)) << error.toStdString();
    EXPECT_EQ(get("D/a.trv"), "new");
    EXPECT_EQ(get("D/sub/b.trv"), "new b");
    EXPECT_EQ(get("D/only-here.txt"), "kept");
}

TEST_F(Files, CopyFolderFailuresAreReported)
{
    put("TRV/a.trv", "a");
    put("file", "x");
    const struct { QString from, to; } rows[] = {
        {path("missing"), path("D")},
        {path("file"), path("D")},
        {path("TRV"), path("file/sub")},
        {path("TRV"), path("TRV/backup")},  // into itself
        {path("TRV"), path("TRV")},
        {QString(), path("D")},
        {path("TRV"), QString()},
    };
    for (const auto& row : rows) {
        QString error;
        EXPECT_FALSE(copyFolder(row.from, row.to, &error)) << row.from.toStdString() << " -> " << row.to.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(entries("TRV"), QStringList{"a.trv"});
}

TEST_F(Files, WriteAtomicallyReplacesTheFile)
{
    put("page.trv", "old contents, longer");
    QString error;
    ASSERT_TRUE(writeFileAtomically(path("page.trv"), "new\r\n", &error)) << error.toStdString();
    EXPECT_EQ(get("page.trv"), "new\r\n");
    ASSERT_TRUE(writeFileAtomically(path("fresh.trv"), "", &error));
    EXPECT_EQ(get("fresh.trv"), "");
    EXPECT_EQ(entries(""), (QStringList{"fresh.trv", "page.trv"}));
}

TEST_F(Files, FailedWriteKeepsTheOldFile)
{
    put("page.trv", "old");
    // A file size limit makes the write itself fail, whatever the user's rights (tests may run as root).
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool written = writeFileAtomically(path("page.trv"), QByteArray(4096, 'x'), &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(get("page.trv"), "old");
    EXPECT_EQ(entries(""), QStringList{"page.trv"});  // no temporary left behind
}

TEST_F(Files, WriteIntoMissingFolderFails)
{
    QString error;
    EXPECT_FALSE(writeFileAtomically(path("missing/page.trv"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("missing")));
}

TEST_F(Files, ReadWholeFile)
{
    QByteArray bytes;
    for (int i = 0; i < 70000; ++i)
        bytes.append(char(i % 256));
    put("big.bin", bytes);
    QString error;
    EXPECT_EQ(readWholeFile(path("big.bin"), &error), bytes);
    put("empty", "");
    EXPECT_EQ(readWholeFile(path("empty"), &error), QByteArray());

    for (const QString& bad : {path("missing"), path("")}) {
        error.clear();
        EXPECT_FALSE(readWholeFile(bad, &error).has_value());
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_FALSE(readWholeFile(path("missing"), nullptr).has_value());
}

TEST_F(Files, ReadWholeFileStopsPastItsLimit)
{
    put("hundred", QByteArray(100, 'x'));
    QString error;
    EXPECT_EQ(readWholeFile(path("hundred"), &error, 100), QByteArray(100, 'x'));
    // A file beyond the limit, and a device that never ends, are refused after limit + 1 bytes.
    for (const QString& big : {path("hundred"), QStringLiteral("/dev/zero")}) {
        error.clear();
        EXPECT_FALSE(readWholeFile(big, &error, 99).has_value()) << big.toStdString();
        EXPECT_EQ(error, big + QStringLiteral(": The file is larger than 99 bytes."));
    }
}
