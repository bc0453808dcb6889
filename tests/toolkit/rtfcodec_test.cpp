/*
 * Tests the rtf codec. writeParagraphs and readParagraphs carry a list of plain lines, and
 * readDocument and writeDocument carry a formatted QTextDocument. The tests compare exact written
 * bytes, require every written byte to be 7-bit, round-trip line lists and fixture files, and
 * expect non-RTF input to be refused. Damaged RTF must be read as far as it goes. Runs flattens a
 * document into one string per text fragment, so comparing formatting becomes comparing string
 * lists.
 */
#include "toolkit/rtfcodec.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

// gtest finds this overload for QString, so failure messages print strings as quoted UTF-8 text
// rather than raw bytes.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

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

// Uses EXPECT rather than ASSERT so it can still return a value; if the file will not open, the
// test fails and readAll yields empty bytes.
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

// Each list must survive writing and reading unchanged. No lines and one empty line must stay
// distinct. The lists also cover blank runs, trailing spaces, a character outside the BMP (a
// surrogate pair), text that looks like control words, numbers, and C0 and C1 control characters.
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
        // The uchar cast makes bytes of 0x80 and above compare as large values rather than as
        // negative chars.
        for (const char byte : doc)
            ASSERT_LT(uchar(byte), 0x80) << lines.join(QLatin1Char('|')).toStdString();
        const auto read = rtf::readParagraphs(doc);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, lines) << doc.toStdString();
    }
}

// The fixture's formatting is dropped: only the text of each paragraph is kept, including a tab, a
// no-break space and trailing blanks.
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

// Refused: no bytes, plain text, a group without the backslash, \rtf without an opening brace, and
// text before the group. Leading whitespace alone is allowed, as the next test shows.
TEST(RtfReader, RefusesWhatIsNotRichText)
{
    for (const QByteArray& bytes : {QByteArray(), QByteArray("plain text\r\n"), QByteArray("{rtf1}"),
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

namespace {

// One line per fragment of the document: paragraph, alignment, font, size, styles, colour, text.
QStringList Runs(const QTextDocument& document)
{
    QStringList runs;
    int paragraph = 0;
    // Paragraphs are numbered from 0 in block order, and each fragment line carries its block's
    // number.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++paragraph) {
        const Qt::Alignment a = block.blockFormat().alignment();
        // A block with no horizontal alignment bits, or only AlignLeft, reads as left.
        const QString alignment = a & Qt::AlignJustify ? QStringLiteral("justify")
                                  : a & Qt::AlignHCenter ? QStringLiteral("center")
                                  : a & Qt::AlignRight   ? QStringLiteral("right")
                                                         : QStringLiteral("left");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            QString styles;
            // Any weight heavier than Medium counts as bold, so both DemiBold and Bold give b.
            if (f.fontWeight() > QFont::Medium)
                styles += QLatin1Char('b');
            if (f.fontItalic())
                styles += QLatin1Char('i');
            if (f.fontUnderline())
                styles += QLatin1Char('u');
            if (f.fontStrikeOut())
                styles += QLatin1Char('s');
            if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
                styles += QLatin1Char('^');
            if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
                styles += QLatin1Char('_');
            // Colour is named only when the format itself holds a foreground brush; otherwise it
            // reads as auto, so an explicit black and the default colour differ.
            QString color = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name()
                                                                         : QStringLiteral("auto");
            // A background is appended as " on #rrggbb", and only when one is set.
            if (f.hasProperty(QTextFormat::BackgroundBrush))
                color += QStringLiteral(" on ") + f.background().color().name();
            // For example "1 left Liberation Sans 10 [i] auto «150 QSO»". An empty family prints
            // as nothing, which leaves two spaces as in "0 left  12".
            runs << QStringLiteral("%1 %2 %3 %4 [%5] %6 «%7»")
                        .arg(paragraph)
                        .arg(alignment, f.fontFamilies().toStringList().value(0))
                        .arg(f.fontPointSize())
                        .arg(styles, color, it.fragment().text());
        }
    }
    return runs;
}

// If readDocument refuses the input, the test fails but still flattens whatever the document
// holds.
QStringList RunsOf(const QByteArray& rtf)
{
    QTextDocument document;
    EXPECT_TRUE(rtf::readDocument(rtf, document)) << rtf.toStdString();
    return Runs(document);
}

} // namespace

// lowriter.rtf is what LibreOffice Writer makes of lowriter.html (soffice --headless --convert-to rtf);
// lowriterformats.rtf likewise of lowriterformats.html (with --infilter="HTML (StarWriter)").
TEST(RtfDocument, ReadsTheFormattingAWordProcessorWrites)
{
    // A new line appears wherever the character format changes within a paragraph. The title is 16
    // points in bold, and the body changes style in the middle of the text.
    const QStringList expected = {
        QStringLiteral("0 center Liberation Serif 16 [b] auto «Диплом R-150-C»"),
        QStringLiteral("1 left Liberation Sans 10 [] auto «Нужно »"),
        QStringLiteral("1 left Liberation Sans 10 [i] auto «150 QSO»"),
        QStringLiteral("1 left Liberation Sans 10 [] auto « с »"),
        QStringLiteral("1 left Liberation Sans 10 [u] auto «разными»"),
        QStringLiteral("1 left Liberation Sans 10 [] auto « станциями, »"),
        QStringLiteral("1 left Liberation Sans 10 [] #ff0000 «красным»"),
        QStringLiteral("1 left Liberation Sans 10 [] auto « и »"),
        QStringLiteral("1 left Liberation Sans 10 [bi] auto «bold italic»"),
        QStringLiteral("1 left Liberation Sans 10 [] auto «.»"),
        QStringLiteral("2 right Liberation Serif 12 [] #0000ff «Заявку — в CRC.»"),
        QStringLiteral("3 justify Liberation Sans 10 [] auto «Plain latin, {braces} and \\backslash.»"),
    };
    EXPECT_EQ(RunsOf(readFixture("lowriter.rtf")), expected);
}

TEST(RtfDocument, WordProcessorFilesKeepTheirFormattingWhenSavedAndReadBack)
{
    // For each fixture, the bytes written must be 7-bit, and reading them back must give the same
    // fragments as the document that was read.
    for (const char* name : {"lowriter.rtf", "lowriterformats.rtf", "riched20.rtf"}) {
        QTextDocument opened;
        ASSERT_TRUE(rtf::readDocument(readFixture(name), opened));
        const QByteArray saved = rtf::writeDocument(opened);
        for (const char byte : saved)
            ASSERT_LT(uchar(byte), 0x80) << name;
        EXPECT_EQ(RunsOf(saved), Runs(opened)) << name << "\n" << saved.toStdString();
    }
}

// The font table always starts with MS Sans Serif as f0, and other families follow in order of
// first use. The colour table opens with an empty automatic entry, so red is \cf1. Sizes are
// half-points: 12 points is \fs24, and the 8-point default is \fs16. After each run, the writer
// switches off only what the next run no longer has, as in \b0\cf0\f0\fs16. Because the second
// paragraph was \qr, the third, with default alignment, still gets an explicit \ql.
TEST(RtfDocument, WritesFormattingAsControlWordsAndTablesOfFontsAndColours)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    QTextCharFormat title;
    title.setFontWeight(QFont::Bold);
    title.setForeground(QColor(255, 0, 0));
    title.setFontFamilies({QStringLiteral("Arial")});
    title.setFontPointSize(12);
    cursor.insertText(QStringLiteral("Диплом"), title);
    cursor.insertText(QStringLiteral(" R-150"), QTextCharFormat());
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    QTextCharFormat marked;
    marked.setFontItalic(true);
    marked.setFontUnderline(true);
    cursor.insertBlock(right);
    cursor.insertText(QStringLiteral("x"), marked);
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(QStringLiteral("y"), QTextCharFormat());

    EXPECT_EQ(rtf::writeDocument(document),
              "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049"
              "{\\fonttbl{\\f0\\fnil\\fcharset204 MS Sans Serif;}{\\f1\\fnil\\fcharset204 Arial;}}\r\n"
              "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
              "\\viewkind4\\uc1\\pard\\f0\\fs16 \\qc \\b\\cf1\\f1\\fs24 \\'c4\\'e8\\'ef\\'eb\\'ee\\'ec"
              "\\b0\\cf0\\f0\\fs16  R-150\\par\r\n"
              "\\qr \\i\\ul x\\par\r\n"
              "\\ql \\i0\\ulnone y\\par\r\n"
              "}");
}

// Strikethrough and sub- and superscript are on/off words. A background becomes \highlight with a
// colour-table index, and a transparent one writes nothing and reads back as no background. Text
// read from a written document takes the 8-point MS Sans Serif default.
TEST(RtfDocument, WritesStrikethroughHighlightAndRaisedTextAsControlWords)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat struck;
    struck.setFontStrikeOut(true);
    cursor.insertText(QStringLiteral("a"), struck);
    QTextCharFormat marked;
    marked.setBackground(QColor(255, 255, 0));
    cursor.insertText(QStringLiteral("b"), marked);
    QTextCharFormat raised;
    raised.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    cursor.insertText(QStringLiteral("c"), raised);
    QTextCharFormat lowered = marked;
    lowered.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    cursor.insertText(QStringLiteral("d"), lowered);
    QTextCharFormat clear;   // pasted text may bring a transparent background: no highlight
    clear.setBackground(Qt::transparent);
    cursor.insertText(QStringLiteral("e"), clear);

    const QByteArray written = rtf::writeDocument(document);
    EXPECT_EQ(written,
              "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049"
              "{\\fonttbl{\\f0\\fnil\\fcharset204 MS Sans Serif;}}\r\n"
              "{\\colortbl ;\\red255\\green255\\blue0;}\r\n"
              "\\viewkind4\\uc1\\pard\\f0\\fs16 \\strike a\\strike0\\highlight1 b\\highlight0\\super c"
              "\\highlight1\\sub d\\highlight0\\nosupersub e\\par\r\n"
              "}");
    EXPECT_EQ(RunsOf(written), (QStringList{"0 left MS Sans Serif 8 [s] auto «a»", "0 left MS Sans Serif 8 [] auto on #ffff00 «b»",
                                            "0 left MS Sans Serif 8 [^] auto «c»",
                                            "0 left MS Sans Serif 8 [_] auto on #ffff00 «d»",
                                            "0 left MS Sans Serif 8 [] auto «e»"}));
}

// A document holding plain text must write exactly what writeParagraphs writes for its lines. The
// empty document, which holds one empty block, therefore writes like no lines at all.
TEST(RtfDocument, PlainTextIsWrittenInTheLayoutOfItsLines)
{
    const QList<QStringList> cases = {
        {},
        {QString(), QString(), QString()},
        linesWithLeadingBlanks(),
        {QStringLiteral(" Без поправки GMT"), QStringLiteral("{a}\\b"), QStringLiteral("D:\\")},
        {QStringLiteral("中 a😀"), QStringLiteral("\tlead tab"), QStringLiteral("last  ")},
    };
    for (const QStringList& lines : cases) {
        QTextDocument document;
        document.setPlainText(lines.join(QLatin1Char('\n')));
        EXPECT_EQ(rtf::writeDocument(document), rtf::writeParagraphs(lines)) << lines.join(QLatin1Char('|')).toStdString();
    }
}

TEST(RtfDocument, ReadsFormattingAsFarAsItMakesSense)
{
    struct Case {
        QByteArray input;
        QStringList expected;
    };
    // Where no size is given the reader uses 12 points, and a missing or unnamed font leaves the
    // family empty, hence the double space in "0 left  12".
    const Case cases[] = {
        // Fonts listed without groups, the default font after \plain.
        {"{\\rtf1{\\fonttbl\\f0 Arial;\\f1 Times New Roman;}\\f1\\fs20 a\\plain b}",
         {"0 left Times New Roman 10 [] auto «a»", "0 left Arial 12 [] auto «b»"}},
        // A Cyrillic font name; an unknown font or a font table entry without a name has no family.
        {"{\\rtf1\\deff1{\\fonttbl{\\f0\\fcharset204 \\'c0\\'f0\\'e8\\'e0\\'eb;}{\\f1 B;}{\\f2}}x\\f0 y\\f9 z\\f2 w}",
         {"0 left B 12 [] auto «x»", QStringLiteral("0 left Ариал 12 [] auto «y»"), "0 left  12 [] auto «zw»"}},
        // Colour indices past the table and the automatic colour show as automatic.
        {"{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green999\\blue0;}\\cf1 a\\cf2 b\\cf7 c\\cf0 d}",
         {"0 left  12 [] #ff0000 «a»", "0 left  12 [] #00ff00 «b»", "0 left  12 [] auto «cd»"}},
        // Underline colour is no underline; other underline styles are.
        {"{\\rtf1\\ul a\\ulc0 b\\ulnone c\\uldb d\\ul0 e}",
         {"0 left  12 [u] auto «ab»", "0 left  12 [] auto «c»", "0 left  12 [u] auto «d»",
          "0 left  12 [] auto «e»"}},
        // Groups keep their formatting to themselves.
        {"{\\rtf1\\b a{\\i b}c\\b0 d}",
         {"0 left  12 [b] auto «a»", "0 left  12 [bi] auto «b»", "0 left  12 [b] auto «c»",
          "0 left  12 [] auto «d»"}},
        // Sizes stay between 1 and 1638 points; none or a negative one is the default.
        {"{\\rtf1\\fs0 a\\fs99999999999 b\\fs-4 c\\fs1 d}",
         {"0 left  12 [] auto «a»", "0 left  1638 [] auto «b»", "0 left  12 [] auto «c»",
          "0 left  1 [] auto «d»"}},
        // Strikethrough, double or single, and its end.
        {"{\\rtf1\\strike a\\strike0 b\\striked1 c\\striked0 d}",
         {"0 left  12 [s] auto «a»", "0 left  12 [] auto «b»", "0 left  12 [s] auto «c»", "0 left  12 [] auto «d»"}},
        // A background by any of its words; the automatic colour and index 0 are none.
        {"{\\rtf1{\\colortbl;\\red255\\green255\\blue0;\\red0\\green255\\blue0;}"
         "\\highlight1 a\\cb2 b\\chcbpat1 c\\highlight0 d\\cb9 e}",
         {"0 left  12 [] auto on #ffff00 «a»", "0 left  12 [] auto on #00ff00 «b»", "0 left  12 [] auto on #ffff00 «c»",
          "0 left  12 [] auto «de»"}},
        // Raised and lowered text, by name or by a shift in half-points; \\plain ends them all.
        {"{\\rtf1\\super a\\nosupersub b\\sub c\\up6 d\\up0 e\\dn f\\dn0 g\\sub\\strike h\\plain i}",
         {"0 left  12 [^] auto «a»", "0 left  12 [] auto «b»", "0 left  12 [_] auto «c»", "0 left  12 [^] auto «d»",
          "0 left  12 [] auto «e»", "0 left  12 [_] auto «f»", "0 left  12 [] auto «g»", "0 left  12 [s_] auto «h»",
          "0 left  12 [] auto «i»"}},
        // A paragraph takes the alignment in force at its mark.
        {"{\\rtf1\\qc a\\par b\\pard\\par\\qr c\\qj}",
         {"0 center  12 [] auto «a»", "1 left  12 [] auto «b»", "2 justify  12 [] auto «c»"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunsOf(c.input), c.expected) << c.input.toStdString();
}

// Refused input leaves the document untouched. Accepted input, even an unfinished header with no
// text, replaces the document's content, here with nothing.
TEST(RtfDocument, WhatIsNotRichTextLeavesTheDocumentAsItWas)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("kept"));
    EXPECT_FALSE(rtf::readDocument("plain text", document));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("kept"));
    EXPECT_TRUE(rtf::readDocument("{\\rtf1 ", document));
    EXPECT_TRUE(document.isEmpty());
}
