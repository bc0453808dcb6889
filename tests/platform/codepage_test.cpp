/*
 * Tests the Windows-1251 conversions fromCp1251, toCp1251, isCp1251 and cp1251Byte. Every byte
 * decodes to a character that encodes back to that byte, sample characters map to known bytes, and
 * anything unencodable becomes one "?" per code point.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Codepage, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // 256 bytes must give 256 distinct characters, since encoding them again returns every byte.
    const QString text = fromCp1251(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1251(text), all);
    for (int b = 0; b < 256; ++b) {
        EXPECT_TRUE(isCp1251(text.at(b))) << b;
        EXPECT_EQ(cp1251Byte(text.at(b)), b) << b;
    }
}

TEST(Codepage, KnownCharacters)
{
    struct Row { const char16_t* text; unsigned char byte; };
    const Row rows[] = {
        {u"№", 0xB9}, {u"Ё", 0xA8}, {u"ё", 0xB8}, {u"А", 0xC0}, {u"я", 0xFF}, {u"€", 0x88},
        {u"Ж", 0xC6}, {u"ж", 0xE6}, {u"Ў", 0xA1}, {u"ґ", 0xB4}, {u"\u00A0", 0xA0}, {u"«", 0xAB},
        {u"—", 0x97}, {u"™", 0x99}, {u"\u0098", 0x98}, {u"\r", 0x0D}, {u"Z", 0x5A},
    };
    for (const Row& row : rows) {
        const QString text = QString::fromUtf16(row.text);
        const QByteArray byte(1, char(row.byte));
        EXPECT_EQ(toCp1251(text), byte) << text.toStdString();
        EXPECT_EQ(fromCp1251(byte), text) << int(row.byte);
    }
    // Mixed Cyrillic, "№", ASCII and control characters encode in one pass.
    EXPECT_EQ(toCp1251(u"Позывной №1\r\n"), QByteArray("\xCF\xEE\xE7\xFB\xE2\xED\xEE\xE9 \xB9" "1\r\n"));
}

// One "?" per character the user sees: a character outside the BMP (a surrogate pair) is one
// question mark, not two.
TEST(Codepage, UnencodableBecomesOneQuestionMarkPerCodePoint)
{
    struct Row { QString text; QByteArray bytes; };
    const Row rows[] = {
        {QStringLiteral("中"), "?"},
        {QStringLiteral("😀"), "?"},
        {QStringLiteral("a😀b中я"), "a?b?\xFF"},
        {QStringLiteral("😀😀"), "??"},
        {QString(QChar(0xD83D)), "?"},                       // a lone high surrogate
        {QString(QChar(0xDE00)) + u'x', "?x"},               // a lone low surrogate
        {QString(QChar(0xD83D)) + QChar(0xD83D) + QChar(0xDE00), "??"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(toCp1251(row.text), row.bytes) << row.text.toStdString();
    EXPECT_FALSE(isCp1251(QChar(0x4E2D)));
    // cp1251Byte returns -1 for a character outside the code page.
    EXPECT_EQ(cp1251Byte(QChar(0x4E2D)), -1);
}
