/*
 * Checks the history lists kept in files such as Callsign.tr. It covers writing them as
 * Windows-1251 lines ended by CR LF, reading them back whatever their line ends, and leaving the
 * items unset for a missing, unreadable or oversized file. It also covers which texts may join a
 * list and where they go. HistoryListTest empties C:\TRV on the host before each test, so no file
 * from an earlier test is read.
 */
#include "app/historylist.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "support/testfiles.h"

namespace {

const QString kFile = QStringLiteral("C:\\TRV\\Callsign.tr");

// Reads a file's raw bytes by its program path. A file that cannot be opened gives an empty array,
// so here it looks like an empty file.
QByteArray Bytes(const QString& programPath)
{
    QFile f(platform::hostPath(programPath));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class HistoryListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = platform::hostPath(QStringLiteral("C:\\TRV"));
        // The folder is removed and then created again, so every test starts with an empty C:\TRV.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
};

} // namespace

TEST_F(HistoryListTest, WritesWindows1251LinesEndedByCrLf)
{
    QString error;
    ASSERT_TRUE(WriteHistoryList(kFile, {QStringLiteral("RA3QQ"), QStringLiteral("Ян"), QString()}, &error));
    // Each Cyrillic letter takes one byte in Windows-1251, and the empty last item still gets its
    // own CR LF line.
    EXPECT_EQ(Bytes(kFile), QByteArray("RA3QQ\r\n\xDF\xED\r\n\r\n"));
    const HistoryRead read = ReadHistoryList(kFile);
    EXPECT_TRUE(read.error.isEmpty());
    // The empty last item survives the round trip.
    EXPECT_EQ(read.items, (QStringList{QStringLiteral("RA3QQ"), QStringLiteral("Ян"), QString()}));
}

TEST_F(HistoryListTest, ReadsLinesWhateverTheirEnds)
{
    // CR LF, a bare LF and a final line with no end all split alike.
    WriteBytes(kFile, "UA1\r\nUA2\nUA3");
    EXPECT_EQ(ReadHistoryList(kFile).items, (QStringList{QStringLiteral("UA1"), QStringLiteral("UA2"), QStringLiteral("UA3")}));
    WriteBytes(kFile, "");
    // An empty file gives an empty list, which differs from the unset items a missing file gives.
    EXPECT_EQ(ReadHistoryList(kFile).items, QStringList());
}

TEST_F(HistoryListTest, AMissingFileKeepsTheItemsAndABadOneSaysWhy)
{
    const HistoryRead missing = ReadHistoryList(kFile);
    // A missing file leaves the items unset and gives no error, so the caller keeps the list it
    // already has.
    EXPECT_FALSE(missing.items);
    EXPECT_TRUE(missing.error.isEmpty());

    QDir().mkpath(platform::hostPath(kFile));   // a folder where the list should be
    const HistoryRead folder = ReadHistoryList(kFile);
    EXPECT_FALSE(folder.items);
    EXPECT_FALSE(folder.error.isEmpty());
    QString error;
    EXPECT_FALSE(WriteHistoryList(kFile, {QStringLiteral("UA1")}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(HistoryListTest, AHugeFileIsRefused)
{
    // One byte over kMaximumHistoryFileSize is enough to refuse the file, and the error names it
    // by its program path.
    WriteBytes(kFile, QByteArray(kMaximumHistoryFileSize + 1, 'A'));
    const HistoryRead read = ReadHistoryList(kFile);
    EXPECT_FALSE(read.items);
    EXPECT_TRUE(read.error.contains(kFile)) << read.error.toStdString();
}

TEST(HistoryAdd, OnlyNewNonBlankTexts)
{
    const QStringList items = {QStringLiteral("RA3QQ"), QStringLiteral("Иван")};
    struct Case { const char* text; bool adds; };
    const Case cases[] = {
        {"", false}, {" ", false}, {"ra3qq", false}, {"ИВАН", false}, {"RA3QQ", false},
        {"  ", true}, {"RA3QR", true}, {" RA3QQ", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BelongsInHistory(items, QString::fromUtf8(c.text)), c.adds) << c.text;
}

TEST(HistoryAdd, SortedFieldsInsertInWordOrderOthersAppend)
{
    const QStringList towns = {QStringLiteral("Абакан"), QStringLiteral("Сомово"), QStringLiteral("Ставрополь")};
    // With sorting on, the new item goes in word order, after Сомово and before Ставрополь. With
    // it off, the item is added at the end.
    EXPECT_EQ(WithHistoryItem(towns, QStringLiteral("С-Петербург"), true),
              (QStringList{QStringLiteral("Абакан"), QStringLiteral("Сомово"), QStringLiteral("С-Петербург"),
                           QStringLiteral("Ставрополь")}));
    EXPECT_EQ(WithHistoryItem(towns, QStringLiteral("Азов"), false).last(), QStringLiteral("Азов"));
}

TEST_F(HistoryListTest, AFailedWriteNamesTheFileAsTheProgramKnowsIt)
{
    // A folder in the file's place cannot be replaced by the list.
    ASSERT_TRUE(QDir().mkpath(platform::hostPath(kFile)));
    QString error;
    EXPECT_FALSE(WriteHistoryList(kFile, {QStringLiteral("RA3QQ")}, &error));
    // The error names the file by its program path, C:\TRV..., and gives the folder standing in
    // the file's place as the reason.
    EXPECT_EQ(error, QStringLiteral("Не удается создать файл \"%1\". На месте файла находится папка.").arg(kFile))
        << error.toStdString();
    EXPECT_FALSE(error.contains(platform::trvRoot())) << error.toStdString();
}
