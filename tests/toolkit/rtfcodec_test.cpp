#include "toolkit/rtfcodec.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QStringList linesWithLeadingBlanks()
{
    QStringList lines;
    for (int i = 0; i < 83; ++i)
        lines << (i % 3 == 0 ? QString() : QString(38 + i % 18, QLatin1Char(' ')));
    lines[20] = QStringLiteral(" Без поправки GMT");
    lines[39] = QStringLiteral("D:\\");
    return lines;
}

QByteArray readFixture(const char* name)
{
    QFile file(QStringLiteral(TRV_FIXTURES "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(RtfWriter, WritesHeaderEscapesAndOneParagraphPerLine)
{
    const QByteArray expected =
        "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049"
        "{\\fonttbl{\\f0\\fnil\\fcharset204 MS Sans Serif;}}\r\n"
        "\\viewkind4\\uc1\\pard\\f0\\fs16   a\\{b\\}\\\\\\par\r\n"
        "\\'c1\\'e5\\'e7\\par\r\n"
        "\\par\r\n"
        "\\u20013?\\u-257?\\tab  x\\par\r\n"
        "}";
    EXPECT_EQ(rtf::writeParagraphs({QStringLiteral("  a{b}\\"), QStringLiteral("Без"), QString(),
                                    QStringLiteral("中\uFEFF\t x")}),
              expected);
}

TEST(RtfCodec, RoundTripsLineLists)
{
    const QList<QStringList> cases = {
        {},
        {QString()},
        {QString(), QString(), QString()},
        linesWithLeadingBlanks(),
        {QStringLiteral(" Без поправки GMT"), QStringLiteral("{a}\\b"), QStringLiteral("D:\\")},
        {QStringLiteral("trailing  "), QStringLiteral(" "), QStringLiteral("  two  blanks  ")},
        {QStringLiteral("中"), QStringLiteral("a中b"), QStringLiteral("😀 outside the BMP")},
        {QStringLiteral("\tlead tab"), QStringLiteral("tab\t"), QStringLiteral("\\par not a mark")},
        {QStringLiteral("ЁёЄєЇїІі№€«»—–"), QStringLiteral("\\'c1 literal"), QStringLiteral("\\u1041?")},
        {QStringLiteral("1"), QStringLiteral("-12"), QStringLiteral("yes"), QStringLiteral("0")},
        {QString(QChar(0x0098)) + QStringLiteral("ctl\x01\x1f\x7f")},
    };
    for (const QStringList& lines : cases) {
        const QByteArray doc = rtf::writeParagraphs(lines);
        for (const char byte : doc)
            ASSERT_LT(uchar(byte), 0x80) << lines.join(QLatin1Char('|')).toStdString();
        const auto read = rtf::readParagraphs(doc);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, lines) << doc.toStdString();
    }
}

TEST(RtfReader, ReadsARichEditDocument)
{
    const auto lines = rtf::readParagraphs(readFixture("riched20.rtf"));
    ASSERT_TRUE(lines.has_value());
    const QStringList expected = {
        QStringLiteral("   yes"),
        QStringLiteral(" Без поправки GMT"),
        QStringLiteral("D:\\Радио"),
        QString(),
        QStringLiteral("{a}\\b\t166"),
        QStringLiteral("red and italic text"),
        QStringLiteral("Hello 中Б\u00A0«»"),
        QStringLiteral("last  "),
    };
    EXPECT_EQ(*lines, expected);
}

TEST(RtfReader, RefusesWhatIsNotRichText)
{
    for (const QByteArray bytes : {QByteArray(), QByteArray("plain text\r\n"), QByteArray("{rtf1}"),
                                   QByteArray("\\rtf1 x"), QByteArray("x{\\rtf1 y}")})
        EXPECT_FALSE(rtf::readParagraphs(bytes).has_value()) << bytes.toStdString();
}

TEST(RtfReader, ReadsDamagedDocumentsAsFarAsTheyGo)
{
    struct Case {
        QByteArray input;
        QStringList expected;
    };
    const Case cases[] = {
        {"{\\rtf", {}},
        {" \r\n\t{\\rtf1 x}", {"x"}},
        {"{\\rtf1 abc", {"abc"}},
        {"{\\rtf1 abc\\par de", {"abc", "de"}},
        {"{\\rtf1 abc\\par\r\n", {"abc"}},
        {"{\\rtf1 a}}}b\\par c}", {"a"}},
        {"{\\rtf1 {{{a\\par b", {"a", "b"}},
        {"{\\rtf1 {\\fonttbl{\\f0 Arial;}x\\par", {}},
        {"{\\rtf1 {\\*\\generator x", {}},
        {"{\\rtf1 a\\", {"a"}},
        {"{\\rtf1 a\\u", {"a"}},
        {"{\\rtf1 a\\u b}", {"ab"}},
        {"{\\rtf1 a\\u-? b}", {"a-? b"}},
        {"{\\rtf1 a\\'", {"a"}},
        {"{\\rtf1 a\\'4", {"a4"}},
        {"{\\rtf1 a\\'zz}", {"azz"}},
        {"{\\rtf1 \\u99999999999999999999? x}", {" x"}},
        {"{\\rtf1 \\u-3?}", {QString(QChar(0xFFFD))}},
        {"{\\rtf1\\uc2 \\u1041\\'c1\\'c1b}", {"Бb"}},
        {"{\\rtf1\\uc5 \\u1041?b}c}", {"Б"}},
        {"{\\rtf1\\uc0 \\u1041?}", {"Б?"}},
        {"{\\rtf1 \\u1041\\par x}", {"Б", "x"}},
        {"{\\rtf1 a\\bin999999 abc}", {"a"}},
        {"{\\rtf1 a\\bin3 {}}b}", {"ab"}},
        {"{\\rtf1 a\\line b\\\r\nc}", {"a", "b", "c"}},
        {"{\\rtf1 \\~\\-\\_\\|x}", {QStringLiteral("\u00A0\u00AD\u2011x")}},
        {"{\\rtf1 \\fs999999999999999999999 x}", {"x"}},
        {QByteArray("{\\rtf1 a\0b}", 11), {"ab"}},
        {"{\\rtf1 \xc1\xe5\xe7}", {QStringLiteral("Без")}},
        {"{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "\\par y}z",
         {"x", "y"}},
    };
    for (const Case& c : cases) {
        const auto lines = rtf::readParagraphs(c.input);
        ASSERT_TRUE(lines.has_value()) << c.input.toStdString();
        EXPECT_EQ(*lines, c.expected) << c.input.toStdString();
    }
}

} // namespace
