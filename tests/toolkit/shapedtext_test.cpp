/*
 * Tests that text shaped once by ShapeText and drawn from the kept shape by DrawShapedText matches
 * QPainter::drawText pixel for pixel, across fonts, scripts and a scaled, rotated painter.
 * ShapeText returns nothing for line breaks, control characters, and underlined or struck-out
 * fonts, leaving those to drawText. The last test checks that TCanvas::TextRect draws no pixel
 * outside its rectangle.
 */
#include "toolkit/shapedtext.h"
#include "toolkit/tcanvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Draws one line in dark red on a white 360 by 40 image at baseline (3, 27), through a shape or
// through drawText. If ShapeText declines, it returns a null image, which callers assert against.
QImage Drawn(const QString& text, const QFont& font, bool shaped, const QTransform& transform = {})
{
    QImage image(360, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setTransform(transform);
    p.setPen(QColor(128, 0, 0));
    const QPoint baseline(3, 27);
    if (shaped) {
        const auto s = ShapeText(text, font, &image, p.layoutDirection());
        if (!s)
            return {};
        DrawShapedText(p, baseline, *s);
    } else {
        p.setFont(font);
        p.drawText(baseline, text);
    }
    return image;
}

} // namespace

// Cells are drawn from kept shapes; what reaches the screen must be exactly what drawText draws,
// for every script and face a page may hold.
TEST(ShapedText, DrawsPixelForPixelWhatDrawTextDraws)
{
    QFont plain(QStringLiteral("MS Sans Serif"), 8);
    QFont bold = plain;
    bold.setBold(true);
    QFont big(QStringLiteral("Arial"), 11);
    QFont spaced(QStringLiteral("Courier New"), 10);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QFont italic(QStringLiteral("Times New Roman"), 12);
    italic.setItalic(true);
    const QString texts[] = {
        QStringLiteral("UA9XYZ"), QStringLiteral("14.05.2024 12:34"), QStringLiteral("Аппаратный журнал TRV..."),
        QStringLiteral("Иванов Иван  (RA3 / UA9)"), QStringLiteral("fi fl ffi AV To"), QStringLiteral("ĀčĘ ÆØÅ ß"),
        QStringLiteral("שלום 123 abc"), QStringLiteral("\u2603\u20AC\u2116 ✓"), QStringLiteral(" "),
    };
    // 5 fonts by 9 texts gives 45 comparisons. They cover ligatures and kerning pairs, accented
    // Latin, Hebrew mixed with digits, symbols, and a lone space.
    for (const QFont& font : {plain, bold, big, spaced, italic})
        for (const QString& text : texts) {
            SCOPED_TRACE(qPrintable(font.toString() + QStringLiteral(" | ") + text));
            const QImage viaCache = Drawn(text, font, true);
            ASSERT_FALSE(viaCache.isNull());
            EXPECT_EQ(viaCache, Drawn(text, font, false));
            EXPECT_EQ(Drawn(text, font, true), viaCache);   // and the same again from the cache
        }
    // A scaled and turned painter, as a preview may be.
    const QTransform turned = QTransform().translate(0, -20).scale(1.5, 1.5).rotate(3);
    const QImage turnedText = Drawn(texts[2], plain, true, turned);
    // Guards the next check: a blank white image must not count as a match, so the turned text
    // must differ from an empty drawing.
    EXPECT_NE(turnedText, Drawn(QString(), plain, false));
    EXPECT_EQ(turnedText, Drawn(texts[2], plain, false, turned));
}

TEST(ShapedText, LeavesLineBreaksControlsAndLinedFontsToDrawText)
{
    QImage image(10, 10, QImage::Format_RGB32);
    const QFont font;
    // Line feed, tab, U+2028 line separator, a C0 control and U+0085 next line are all refused. An
    // ordinary space is accepted.
    for (const QString& text : {QStringLiteral("a\nb"), QStringLiteral("a\tb"), QStringLiteral("a\u2028b"),
                                QStringLiteral("a\x01"), QStringLiteral("a\u0085")})
        EXPECT_FALSE(ShapeText(text, font, &image, Qt::LeftToRight)) << qPrintable(text);
    EXPECT_TRUE(ShapeText(QStringLiteral("a b"), font, &image, Qt::LeftToRight));
    QFont underlined = font, struck = font;
    underlined.setUnderline(true);
    struck.setStrikeOut(true);
    // Underlined and struck-out fonts are refused even for plain text, leaving those lines to
    // drawText.
    EXPECT_FALSE(ShapeText(QStringLiteral("a b"), underlined, &image, Qt::LeftToRight));
    EXPECT_FALSE(ShapeText(QStringLiteral("a b"), struck, &image, Qt::LeftToRight));
}

// A cell narrower than its text shows only what fits, shaped or not.
TEST(ShapedText, CanvasClipsACellsTextToItsRectangle)
{
    // Ten W's at (2, 2) in a 20-pixel-wide cell on a 60-pixel bitmap overflow the cell. Every
    // non-white pixel must lie in x < 20, and at least one must be there.
    TBitmap bitmap(60, 20);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Brush()->SetColor(clWhite);
    canvas->Font()->SetColor(clBlack);
    canvas->TextRect(Rect(0, 0, 20, 20), 2, 2, QStringLiteral("WWWWWWWWWW"));
    int darkOutside = 0, darkInside = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            (x < 20 ? darkInside : darkOutside) += canvas->Pixels(x, y) != clWhite;
    EXPECT_GT(darkInside, 0);
    EXPECT_EQ(darkOutside, 0);
}
