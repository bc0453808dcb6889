/*
 * Tests the word ordering: CompareWordSort gives -1, 0 or 1; WordSortLess is the less-than of that
 * order; SortByWords sorts a list by it; WordSortInsertPosition finds where a new word fits in a
 * sorted list. Case, hyphens and apostrophes are ignored first, and only on a tie does code order
 * decide.
 */
#include "toolkit/wordsort.h"

#include <algorithm>
#include <gtest/gtest.h>

TEST(WordSort, IgnoresCaseHyphenAndApostrophe)
{
    struct Case { const char* a; const char* b; int order; };
    // Worked cases: "С-Петербург" compares as "СПетербург", and "о" sorts before "п" whatever the
    // case, so "Сомово" comes first. "o'neil" ties with "ONEIL" once the apostrophe is dropped;
    // then lowercase "o" has the higher code, giving 1. "Ё" sorts between "Е" and "Ж". "-" ties
    // with "" and then is longer, giving 1.
    const Case cases[] = {
        {"Сомово", "С-Петербург", -1},
        {"С-Петербург", "Ставрополь", -1},
        {"Каменское", "Каменск-Уральский", -1},
        {"Калач", "Калач-на-Дону", -1},
        {"ua3qqq", "UA3QQR", -1},
        {"UA3QQQ", "ua3qqq", -1},      // equal but for case: code order decides
        {"o'neil", "ONEIL", 1},        // equal once the apostrophe is ignored
        {"Белый Яр", "Белыйяр", -1},   // a blank is not ignored
        {"Елец", "Ёлкино", -1},
        {"Ёлкино", "Жиганск", -1},
        {"RA-01", "RA-01", 0},
        {"", "A", -1},
        {"-", "", 1},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(CompareWordSort(a, b), c.order) << c.a << " " << c.b;
        // Each pair is also checked reversed, so the order must be antisymmetric.
        EXPECT_EQ(CompareWordSort(b, a), -c.order) << c.b << " " << c.a;
    }
}

TEST(WordSort, InsertPositionKeepsTheListSorted)
{
    QStringList list = {QStringLiteral("Ставрополь"), QStringLiteral("С-Петербург"), QStringLiteral("Сомово"),
                        QStringLiteral("Абакан")};
    SortByWords(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("Абакан"), QStringLiteral("Сомово"), QStringLiteral("С-Петербург"),
                                 QStringLiteral("Ставрополь")}));
    // "Сочи" goes at index 2, after "Сомово" and before "С-Петербург", because "ч" sorts before
    // "п" once the hyphen is gone. "а" is a prefix of "Абакан", so it goes first.
    EXPECT_EQ(WordSortInsertPosition(list, QStringLiteral("Сочи")), 2);
    EXPECT_EQ(WordSortInsertPosition(list, QStringLiteral("а")), 0);
    EXPECT_EQ(WordSortInsertPosition(list, QStringLiteral("Яр")), 4);
}

TEST(WordSort, SortingGivesTheComparatorsOrderStably)
{
    // Pairs equal under the rules (case, hyphen, apostrophe) and a reversed start, so a sort that
    // keyed the items differently from the comparator, or lost stability, would show.
    const QStringList items = {
        QStringLiteral("Ёлкино"), QStringLiteral("o'neil"), QStringLiteral("ONEIL"), QStringLiteral("Калач-на-Дону"),
        QStringLiteral("UA3QQQ"), QStringLiteral("ua3qqq"), QStringLiteral("С-Петербург"), QStringLiteral("Сомово"),
        QStringLiteral("Елец"), QStringLiteral("Калач"), QStringLiteral("-"), QStringLiteral(""),
        QStringLiteral("Белый Яр"), QStringLiteral("Белыйяр"), QStringLiteral("RA-01"), QStringLiteral("RA01")};
    // Both the given order and its reverse are sorted, so ties show up if their relative order is
    // not kept.
    QStringList reversed(items.rbegin(), items.rend());
    for (QStringList list : {items, reversed}) {
        QStringList expected = list;
        // The expected result comes from std::stable_sort with the same less-than, which keeps
        // tied items in their input order.
        std::stable_sort(expected.begin(), expected.end(), WordSortLess);
        SortByWords(list);
        EXPECT_EQ(list, expected);
    }
}
