/*
 * Renders short markup through TstHtml on a 400 × 200 bitmap whose canvas font is 10-point black
 * DejaVu Sans. The size Render reports is checked against widths and line heights measured with
 * the same font. InkOf finds the box of drawn pixels, so tests can also check where text landed,
 * its colour, and the font left on the canvas afterwards.
 */
#include "components/sthtml.h"

#include <gtest/gtest.h>

namespace {

// The columns and rows where something was drawn in `colour` (any colour when invalid).
struct Ink {
    // -1 marks a side where nothing was found.
    int left = -1, top = -1, right = -1, bottom = -1;
};

Ink InkOf(TBitmap& b, const QRect& area, std::optional<QRgb> colour = std::nullopt)
{
    Ink ink;
    const QImage img = b.Image();
    // QRect's right() and bottom() are inclusive, so the loops run up to them.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = img.pixel(x, y) & 0xFFFFFF;
            // With no colour given, anything that is not white counts as ink.
            if (colour ? p == *colour : p != 0xFFFFFF) {
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = ink.top < 0 ? y : std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    return ink;
}

struct Rendered {
    TRect size;
    std::unique_ptr<TBitmap> bitmap;
};

Rendered Render(const QString& text)
{
    Rendered r{{}, std::make_unique<TBitmap>(400, 200)};
    TCanvas* c = r.bitmap->Canvas();
    c->Font()->SetName(QStringLiteral("DejaVu Sans"));
    c->Font()->SetSize(10);
    c->Font()->SetColor(clBlack);
    TstHtml html;
    // Rect(0, 0, 100, 50) is passed as the area, yet long text still runs past its 100 pixels on
    // one line, as LongTextStaysOnOneLine checks.
    html.Init(r.bitmap.get(), text, Rect(0, 0, 100, 50));
    html.Render(r.size);
    return r;
}

int Width(const QString& text, unsigned style = 0, int size = 10)
{
    TBitmap b(1, 1);
    b.Canvas()->Font()->SetName(QStringLiteral("DejaVu Sans"));
    b.Canvas()->Font()->SetSize(size);
    b.Canvas()->Font()->SetStyle(style);
    return b.Canvas()->TextWidth(text);
}

int LineHeight(int size = 10)
{
    TBitmap b(1, 1);
    b.Canvas()->Font()->SetName(QStringLiteral("DejaVu Sans"));
    b.Canvas()->Font()->SetSize(size);
    return b.Canvas()->TextHeight(QStringLiteral("X"));
}

} // namespace

TEST(TstHtml, DoubledAngleBracketShowsOne)
{
    const Rendered r = Render(QStringLiteral("a<<b"));
    // '<<' draws a single '<', so the width is that of "a<b".
    EXPECT_EQ(r.size.Right, Width(QStringLiteral("a<b")));
    EXPECT_EQ(r.size.Bottom, LineHeight());
}

TEST(TstHtml, BoldWordsAndLineBreakLandWhereTheTagsSay)
{
    Rendered r = Render(QStringLiteral("<B>one</B> two<BR>three"));
    const int first = Width(QStringLiteral("one"), fsBold) + Width(QStringLiteral(" two"));
    EXPECT_EQ(r.size.Right, first);
    // A <BR> adds 2 pixels between the two lines.
    EXPECT_EQ(r.size.Bottom, LineHeight() + 2 + LineHeight());
    // The third word starts at the left edge, one line height plus 2 lower.
    const Ink third = InkOf(*r.bitmap, QRect(0, LineHeight() + 2, 200, LineHeight()));
    EXPECT_GE(third.left, 0);
    EXPECT_LE(third.left, 2);
    const Ink firstLine = InkOf(*r.bitmap, QRect(0, 0, 300, LineHeight()));
    EXPECT_GT(firstLine.right, Width(QStringLiteral("one"), fsBold));   // "two" is on the first line
    EXPECT_LT(firstLine.right, first);
}

TEST(TstHtml, FontTagChangesAndRestoresTheFont)
{
    Rendered r = Render(QStringLiteral("<FONT SIZE=\"+2\" COLOR=\"RED\">big</FONT>x"));
    EXPECT_EQ(r.size.Right, Width(QStringLiteral("big"), 0, 12) + Width(QStringLiteral("x")));
    EXPECT_EQ(r.size.Bottom, LineHeight(12));
    // SIZE="+2" is relative to the 10-point font, giving 12. After </FONT> the canvas is back to
    // 10 points and black.
    EXPECT_GE(InkOf(*r.bitmap, QRect(0, 0, 100, 30), qRgb(255, 0, 0) & 0xFFFFFF).left, 0);
    TFont* font = r.bitmap->Canvas()->Font();
    EXPECT_EQ(font->Size(), 10);
    EXPECT_EQ(font->Color(), clBlack);
}

TEST(TstHtml, UnclosedTagEndsTheDrawingWithoutSizes)
{
    Rendered r = Render(QStringLiteral("ab<c"));
    // A tag without its '>' stops rendering: the text before it is drawn, but the reported height
    // stays 0.
    EXPECT_EQ(r.size.Bottom, 0);
    EXPECT_GE(InkOf(*r.bitmap, QRect(0, 0, 100, 30)).left, 0);   // "ab" was drawn
}

TEST(TstHtml, BadSizeOrColourLeavesTheFontAsItWas)
{
    // Unreadable SIZE and COLOR values are ignored.
    Rendered r = Render(QStringLiteral("<FONT SIZE=big COLOR=zz>x"));
    EXPECT_EQ(r.bitmap->Canvas()->Font()->Size(), 10);
    EXPECT_EQ(r.bitmap->Canvas()->Font()->Color(), clBlack);
    EXPECT_EQ(r.size.Right, Width(QStringLiteral("x")));
}

TEST(TstHtml, ColoursReadAsRedGreenBlue)
{
    // Colours read as #RRGGBB, bare hex or a name, and bad hex gives nullopt.
    EXPECT_EQ(MarkupColor(QStringLiteral("#FF0000")), RGB(255, 0, 0));
    EXPECT_EQ(MarkupColor(QStringLiteral("0000ff")), RGB(0, 0, 255));
    EXPECT_EQ(MarkupColor(QStringLiteral("teal")), RGB(0, 128, 128));
    EXPECT_EQ(MarkupColor(QStringLiteral("#GG0000")), std::nullopt);
}

TEST(TstHtml, LongTextStaysOnOneLine)
{
    const QString text = QStringLiteral("a rather long line without any tags in it at all");
    const Rendered r = Render(text);
    EXPECT_EQ(r.size.Right, Width(text));
    EXPECT_GT(r.size.Right, 100);
    EXPECT_EQ(r.size.Bottom, LineHeight());
}

TEST(TstHtml, FontSizesStayWithinTheLimits)
{
    struct Row { const char* size; int points; };
    // Signed values are relative to 10 points and plain ones are absolute. Results are clamped to
    // kMinMarkupFontSize..kMaxMarkupFontSize, even for numbers beyond int. '0' is clamped up, but
    // '+0' means no change. Text that is not a whole number leaves 10.
    const Row rows[] = {
        {"12", 12}, {"+2", 12}, {"-3", 7},
        {"+2147483647", kMaxMarkupFontSize}, {"99999999999999999999999", kMaxMarkupFontSize},
        {"100", kMaxMarkupFontSize},
        {"-2147483648", kMinMarkupFontSize}, {"-20", kMinMarkupFontSize},
        {"0", kMinMarkupFontSize}, {"+0", 10},
        {"big", 10}, {"+", 10}, {"1.5", 10},
    };
    for (const Row& row : rows) {
        const QString text = QStringLiteral("<FONT SIZE=%1>x").arg(QLatin1String(row.size));
        const Rendered r = Render(text);
        EXPECT_EQ(r.bitmap->Canvas()->Font()->Size(), row.points) << row.size;
        EXPECT_EQ(r.size.Bottom, LineHeight(row.points)) << row.size;
    }
}

TEST(TstHtml, LongTagIsReadWhole)
{
    // 40 KB of attributes; the last of each kind counts.
    QString tag = QStringLiteral("<FONT");
    // Repeats the attribute group until the tag passes 40 × 1024 characters.
    while (tag.size() < 40 * 1024)
        tag += QStringLiteral(" a COLOR=BLUE SIZE=-1 FACE=\"DejaVu Sans\"");
    tag += QStringLiteral(" COLOR=RED SIZE=14>");
    const Rendered r = Render(QStringLiteral("a") + tag + QStringLiteral("b</FONT>c"));
    EXPECT_EQ(r.size.Right, Width(QStringLiteral("a")) + Width(QStringLiteral("b"), 0, 14) + Width(QStringLiteral("c")));
    EXPECT_EQ(r.size.Bottom, LineHeight(14));
    // The red ink starts no earlier than the end of "a", so only "b" took the final COLOR=RED.
    EXPECT_GE(InkOf(*r.bitmap, QRect(0, 0, 100, 30), qRgb(255, 0, 0) & 0xFFFFFF).left, Width(QStringLiteral("a")));
    EXPECT_EQ(r.bitmap->Canvas()->Font()->Size(), 10);
}
