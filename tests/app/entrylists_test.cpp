/*
 * Checks the built-in pick lists the entry fields offer. The RDA code list is checked by its size,
 * its two ends, that no code repeats, and the edges of single ranges. The band, mode, report,
 * first-name and town lists are checked by their lengths and their first and last items.
 */
#include "app/entrylists.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(EntryLists, RdaCodesCoverEveryRangeOnce)
{
    const QStringList codes = RdaCodes();
    EXPECT_EQ(codes.size(), 2718);
    EXPECT_EQ(codes.first(), QStringLiteral("AB-01"));
    EXPECT_EQ(codes.last(), QStringLiteral("YR-28"));
    // A set drops duplicates, so a set as large as the list proves each code appears once.
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
    EXPECT_TRUE(codes.contains(QStringLiteral("AO-07")));
    // AO-07 is present and AO-08 is not, which pins where the AO range ends.
    EXPECT_FALSE(codes.contains(QStringLiteral("AO-08")));
    EXPECT_TRUE(codes.contains(QStringLiteral("MO-95")));
    EXPECT_FALSE(codes.contains(QStringLiteral("CK-01")));   // its range starts at 02
    EXPECT_FALSE(codes.contains(QStringLiteral("RA-04")));
}

TEST(EntryLists, BuiltInListsHaveTheirLengthsAndEnds)
{
    struct Case { QStringList list; int size; const char* first; const char* last; };
    const Case cases[] = {
        {BandItems(), 15, "1.8", "2400.0"},
        {ModeItems(), 13, "SSB", "PKT"},
        {ReportItems(), 23, "5.9", "4.1"},
        {FirstNameItems(), 306, "Александр", "Ярослава"},
        {TownItems(), 237, "Абакан", "Ярославль"},
    };
    for (const Case& c : cases) {
        // The lists have no name of their own, so their expected first item is streamed to tell a
        // failing case apart.
        EXPECT_EQ(c.list.size(), c.size) << c.first;
        EXPECT_EQ(c.list.first(), QString::fromUtf8(c.first));
        EXPECT_EQ(c.list.last(), QString::fromUtf8(c.last));
    }
    // The third report item carries a suffix after the number, so report items are texts, not bare
    // numbers.
    EXPECT_EQ(ReportItems()[2], QStringLiteral("5.9+10db"));
}
