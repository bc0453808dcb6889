#include "toolkit/wordsort.h"

#include <gtest/gtest.h>

TEST(WordSort, IgnoresCaseHyphenAndApostrophe)
{
    struct Case { const char* a; const char* b; int order; };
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
    EXPECT_EQ(WordSortInsertPosition(list, QStringLiteral("Сочи")), 2);
    EXPECT_EQ(WordSortInsertPosition(list, QStringLiteral("а")), 0);
    EXPECT_EQ(WordSortInsertPosition(list, QStringLiteral("Яр")), 4);
}
