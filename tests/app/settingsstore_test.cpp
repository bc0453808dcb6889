/*
 * Tests SettingsStore, a fixed-length list of text lines that starts as a built-in template and is
 * read and written by index. Typed readers interpret single lines as flags or whole numbers, and
 * three consecutive lines as a colour. The store saves itself as rich-text paragraphs and loads
 * either rich text or plain text. Helpers build fixture paths and a store with edited lines, so a
 * failed load can be shown to leave content untouched. Error texts are compared exactly, and paths
 * on a drive are reported in the form the program uses.
 */
#include "app/settingsstore.h"

#include "platform/paths.h"
#include "toolkit/rtfcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

#include "support/privatemounts.h"
#include "support/testfiles.h"

namespace {

QString fixture(const char* name)
{
    // TRV_FIXTURES must be a string literal so that it joins "/" at compile time.
    return QStringLiteral(TRV_FIXTURES "/") + QLatin1String(name);
}

bool blanksOnly(const QString& text)
{
    // An empty text returns false, which tells blank padding lines apart from empty ones.
    return !text.isEmpty() && text.count(QLatin1Char(' ')) == text.size();
}

// A store whose lines differ from the template, to see that a failed load keeps them.
SettingsStore editedStore()
{
    SettingsStore store;
    store.setLine(0, QStringLiteral("yes"));
    store.setLine(23, QStringLiteral(" GMT +3"));
    return store;
}

TEST(SettingsStore, StartsAsTheTemplate)
{
    const SettingsStore store;
    ASSERT_EQ(store.count(), SettingsStore::kTemplateLineCount);
    EXPECT_EQ(store.lines(), SettingsStore::templateLines());
    for (int i = 0; i < store.count(); ++i) {
        const QString line = store.line(i);
        if (i <= 19 || (i >= 21 && i <= 26)) {
            EXPECT_TRUE(blanksOnly(line)) << i;
            EXPECT_GE(line.size(), 38) << i;
            EXPECT_LE(line.size(), 55) << i;
        } else {
            EXPECT_TRUE(line.isEmpty()) << i;
        }
    }
    // Every value in the template reads as unset.
    EXPECT_FALSE(store.isYes(0));
    EXPECT_EQ(store.rgb(4, {166, 202, 240}), (std::array<int, 3>{166, 202, 240}));
    EXPECT_EQ(store.wholeNumber(21), std::nullopt);
}

TEST(SettingsStore, ReadsAndWritesLinesWithinItsLength)
{
    SettingsStore store;
    // Index 83 is one past the last line, so, like -1, it reads as an empty string.
    EXPECT_EQ(store.line(-1), QString());
    EXPECT_EQ(store.line(83), QString());

    // Writes outside 0..count-1 are dropped instead of growing the list.
    store.setLine(83, QStringLiteral("dropped"));
    store.setLine(-1, QStringLiteral("dropped"));
    EXPECT_EQ(store.count(), 83);
    EXPECT_EQ(store.line(83), QString());

    store.setLine(82, QStringLiteral("a\r\nb\rc\nd"));
    // Each line-break character becomes one space, so "\r\n" becomes two spaces and the line stays
    // a single paragraph when saved.
    EXPECT_EQ(store.line(82), QStringLiteral("a  b c d"));

    store.setRgb(30, 1, 2, 3);
    EXPECT_EQ(store.line(30), QStringLiteral("1"));
    EXPECT_EQ(store.line(31), QStringLiteral("2"));
    EXPECT_EQ(store.line(32), QStringLiteral("3"));
    store.setRgb(81, 7, 8, 9);   // the third component would be past the end
    EXPECT_EQ(store.line(82), QStringLiteral("8"));
    EXPECT_EQ(store.count(), 83);
}

TEST(SettingsStore, ComparesOptionWordsExactly)
{
    struct Case {
        QString text;
        bool yes;
        bool one;
    };
    // Matching is exact, with no case folding, trimming or numeric parsing, so "01" and " 1" are
    // not one.
    const Case cases[] = {
        {"yes", true, false}, {"Yes", false, false}, {" yes", false, false},
        {"yes ", false, false}, {"", false, false}, {"no", false, false},
        {"1", false, true}, {" 1", false, false}, {"01", false, false}, {"0", false, false},
    };
    SettingsStore store;
    for (const Case& c : cases) {
        store.setLine(0, c.text);
        EXPECT_EQ(store.isYes(0), c.yes) << c.text.toStdString();
        EXPECT_EQ(store.isOne(0), c.one) << c.text.toStdString();
    }
    // Indexes out of range read as false.
    EXPECT_FALSE(store.isYes(200));
    EXPECT_FALSE(store.isOne(-5));
}

TEST(SettingsStore, ReadsColourComponentsWithDefaults)
{
    struct Case {
        QStringList lines;
        std::array<int, 3> expected;
    };
    // Each component is trimmed (" 7 " gives 7), falls back to its own default when it is not
    // plain decimal, and is clamped to 0..255 (300 gives 255, -4 gives 0).
    const Case cases[] = {
        {{"10", "20", "30"}, {10, 20, 30}},
        {{"10", "abc", "30"}, {10, 202, 30}},
        {{"", " 7 ", "x1"}, {166, 7, 240}},
        {{"1.5", "-", "0x10"}, {166, 202, 240}},
        {{"300", "-4", "255"}, {255, 0, 255}},
    };
    for (const Case& c : cases) {
        SettingsStore store;
        for (int i = 0; i < 3; ++i)
            store.setLine(4 + i, c.lines[i]);
        EXPECT_EQ(store.rgb(4, {166, 202, 240}), c.expected) << c.lines.join('|').toStdString();
    }
    // A component past the end of the store is its default.
    SettingsStore store;
    store.setLine(81, QStringLiteral("5"));
    store.setLine(82, QStringLiteral("6"));
    // From index 81 the third component would be at 83, past the end, so it takes its default of
    // 3.
    EXPECT_EQ(store.rgb(81, {1, 2, 3}), (std::array<int, 3>{5, 6, 3}));
}

TEST(SettingsStore, ReadsStrictWholeNumbers)
{
    struct Case {
        QString text;
        std::optional<int> expected;
    };
    // Surrounding spaces are trimmed, one sign is allowed, only ASCII decimal digits are accepted,
    // and the value must fit in int. The minimum is written as an expression because 2147483648 on
    // its own is not an int literal.
    const Case cases[] = {
        {"-3", -3}, {" 5 ", 5}, {"+2", 2}, {"0", 0}, {"-12", -12},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"abc", std::nullopt}, {"", std::nullopt}, {"   ", std::nullopt}, {"1.5", std::nullopt},
        {"99999999999", std::nullopt}, {"2147483648", std::nullopt}, {"+", std::nullopt},
        {"-", std::nullopt}, {"5a", std::nullopt}, {"$10", std::nullopt}, {"1 2", std::nullopt},
        {"+-1", std::nullopt}, {"٣", std::nullopt},
    };
    SettingsStore store;
    for (const Case& c : cases) {
        store.setLine(21, c.text);
        EXPECT_EQ(store.wholeNumber(21), c.expected) << c.text.toStdString();
    }
    EXPECT_EQ(store.wholeNumber(500), std::nullopt);
}

TEST(SettingsStore, SavesAndLoadsAllLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Nastroiki.trvN"));
    SettingsStore store;
    store.setLine(0, QStringLiteral("yes"));
    store.setLine(21, QStringLiteral("-3"));
    store.setLine(22, QStringLiteral("yes"));
    // These lines carry Cyrillic text, rich-text control characters and trailing spaces through
    // the save and load round trip.
    store.setLine(23, QStringLiteral(" Без поправки GMT"));
    store.setLine(24, QStringLiteral("{a}\\b"));
    store.setRgb(30, 166, 202, 240);
    store.setLine(39, QStringLiteral("D:\\"));
    store.setLine(82, QStringLiteral("  trailing  "));

    QString error;
    ASSERT_TRUE(store.save(path, &error)) << error.toStdString();
    const QByteArray bytes = ReadBytes(path);
    EXPECT_TRUE(bytes.startsWith("{\\rtf1"));
    // The saved file holds one paragraph per store line, 83 in all.
    EXPECT_EQ(rtf::readParagraphs(bytes)->size(), 83);

    SettingsStore loaded;
    // This line must be overwritten, which shows that a load replaces the whole content.
    loaded.setLine(5, QStringLiteral("replaced by the load"));
    ASSERT_TRUE(loaded.load(path, &error)) << error.toStdString();
    EXPECT_EQ(loaded.lines(), store.lines());
    EXPECT_EQ(loaded.wholeNumber(21), -3);

    // Saving again replaces the file as a whole.
    loaded.setLine(0, QStringLiteral("no"));
    ASSERT_TRUE(loaded.save(path, &error));
    SettingsStore reloaded;
    ASSERT_TRUE(reloaded.load(path, &error));
    EXPECT_EQ(reloaded.lines(), loaded.lines());
    // Only the target file remains in the folder, so saving leaves no extra file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Nastroiki.trvN"});
}

TEST(SettingsStore, AcceptsAPlainTextFileOf54Lines)
{
    SettingsStore store;
    QString error;
    ASSERT_TRUE(store.load(fixture("plain54.txt"), &error)) << error.toStdString();
    // A 54-line file keeps exactly 54 lines and is not padded to the full template length.
    ASSERT_EQ(store.count(), 54);
    EXPECT_TRUE(store.isYes(0));
    EXPECT_EQ(store.rgb(1, {0, 0, 0}), (std::array<int, 3>{0, 0, 128}));
    EXPECT_EQ(store.wholeNumber(21), -3);
    EXPECT_EQ(store.line(23), QStringLiteral(" GMT +3 часа"));
    EXPECT_EQ(store.line(24), QString(40, QLatin1Char(' ')));
    EXPECT_EQ(store.line(39), QStringLiteral("D:\\Резерв"));
    EXPECT_EQ(store.wholeNumber(48), -4);
    EXPECT_TRUE(store.isOne(52));
    EXPECT_EQ(store.line(53), QStringLiteral("0"));
    store.setLine(60, QStringLiteral("dropped"));
    EXPECT_EQ(store.count(), 54);

    // The next save writes it back as rich text of 54 paragraphs.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Nastroiki.trvN"));
    ASSERT_TRUE(store.save(path, &error)) << error.toStdString();
    EXPECT_EQ(rtf::readParagraphs(ReadBytes(path)), store.lines());
}

TEST(SettingsStore, PadsAShortFileWithTemplateLines)
{
    SettingsStore store;
    QString error;
    ASSERT_TRUE(store.load(fixture("short10.txt"), &error)) << error.toStdString();
    ASSERT_EQ(store.count(), SettingsStore::kMinimumLineCount);
    const QStringList fileLines = {"yes", "10", "20", "30", "", "  ", "Тест", "{x}", "D:\\", "no"};
    EXPECT_EQ(store.lines().mid(0, 10), fileLines);
    EXPECT_EQ(store.lines().mid(10), SettingsStore::templateLines().mid(10, 44));

    // Lines written after the load reach the file.
    store.setLine(52, QStringLiteral("1"));
    EXPECT_TRUE(store.isOne(52));
}

TEST(SettingsStore, SplitsPlainTextAtEachLineEnding)
{
    struct Case {
        QByteArray bytes;
        QStringList head;
    };
    // "\r\n" and "\n" each end a line, a final line ending adds no empty line, and a lone "\r"
    // becomes a space. The line after the file's own lines must be the template's.
    const Case cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\rb\r\n", {"a b"}},
        {"\xc1\xe5\xe7", {QStringLiteral("Без")}},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.txt"));
    for (const Case& c : cases) {
        WriteBytes(path, c.bytes);
        SettingsStore store;
        ASSERT_TRUE(store.load(path, nullptr));
        ASSERT_EQ(store.count(), 54);
        EXPECT_EQ(store.lines().mid(0, c.head.size()), c.head) << c.bytes.toStdString();
        EXPECT_EQ(store.line(int(c.head.size())),
                  SettingsStore::templateLines().at(c.head.size()))
            << c.bytes.toStdString();
    }

    WriteBytes(path, QByteArray());
    SettingsStore store;
    ASSERT_TRUE(store.load(path, nullptr));
    // An empty file loads as the first 54 template lines.
    EXPECT_EQ(store.lines(), SettingsStore::templateLines().mid(0, 54));
}

TEST(SettingsStore, KeepsItsContentWhenAFileCannotBeRead)
{
    QTemporaryDir dir;
    const QString huge = dir.filePath(QStringLiteral("huge.trvN"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 ");
        // The file starts with a rich-text header and is one byte over the limit, so its size
        // alone rejects it.
        ASSERT_TRUE(file.resize(SettingsStore::kMaximumFileSize + 1));
    }
    // %1 is the path as reported and %2 is the reason.
    const QString opened = QStringLiteral("Не удается открыть файл \"%1\". %2");
    const QString read = QStringLiteral("Не удается прочитать файл \"%1\". %2");
    const QString tooLarge = QStringLiteral("Файл больше 16 МБ.");
    const QString missing = QStringLiteral("Файл или папка не найдены.");
    const struct {
        QString path;
        QString error;   // a file under a drive root is named as the program knows it
    } cases[] = {
        {dir.filePath(QStringLiteral("missing.trvN")), opened.arg(dir.filePath(QStringLiteral("missing.trvN")), missing)},
        {platform::hostPath(QStringLiteral("C:\\TRV\\Nastroiki.trvN")),
         opened.arg(QStringLiteral("C:\\TRV\\Nastroiki.trvN"), missing)},
        {dir.path(), opened.arg(dir.path(), QStringLiteral("На месте файла находится папка."))},
        {huge, read.arg(huge, tooLarge)},
        {QStringLiteral("/dev/zero"), read.arg(QStringLiteral("/dev/zero"), tooLarge)},   // never ends
    };
    for (const auto& c : cases) {
        SettingsStore store = editedStore();
        QString error;
        EXPECT_FALSE(store.load(c.path, &error)) << c.path.toStdString();
        EXPECT_EQ(error, c.error);
        // Every failed load returns false, sets the error and keeps the edited lines.
        EXPECT_EQ(store.lines(), editedStore().lines());
    }
}

TEST(SettingsStore, ReportsAFileThatCannotBeWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no folder/Nastroiki.trvN"));
    QString error;
    // Saving creates no missing folders and leaves no file behind.
    EXPECT_FALSE(SettingsStore().save(path, &error));
    EXPECT_EQ(error, QStringLiteral("Не удается создать файл \"%1\". Файл или папка не найдены.").arg(path));
    EXPECT_FALSE(QFile::exists(path));

    // A folder in the file's place is not replaced.
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(SettingsStore().save(folder, &error));
    EXPECT_EQ(error, QStringLiteral("Не удается создать файл \"%1\". На месте файла находится папка.").arg(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(SettingsStore, AWriteProtectedFileIsNamedAsTheProgramKnowsIt)
{
    // Outside private mounts the test hands off to testenv::RunInPrivateMounts and returns.
    if (!testenv::InPrivateMounts()) {
        testenv::RunInPrivateMounts();
        return;
    }
    const QString folder = platform::hostPath(QStringLiteral("C:\\TRV"));
    const QString path = platform::hostPath(QStringLiteral("C:\\TRV\\Nastroiki.trvN"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(editedStore().save(path, nullptr));
    const testenv::TestMount protectedDisk = testenv::TestMount::ReadOnly(folder);
    // If the read-only mount is refused, the test is skipped with the reason.
    if (!protectedDisk.Refused().isEmpty())
        GTEST_SKIP() << protectedDisk.Refused().toStdString();

    SettingsStore store;
    QString error;
    EXPECT_FALSE(store.save(path, &error));
    EXPECT_EQ(error, QStringLiteral("Не удается создать файл \"C:\\TRV\\Nastroiki.trvN\". Диск защищен от записи."))
        << error.toStdString();
    // The error must not expose the host root that stands in for the drive.
    EXPECT_FALSE(error.contains(platform::trvRoot())) << error.toStdString();
    // A load still succeeds from the read-only folder and finds the content written before the
    // mount.
    ASSERT_TRUE(store.load(path, &error)) << error.toStdString();
    EXPECT_EQ(store.lines(), editedStore().lines());
}

} // namespace

TEST(SettingsStore, EveryChangeGivesARevisionNoOtherStateHad)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Nastroiki.trvN"));
    SettingsStore store, other;
    // Two new stores already differ in revision.
    EXPECT_NE(store.revision(), other.revision());
    std::set<quint64> seen = {store.revision(), other.revision()};
    // Returns true only for a revision not seen before in this test.
    const auto changed = [&](const SettingsStore& s) { return seen.insert(s.revision()).second; };

    store.setLine(30, QStringLiteral("12"));
    EXPECT_TRUE(changed(store));
    const quint64 before = store.revision();
    store.setLine(500, QStringLiteral("past the end"));   // ignored: nothing changed
    EXPECT_EQ(store.revision(), before);
    QString error;
    ASSERT_TRUE(store.save(path, &error));
    // Saving does not count as a change.
    EXPECT_EQ(store.revision(), before);
    ASSERT_TRUE(other.load(path, &error));
    EXPECT_TRUE(changed(other));
    EXPECT_FALSE(other.load(dir.filePath(QStringLiteral("missing")), &error));
    // A failed load keeps the revision, matching the content it keeps.
    EXPECT_FALSE(changed(other));
}
