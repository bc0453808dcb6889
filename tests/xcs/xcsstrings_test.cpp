/*
 * Tests the xcs string and path helpers through worked examples, each assertion being one input
 * traced to its result. Search positions are one-based, and zero means no match. Replacement
 * resumes after the inserted text. Backslash paths keep a leading double backslash. File masks mix
 * literal characters with '*' and '?'. Rectangles are placed at start, centre or end. A final
 * group probes file usability on real temporary files and checks that nothing is truncated or left
 * behind.
 */
#include "support/testfiles.h"

#include "platform/paths.h"
#include "xcs/xcsstrings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(XcsStrings, SearchAndReplace)
{
    EXPECT_EQ(xcsPosFrom(QStringLiteral("ab"), QStringLiteral("abcab"), 1), 1);
    // Starting at 2 skips the match at 1, so the next one at 4 is found; from 5 only "b" remains,
    // which gives 0.
    EXPECT_EQ(xcsPosFrom(QStringLiteral("ab"), QStringLiteral("abcab"), 2), 4);
    EXPECT_EQ(xcsPosFrom(QStringLiteral("ab"), QStringLiteral("abcab"), 5), 0);
    // An empty pattern or empty text gives 0 rather than matching at 1.
    EXPECT_EQ(xcsPosFrom(QString(), QStringLiteral("abc"), 1), 0);
    EXPECT_EQ(xcsPosFrom(QStringLiteral("a"), QString(), 1), 0);
    EXPECT_EQ(xcsLastPos(QStringLiteral("ab"), QStringLiteral("abcab")), 4);
    // The limit of 3 excludes the match at 4, so the backward search returns the earlier one at 1.
    EXPECT_EQ(xcsLastPos(QStringLiteral("ab"), QStringLiteral("abcab"), 3), 1);
    EXPECT_EQ(xcsLastPos(QStringLiteral("x"), QStringLiteral("abc")), 0);

    // Position 7 with length 5 covers "world" in one-based counting, which is then replaced by
    // "TRV".
    EXPECT_EQ(xcsReplaceAt(QStringLiteral("hello world"), 7, 5, QStringLiteral("TRV")), QStringLiteral("hello TRV"));
    // The inserted text is never searched again.
    EXPECT_EQ(xcsReplaceAll(QStringLiteral("aXa"), QStringLiteral("a"), QStringLiteral("aa")), QStringLiteral("aaXaa"));
    // Scanning resumes after each replacement: the ".." at 1–2 becomes ".", and the third dot has
    // no partner, so the result is "..".
    EXPECT_EQ(xcsReplaceAll(QStringLiteral("..."), QStringLiteral(".."), QStringLiteral(".")), QStringLiteral(".."));
    EXPECT_EQ(xcsReplaceChar(QStringLiteral("a-b-c"), u'-', u'+'), QStringLiteral("a+b+c"));
    // Only characters found in the second string survive; of "R3-A/QRP" that is just the digit 3.
    EXPECT_EQ(xcsKeepChars(QStringLiteral("R3-A/QRP"), QStringLiteral("0123456789")), QStringLiteral("3"));

    QStringList lines;
    // Two adjacent separators yield an empty entry rather than being merged.
    xcsSplitToLines(QStringLiteral("a;b;;c"), QStringLiteral(";"), lines);
    EXPECT_EQ(lines, (QStringList{"a", "b", "", "c"}));
}

TEST(XcsStrings, PathsAndMasks)
{
    // Each run of backslashes shrinks to one, except the double backslash that opens a UNC name.
    struct { const char* in; const char* out; } collapse[] = {
        {"C:\\\\TRV\\\\\\x", "C:\\TRV\\x"}, {"\\\\server\\\\share", "\\\\server\\share"}, {"a\\b", "a\\b"},
    };
    for (const auto& c : collapse)
        EXPECT_EQ(xcsCollapseBackslashes(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;

    EXPECT_EQ(xcsAddBackslash(QStringLiteral("C:\\TRV")), QStringLiteral("C:\\TRV\\"));
    // No second backslash is added when one already ends the path.
    EXPECT_EQ(xcsAddBackslash(QStringLiteral("C:\\TRV\\")), QStringLiteral("C:\\TRV\\"));
    EXPECT_EQ(xcsExtractFileName(QStringLiteral("C:\\TRV\\log.txt")), QStringLiteral("log.txt"));
    // With no backslash, the name is whatever follows the drive colon.
    EXPECT_EQ(xcsExtractFileName(QStringLiteral("C:log.txt")), QStringLiteral("log.txt"));
    // Forward slashes also count as separators, and the returned path keeps its trailing one.
    EXPECT_EQ(xcsExtractFilePath(QStringLiteral("/tmp/a/log.txt")), QStringLiteral("/tmp/a/"));

    // '*' keeps the source part, '?' keeps the source character at that position, and other
    // characters replace it. For "new?.*" the fourth character of "report" is 'o', giving
    // "newo.txt". A mask without a dot cuts the name to its length. Only the last extension of
    // "a.tar.gz" is replaced.
    struct { const char* source; const char* mask; const char* result; } masks[] = {
        {"report.txt", "*.bak", "report.bak"}, {"report.txt", "*.*", "report.txt"},
        {"report.txt", "new?.*", "newo.txt"}, {"report.txt", "copy.txt", "copy.txt"},
        {"report", "*.log", "report.log"}, {"report.txt", "?????", "repor"},
        {"a.tar.gz", "*.zip", "a.tar.zip"},
    };
    for (const auto& m : masks)
        EXPECT_EQ(xcsApplyFileMask(QString::fromUtf8(m.source), QString::fromUtf8(m.mask)), QString::fromUtf8(m.result)) << m.mask;

    // Alignment 0, 1 and 2 put the 10x10 box at start, centre and end. Centre: left
    // 10+(101-10)/2=55 and top 20+(61-10)/2=45. End: 111-10=101 and 81-10=71.
    const TRect bounds = Rect(10, 20, 111, 81);   // 101 x 61
    EXPECT_EQ(xcsAlignRect(bounds, 10, 10, 0, 0), Rect(10, 20, 20, 30));
    EXPECT_EQ(xcsAlignRect(bounds, 10, 10, 1, 1), Rect(55, 45, 65, 55));
    EXPECT_EQ(xcsAlignRect(bounds, 10, 10, 2, 2), Rect(101, 71, 111, 81));
    // A box wider than the bounds is not clamped: (101-200)/2 truncates to -49, so the left edge
    // is -39.
    EXPECT_EQ(xcsAlignRect(bounds, 200, 10, 1, 0).Left, 10 + (101 - 200) / 2);
}

TEST(XcsStrings, FileUsableNeverTruncatesAndLeavesNoFileBehind)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("kept.txt"));
    WriteBytes(existing, "keep me");
    // An existing file counts as usable, and its contents are read back unchanged afterwards.
    EXPECT_TRUE(xcsFileUsable(existing));
    EXPECT_EQ(ReadBytes(existing), QByteArray("keep me"));

    const QString creatable = dir.filePath(QStringLiteral("new.txt"));
    EXPECT_TRUE(xcsFileUsable(creatable));
    // A file that can be created counts as usable, but the probe removes it again.
    EXPECT_FALSE(QFile::exists(creatable));

    // A missing folder, or an empty path, makes the file unusable.
    EXPECT_FALSE(xcsFileUsable(dir.filePath(QStringLiteral("missing/folder/x.txt"))));
    EXPECT_FALSE(xcsFileUsable(QString()));

    // A program path is taken on its drive.
    QDir().mkpath(platform::hostPath(QStringLiteral("C:\\TRV")));
    // The Windows-style path is mapped through platform::hostPath, so the folder made just above
    // lets the probe succeed.
    EXPECT_TRUE(xcsFileUsable(QStringLiteral("C:\\TRV\\probe.txt")));
}

} // namespace
