/*
 * Checks the platform file operations against real files: copying a folder tree, replacing a file
 * atomically, reading a file whole under a size limit, comparing two files' contents, and turning
 * system error codes into the program's Russian messages. The Files fixture gives each test its
 * own empty temporary folder and helpers that write, read and list files by relative name. The
 * FileErrors tests instead work through hostPath, so messages must name files as "C:\..." and
 * never show trvRoot. Each failing call is checked both for its result and for the exact text left
 * in the error string.
 */
#include "platform/files.h"

#include "platform/paths.h"
#include "support/privatemounts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace platform;

namespace {

class Files : public ::testing::Test {
protected:
    // A folder that could not be made would turn every later check into a false failure, so the
    // test ends here instead.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // An empty name gives the test folder itself, which entries("") and the bad-path case in
    // ReadWholeFile rely on.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Parent folders are made first, so a nested name such as "TRV/pages/2026/a.trv" is written in
    // one call; a failed open ends only this helper, through ASSERT, and marks the test failed.
    void put(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // An unreadable file reads as the marker "<missing>", which no test writes, so an absent file
    // never equals expected contents, not even an empty one.
    QByteArray get(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Hidden entries are included, so checks that a folder holds only the expected names also
    // catch any hidden file left behind.
    QStringList entries(const QString& folder) const
    {
        return QDir(path(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private:
    // Removed with all its contents when the fixture is destroyed.
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(Files, CopyFolderCopiesNestedContentsIntoANewTarget)
{
    put("TRV/Nastroiki.trvN", "settings");
    put("TRV/pages/2026/a.trv", "page a");
    // A folder whose only content is a hidden file; the copy is checked below only for holding it
    // as a folder.
    put("TRV/empty/.keep", "");
    QString error;
    // Neither "backup" nor "backup/deep" exists yet, so copyFolder has to create the whole chain
    // of targets.
    ASSERT_TRUE(copyFolder(path("TRV"), path("backup/deep/copy"), &error)) << error.toStdString();
    EXPECT_EQ(get("backup/deep/copy/Nastroiki.trvN"), "settings");
    EXPECT_EQ(get("backup/deep/copy/pages/2026/a.trv"), "page a");
    EXPECT_TRUE(QFileInfo(path("backup/deep/copy/empty")).isDir());
}

TEST_F(Files, CopyFolderReplacesExistingFilesAndKeepsOthers)
{
    put("TRV/a.trv", "new");
    put("TRV/sub/b.trv", "new b");
    // The old file is longer than the new one, so a copy that wrote over it without truncating
    // would leave old bytes at the end.
    put("D/a.trv", "old, and longer than the new one");
    put("D/sub/b.trv", "old b");
    // A file found only in the target must survive: the copy merges into the target rather than
    // replacing it.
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
    const QString notFolder = QStringLiteral("Часть пути не является папкой.");
    const QString inside = QStringLiteral("Конечная папка находится внутри исходной.");
    // Each row pairs a source and target with the reason expected after the common lead: a missing
    // source, a file as source, a file inside the target's path, a target inside the source, and a
    // target equal to the source.
    const struct {
        QString from, to, reason;
    } rows[] = {
        {path("missing"), path("D"), QStringLiteral("Файл или папка не найдены.")},
        {path("file"), path("D"), notFolder},
        {path("TRV"), path("file/sub"), notFolder},
        {path("TRV"), path("TRV/backup"), inside},
        {path("TRV"), path("TRV"), inside},
    };
    for (const auto& row : rows) {
        QString error;
        EXPECT_FALSE(copyFolder(row.from, row.to, &error)) << row.from.toStdString() << " -> " << row.to.toStdString();
        // The whole text is fixed: a lead naming both paths exactly as passed, then the row's
        // reason.
        EXPECT_EQ(error, QStringLiteral("Не удается скопировать папку \"%1\" в \"%2\". %3").arg(row.from, row.to, row.reason))
            << error.toStdString();
    }
    // An empty source or an empty target gets a message of its own that quotes neither path.
    for (const auto& [from, to] : {std::pair{QString(), path("D")}, std::pair{path("TRV"), QString()}}) {
        QString error;
        EXPECT_FALSE(copyFolder(from, to, &error));
        EXPECT_EQ(error, QStringLiteral("Не указана исходная или конечная папка для копирования."));
    }
    // The data folder and its backup are named as the operator knows them.
    ASSERT_TRUE(QDir().mkpath(hostPath(QStringLiteral("C:\\TRV"))));
    QString error;
    // The inside-the-source case through hostPath: the message must quote "C:\TRV" and
    // "C:\TRV\TRV", not the folders on the host.
    EXPECT_FALSE(copyFolder(hostPath(QStringLiteral("C:\\TRV")), hostPath(QStringLiteral("C:\\TRV\\TRV")), &error));
    EXPECT_EQ(error, QStringLiteral("Не удается скопировать папку \"C:\\TRV\" в \"C:\\TRV\\TRV\". ") + inside);
    // None of the refused copies may leave anything in the source folder.
    EXPECT_EQ(entries("TRV"), QStringList{"a.trv"});
}

TEST_F(Files, WriteAtomicallyReplacesTheFile)
{
    put("page.trv", "old contents, longer");
    QString error;
    // The new contents are shorter than the old, so no trace of the old text may remain; the CR LF
    // pair must come back unchanged.
    ASSERT_TRUE(writeFileAtomically(path("page.trv"), "new\r\n", &error)) << error.toStdString();
    EXPECT_EQ(get("page.trv"), "new\r\n");
    // An empty body still creates the file.
    ASSERT_TRUE(writeFileAtomically(path("fresh.trv"), "", &error));
    EXPECT_EQ(get("fresh.trv"), "");
    // Only the two target files remain, so no temporary is left in the folder.
    EXPECT_EQ(entries(""), (QStringList{"fresh.trv", "page.trv"}));
}

TEST_F(Files, FailedWriteKeepsTheOldFile)
{
    put("page.trv", "old");
    // A file size limit makes the write itself fail, whatever the user's rights (tests may run as root).
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; with the signal
    // ignored, the write instead fails with EFBIG.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The limit of 16 bytes is far below the 4,096 bytes written next.
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool written = writeFileAtomically(path("page.trv"), QByteArray(4096, 'x'), &error);
    // The limit and the handler are restored right after the one call, so nothing else in the run
    // writes under the small limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    // EFBIG is reported as "file too large" after the "cannot create file" lead.
    EXPECT_EQ(error, QStringLiteral("Не удается создать файл \"%1\". Файл слишком велик.").arg(path("page.trv")));
    EXPECT_EQ(get("page.trv"), "old");
    EXPECT_EQ(entries(""), QStringList{"page.trv"});  // no temporary left behind
}

TEST_F(Files, WriteIntoMissingFolderFails)
{
    QString error;
    EXPECT_FALSE(writeFileAtomically(path("missing/page.trv"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    // The missing parent folder must not be created by the failed write.
    EXPECT_FALSE(QFileInfo::exists(path("missing")));
}

TEST_F(Files, ReadWholeFile)
{
    QByteArray bytes;
    // 70,000 bytes, more than 65,536, holding every byte value, so a short read or a changed byte
    // would show.
    for (int i = 0; i < 70000; ++i)
        bytes.append(char(i % 256));
    put("big.bin", bytes);
    QString error;
    EXPECT_EQ(readWholeFile(path("big.bin"), &error), bytes);
    put("empty", "");
    // An empty file gives an engaged optional with an empty array, not a failure.
    EXPECT_EQ(readWholeFile(path("empty"), &error), QByteArray());

    // Both a missing file and the test folder itself must fail with a message.
    for (const QString& bad : {path("missing"), path("")}) {
        error.clear();
        EXPECT_FALSE(readWholeFile(bad, &error).has_value());
        EXPECT_FALSE(error.isEmpty());
    }
    // A null error pointer is accepted; the failure shows only as an empty optional.
    EXPECT_FALSE(readWholeFile(path("missing"), nullptr).has_value());
}

TEST_F(Files, ReadWholeFileStopsPastItsLimit)
{
    put("hundred", QByteArray(100, 'x'));
    QString error;
    // A file of exactly the limit is accepted; only more than the limit is refused.
    EXPECT_EQ(readWholeFile(path("hundred"), &error, 100), QByteArray(100, 'x'));
    // A file beyond the limit, and a device that never ends, are refused after limit + 1 bytes.
    for (const QString& big : {path("hundred"), QStringLiteral("/dev/zero")}) {
        error.clear();
        EXPECT_FALSE(readWholeFile(big, &error, 99).has_value()) << big.toStdString();
        // The message states the limit, 99, not the file's size, which for the device has no end.
        EXPECT_EQ(error, QStringLiteral("Не удается прочитать файл \"%1\". Файл больше 99 байт.").arg(big));
    }
}

TEST_F(Files, SameContentComparesSizesThenEveryBlock)
{
    // Three whole blocks of 64 KiB and a part of a fourth, so that the last byte lies in a block
    // of its own.
    QByteArray bytes;
    // 3 × 65,536 + 100 = 196,708 bytes; the pattern repeats every 251 bytes, which does not divide
    // 65,536, so block k starts at phase 25k mod 251 and no two blocks hold the same bytes.
    for (int i = 0; i < 3 * 65536 + 100; ++i)
        bytes.append(char(i * 7 % 251));
    QByteArray lastByte = bytes;
    // Only the final byte changes, and it lies alone in the short fourth block, so a comparison
    // that skipped that block would call the files equal.
    lastByte.back() = char(lastByte.back() + 1);
    QByteArray firstByte = bytes;
    // Only the first byte changes, so the first block must be compared too.
    firstByte[0] = char(firstByte[0] + 1);
    put("page", bytes);
    put("copy", bytes);
    // One byte longer: the sizes differ.
    put("longer", bytes + 'x');
    put("last", lastByte);
    put("first", firstByte);
    put("empty", "");
    put("empty2", "");
    // Makes "folder" a folder, to be passed where a file is expected.
    put("folder/inside", "x");
    const QString openFailure = QStringLiteral("Не удается открыть файл");
    const struct {
        QString a, b;
        // nullopt means the comparison could not be made; such rows also give the start of the
        // expected error.
        std::optional<bool> same;
        QString errorStart = {};
    } rows[] = {
        {path("page"), path("copy"), true},
        {path("page"), path("page"), true},
        {path("empty"), path("empty2"), true},
        {path("page"), path("longer"), false},
        {path("longer"), path("page"), false},
        {path("page"), path("last"), false},
        {path("page"), path("first"), false},
        {path("empty"), path("page"), false},
        {path("page"), path("missing"), std::nullopt, openFailure + QStringLiteral(" \"%1\".").arg(path("missing"))},
        {path("missing"), path("page"), std::nullopt, openFailure + QStringLiteral(" \"%1\".").arg(path("missing"))},
        {path("folder"), path("page"), std::nullopt, openFailure + QStringLiteral(" \"%1\".").arg(path("folder"))},
        // The kernel's file of the process's memory tells a size of 0 and fails to be read at its
        // start: a real read failure, and sizes that differ decide before any byte is read.
        {path("empty"), QStringLiteral("/proc/self/mem"), std::nullopt,
         QStringLiteral("Не удается прочитать файл \"/proc/self/mem\".")},
        {path("page"), QStringLiteral("/proc/self/mem"), false},
    };
    for (const auto& row : rows) {
        QString error;
        // The optional must match exactly, so false (files differ) and nullopt (an error) are told
        // apart.
        EXPECT_EQ(filesHaveSameContent(row.a, row.b, &error), row.same) << row.a.toStdString() << " " << row.b.toStdString();
        // The error must begin with the row's expected start and be empty exactly when none is
        // given, so a comparison that succeeds leaves no error text.
        EXPECT_TRUE(error.startsWith(row.errorStart) && error.isEmpty() == row.errorStart.isEmpty())
            << row.a.toStdString() << " " << row.b.toStdString() << ": " << error.toStdString();
    }
    // With a null error pointer the failure shows only as nullopt.
    EXPECT_FALSE(filesHaveSameContent(path("missing"), path("page"), nullptr).has_value());
}

namespace {

// The program's own files: under the drive root, named in messages as "C:\...".
QString Host(const char* programPath)
{
    return hostPath(QString::fromUtf8(programPath));
}

// Like the fixture's put, but under the host path of a "C:\..." name.
void Put(const char* programPath, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(Host(programPath)).path());
    QFile file(Host(programPath));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Expects the write to fail and returns its message, checking on the way that the message never
// shows the host root.
QString Written(const char* programPath, const QByteArray& bytes)
{
    QString error;
    EXPECT_FALSE(writeFileAtomically(Host(programPath), bytes, &error)) << programPath;
    EXPECT_FALSE(error.contains(trvRoot())) << error.toStdString();
    return error;
}

// Expects the read to fail and returns its message, with the same check that the host root never
// shows.
QString Read(const char* programPath)
{
    QString error;
    EXPECT_FALSE(readWholeFile(Host(programPath), &error).has_value()) << programPath;
    EXPECT_FALSE(error.contains(trvRoot())) << error.toStdString();
    return error;
}

} // namespace

TEST(FileErrors, CommonCausesAreNamedInTheProgramsWords)
{
    Put("C:\\TRV\\page.trv", "old");
    // A folder named like a page file, to stand where a file is expected.
    ASSERT_TRUE(QDir().mkpath(Host("C:\\TRV\\folder.trv")));
    // Each failure message paired with its exact text: a missing folder, a folder in the file's
    // place and a file used as a folder when writing, then a missing file and a folder when
    // reading.
    const struct {
        QString error;
        QString expected;
    } cases[] = {
        {Written("C:\\TRV\\нет папки\\page.trv", "x"),
         QStringLiteral("Не удается создать файл \"C:\\TRV\\нет папки\\page.trv\". Файл или папка не найдены.")},
        {Written("C:\\TRV\\folder.trv", "x"),
         QStringLiteral("Не удается создать файл \"C:\\TRV\\folder.trv\". На месте файла находится папка.")},
        {Written("C:\\TRV\\page.trv\\inside.trv", "x"),
         QStringLiteral("Не удается создать файл \"C:\\TRV\\page.trv\\inside.trv\". Часть пути не является папкой.")},
        {Read("C:\\TRV\\missing.trv"),
         QStringLiteral("Не удается открыть файл \"C:\\TRV\\missing.trv\". Файл или папка не найдены.")},
        {Read("C:\\TRV\\folder.trv"),
         QStringLiteral("Не удается открыть файл \"C:\\TRV\\folder.trv\". На месте файла находится папка.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.error, c.expected) << c.error.toStdString();

    QString error;
    // A limit of 2 against the 3-byte "old" gives the over-the-limit message with the program's
    // path.
    EXPECT_FALSE(readWholeFile(Host("C:\\TRV\\page.trv"), &error, 2).has_value());
    EXPECT_EQ(error, QStringLiteral("Не удается прочитать файл \"C:\\TRV\\page.trv\". Файл больше 2 байт."));
}

TEST(FileErrors, CausesNotMadeHereForRealAndOtherSystemTexts)
{
    // EACCES and EPERM share one reason, EDQUOT reads as a full disk, and EIO gets the system's
    // own text between a fixed lead and a full stop.
    const struct {
        int cause;
        QString expected;
    } cases[] = {
        {EACCES, QStringLiteral("Отказано в доступе.")},
        {EPERM, QStringLiteral("Отказано в доступе.")},
        {EDQUOT, QStringLiteral("На диске нет свободного места.")},
        {EIO, QStringLiteral("Системная ошибка: ") + QString::fromLocal8Bit(std::strerror(EIO)) + u'.'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileErrorReason(c.cause), c.expected) << c.cause;

    // A device that is always full answers a write with the system's "no space left".
    QFile full(QStringLiteral("/dev/full"));
    // Unbuffered makes the write go straight to the device, so the failure and its errno come back
    // from this call rather than from a later flush.
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // Cleared first, so the value passed below can only come from the failed write.
    errno = 0;
    EXPECT_EQ(full.write("x", 1), -1);
    // This form takes the QFile and the errno its write left; the reason must match the one EDQUOT
    // gives.
    EXPECT_EQ(fileErrorReason(full, errno), QStringLiteral("На диске нет свободного места."));
}

TEST(FileErrors, AReadOnlyOrFullDiskIsNamed)
{
    // Outside private mounts the test hands over to testenv::RunInPrivateMounts and returns at
    // once, so the checks below run only where InPrivateMounts is true.
    if (!testenv::InPrivateMounts()) {
        testenv::RunInPrivateMounts();
        return;
    }
    // Written before the read-only mount, since nothing can be written there afterwards.
    Put("C:\\RO\\page.trv", "old");
    ASSERT_TRUE(QDir().mkpath(Host("C:\\FULL")));
    const testenv::TestMount readOnly = testenv::TestMount::ReadOnly(Host("C:\\RO"));
    // A 64 KiB disk, far smaller than the 1 MiB written below.
    const testenv::TestMount full = testenv::TestMount::SmallDisk(Host("C:\\FULL"), 64 * 1024);
    // A mount that reports a refusal skips the whole test with that reason instead of failing it.
    for (const testenv::TestMount* m : {&readOnly, &full})
        if (!m->Refused().isEmpty())
            GTEST_SKIP() << m->Refused().toStdString();
    // Written only after mounting, so the file lives on the small disk.
    Put("C:\\FULL\\page.trv", "old");

    EXPECT_EQ(Written("C:\\RO\\page.trv", "new"),
              QStringLiteral("Не удается создать файл \"C:\\RO\\page.trv\". Диск защищен от записи."));
    EXPECT_EQ(Written("C:\\RO\\new.trv", "new"),
              QStringLiteral("Не удается создать файл \"C:\\RO\\new.trv\". Диск защищен от записи."));
    // 1 MiB cannot fit on the 64 KiB disk, so replacing the page fails for lack of space.
    EXPECT_EQ(Written("C:\\FULL\\page.trv", QByteArray(1024 * 1024, 'x')),
              QStringLiteral("Не удается создать файл \"C:\\FULL\\page.trv\". На диске нет свободного места."));
    // Neither failed write may disturb the old contents.
    for (const char* page : {"C:\\RO\\page.trv", "C:\\FULL\\page.trv"}) {
        QString error;
        EXPECT_EQ(readWholeFile(Host(page), &error), QByteArray("old")) << page;
    }
    // Hidden files are listed too, so a temporary left on the full disk by the failed write would
    // show here.
    EXPECT_EQ(QDir(Host("C:\\FULL")).entryList(QDir::Files | QDir::Hidden), QStringList{"page.trv"});
}
