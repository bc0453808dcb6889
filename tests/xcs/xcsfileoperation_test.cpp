/*
 * Tests TxcsFileOperation on real files in a temporary folder. It covers copies that skip blank
 * entries and expand masks, paired moves written as "source=destination", renames, deletes to the
 * trash or for good, and failures passed to OnError while the remaining entries still run. Every
 * test starts from three source files whose contents are their own names, so reading a file back
 * shows which source landed where. Confirmation boxes go to the recording responder, which hands
 * out the queued answers and keeps what it was shown.
 */
#include "support/recordingresponder.h"
#include "support/testfiles.h"

#include "platform/fileops.h"
#include "xcs/xcsfileoperation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class FileOperation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Responder() is one object for all tests, so its recorded boxes and queued answers are
        // cleared before each test.
        Responder().Clear();
        src = dir.filePath(QStringLiteral("src"));
        dst = dir.filePath(QStringLiteral("dst"));
        // Each file holds its own name, so a.txt holds the five bytes "a.txt". The src folder is
        // not made beforehand, so WriteBytes has to create it.
        for (const char* name : {"a.txt", "b.txt", "c.log"})
            WriteBytes(src + u'/' + QLatin1String(name), name);
        // dst starts empty, because the copy test compares its full listing.
        QDir().mkpath(dst);
        // Failures are collected instead of shown, so a test can check both that OnError ran and
        // what it said.
        op.OnError = [this](TComponent*, const QString& message) { errors << message; };
    }
    QString In(const QString& folder, const char* name) const { return folder + u'/' + QString::fromUtf8(name); }

    QTemporaryDir dir;
    QString src, dst;
    TxcsFileOperation op{nullptr};
    QStringList errors;
};

TEST_F(FileOperation, CopiesIntoTheDestinationFolderSkippingEmptyEntries)
{
    // The empty and the all-blank entries are skipped, and the mask matches only c.log, so exactly
    // two files arrive.
    op.FileList = {In(src, "a.txt"), QString(), QStringLiteral("  "), src + QLatin1String("/*.log")};
    op.DestFolder = dst;
    EXPECT_TRUE(op.Execute());
    EXPECT_EQ(QDir(dst).entryList(QDir::Files), (QStringList{"a.txt", "c.log"}));
    EXPECT_TRUE(QFile::exists(In(src, "a.txt")));

    // A second copy finds the name taken and makes a new one.
    EXPECT_TRUE(op.Execute());
    // Because the name is taken, the second copy of a.txt arrives under this prefixed name instead
    // of replacing the first, and it still holds a.txt's bytes.
    EXPECT_EQ(ReadBytes(In(dst, "Копия a.txt")), QByteArray("a.txt"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(FileOperation, PairedMoveWithMasksKeepsEverySourceWithItsDestination)
{
    op.Operation = fotMove;
    op.DestFolder = dst;
    // A mask after "=" takes its name from the source, so "*.bak" for a.txt gives a.bak in
    // DestFolder. A relative destination lands under DestFolder, and its missing sub folder is
    // made.
    op.FileList = {In(src, "a.txt") + QLatin1String("=*.bak"), QString(), In(src, "b.txt"), In(src, "c.log") + QLatin1String("=sub/renamed.log")};
    // No box is expected, so no answers are queued.
    op.Options = fofNoConfirmation;
    EXPECT_TRUE(op.Execute());
    EXPECT_EQ(ReadBytes(In(dst, "a.bak")), QByteArray("a.txt"));
    EXPECT_EQ(ReadBytes(In(dst, "b.txt")), QByteArray("b.txt"));        // no "=": its own name in DestFolder
    EXPECT_EQ(ReadBytes(In(dst, "sub/renamed.log")), QByteArray("c.log"));
    EXPECT_TRUE(QDir(src).entryList(QDir::Files).isEmpty());
}

TEST_F(FileOperation, RenameAndReplaceConfirmation)
{
    op.Operation = fotRename;
    // Rename takes a full destination path after "=", which here is in the same folder.
    op.FileList = {In(src, "a.txt") + QLatin1String("=") + In(src, "z.txt")};
    EXPECT_TRUE(op.Execute());
    EXPECT_EQ(ReadBytes(In(src, "z.txt")), QByteArray("a.txt"));

    // Without renaming on collision, the operator is asked; "No" keeps the old file.
    op.Operation = fotCopy;
    op.Options = 0;
    op.FileList = {In(src, "b.txt") + QLatin1String("=") + In(src, "z.txt")};
    Responder().answers = {IDNO};
    // Answering No still counts as success: Execute returns true although nothing was copied.
    EXPECT_TRUE(op.Execute());
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("Подтверждение замены файла"));
    EXPECT_EQ(ReadBytes(In(src, "z.txt")), QByteArray("a.txt"));
    Responder().answers = {IDYES};
    EXPECT_TRUE(op.Execute());
    EXPECT_EQ(ReadBytes(In(src, "z.txt")), QByteArray("b.txt"));
}

TEST_F(FileOperation, DeleteGoesToTheTrashWhenItMayBeUndone)
{
    // The trash is placed under XDG_DATA_HOME, so pointing that into the temporary folder keeps
    // the test away from the user's own trash.
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    op.Operation = fotDelete;
    op.Options = fofAllowUndo | fofNoConfirmation;
    op.FileList = {In(src, "a.txt")};
    EXPECT_TRUE(op.Execute());
    EXPECT_FALSE(QFile::exists(In(src, "a.txt")));
    const QString trash = platform::trashFolder();
    EXPECT_EQ(ReadBytes(trash + QLatin1String("/files/a.txt")), QByteArray("a.txt"));
    const QByteArray info = ReadBytes(trash + QLatin1String("/info/a.txt.trashinfo"));
    // The info file has the freedesktop layout: the original path percent-encoded with its slashes
    // kept, then a deletion date whose value is not checked.
    EXPECT_TRUE(info.startsWith("[Trash Info]\nPath=" + QUrl::toPercentEncoding(In(src, "a.txt"), "/") + "\nDeletionDate="));

    // Without fofAllowUndo the file is removed for good, and without fofNoConfirmation the delete
    // asks first.
    op.Options = 0;
    op.FileList = {In(src, "b.txt")};
    Responder().answers = {IDYES};
    EXPECT_TRUE(op.Execute());
    EXPECT_EQ(Responder().boxes.back().caption, QStringLiteral("Подтверждение удаления файла"));
    EXPECT_FALSE(QFile::exists(In(src, "b.txt")));
    EXPECT_FALSE(QFile::exists(trash + QLatin1String("/files/b.txt")));
}

TEST_F(FileOperation, AFailureGoesToOnError)
{
    op.FileList = {In(src, "missing.txt"), In(src, "a.txt")};
    op.DestFolder = dst;
    // One failing entry makes Execute return false, but it does not stop the entries after it.
    EXPECT_FALSE(op.Execute());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QLatin1String("missing.txt")));
    EXPECT_TRUE(QFile::exists(In(dst, "a.txt")));   // the others are still done
    // Failures reach only OnError, and no message box is shown.
    EXPECT_TRUE(Responder().boxes.empty());
}

} // namespace
