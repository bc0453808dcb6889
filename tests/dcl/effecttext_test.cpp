/*
 * Checks the effect-text helpers by their results: where AlignRectIn places one rectangle in
 * another, also when sizes overflow int; which offset-and-colour passes PlanEffectText picks for
 * each 3D style and for disabled text; what DrawEffectText paints, judged by counting red pixels
 * over the whole bitmap; and how CalcCaptionRect and DrawGlyphAndText size captions, glyphs and
 * arrows. Expected text sizes come from QFontMetrics of the same font, so they follow the
 * platform's fonts rather than fixed numbers.
 */
#include "dcl/effecttext.h"

#include <QFontMetrics>
#include <limits>
#include <gtest/gtest.h>

TEST(EffectText, AlignRectIn)
{
    // The inner rectangle is 4 by 2 and the outer 11 by 11, leaving 7 spare across and 9 down:
    // centring gives left 10 + 7 / 2 = 13 and top 20 + 9 / 2 = 24, right alignment gives 21 - 4 =
    // 17, and bottom alignment gives 31 - 2 = 29.
    const TRect inner = Rect(0, 0, 4, 2), outer = Rect(10, 20, 21, 31);
    const struct { TDclAlignment alignment; TRect placed; } cases[] = {
        {agTopLeft, Rect(10, 20, 14, 22)}, {agTopCenter, Rect(13, 20, 17, 22)},
        {agTopRight, Rect(17, 20, 21, 22)}, {agCenter, Rect(13, 24, 17, 26)},
        {agBottomLeft, Rect(10, 29, 14, 31)}, {agBottomRight, Rect(17, 29, 21, 31)},
    };
    for (const auto& c : cases) {
        TRect r;
        AlignRectIn(c.alignment, inner, outer, r);
        EXPECT_EQ(r, c.placed) << int(c.alignment);
    }
    // Sizes and sums that do not fit in int give the nearest rectangle that does.
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // In the first case the outer width is 2^32 - 1 and the inner 2^31 - 1, leaving 2^31 spare;
    // half of it puts the left at lo + q = -q and the right at -q + hi = q - 1, so the centred
    // rectangle keeps the inner's full width.
    constexpr int q = 1 << 30;   // a quarter of the range
    const struct { TDclAlignment alignment; TRect inner, outer, placed; } huge[] = {
        {agCenter, Rect(0, 0, hi, hi), Rect(lo, lo, hi, hi), Rect(-q, -q, q - 1, q - 1)},
        {agBottomRight, Rect(0, 0, hi, hi), Rect(lo, lo, hi, hi), Rect(0, 0, hi, hi)},
        {agTopLeft, Rect(lo, lo, hi, hi), Rect(lo, lo, hi, hi), Rect(lo, lo, hi, hi)},
        {agTopRight, Rect(lo, 0, hi, 1), Rect(0, 0, 10, 10), Rect(lo, 0, 10, 1)},
        {agCenter, Rect(lo, 0, hi, 1), Rect(0, 0, 10, 10), Rect(-2147483642, 4, hi, 5)},
        {agBottomLeft, Rect(0, hi, 1, lo), Rect(hi, lo, lo, hi), Rect(hi, hi, hi, hi)},
    };
    for (const auto& c : huge) {
        TRect r;
        AlignRectIn(c.alignment, c.inner, c.outer, r);
        EXPECT_EQ(r, c.placed) << int(c.alignment);
    }
    EXPECT_EQ(AlignmentTextFormat(agBottomRight), 0xAu);
    EXPECT_EQ(AlignmentTextFormat(agCenterLeft), 0x4u);
}

TEST(EffectText, PassesByStyle)
{
    TDcl3DCaption caption;
    caption.SetLightDepth(1);
    caption.SetShadowDepth(2);
    caption.SetLightColor(clWhite);
    caption.SetShadowColor(clGray);
    const TColor font = clNavy, brush = clYellow;
    using P = std::vector<TDclTextPass>;
    // Each expected pass gives two offsets and a colour, listed in order with the face pass last.
    // The right cut follows the depths: 1 for sunken and raised (the light depth), 2 for the
    // shadow (the shadow depth), 3 for the two shadowed 3D styles (their sum), 0 for the
    // extrusions. The PColor style paints its last pass in the brush colour, not the font colour.
    const struct { TDclThreeDStyle style; int cut; P passes; } cases[] = {
        {tdNone, 0, P{{0, 0, font}}},
        {tdSunken, 1, P{{1, 1, clWhite}, {-1, -1, font}}},
        {tdRaised, 1, P{{0, 0, clWhite}, {1, 1, font}}},
        {tdSunkenShadow, 3, P{{0, 0, clGray}, {3, 3, clWhite}, {-1, -1, font}}},
        {tdPColorRaised, 3, P{{3, 3, clGray}, {-3, -3, clWhite}, {1, 1, brush}}},
        {tdShadow, 2, P{{2, 2, clGray}, {-2, -2, font}}},
        {tdExtrude, 0, P{{1, 1, clGray}, {1, 1, clGray}, {0, 0, font}}},
        {tdExtrudeEnh, 0, P{{1, 1, RGB(192, 192, 192)}, {1, 1, clGray}, {0, 0, font}}},
    };
    for (const auto& c : cases) {
        caption.SetStyle(c.style);
        const TDclEffectPlan plan = PlanEffectText(caption, dcltext::Enabled, font, brush);
        EXPECT_EQ(plan.RightCut, c.cut) << c.style;
        EXPECT_EQ(plan.Passes, c.passes) << c.style;
    }
    caption.SetStyle(tdExtrude);
    caption.SetOrientation(toBottomRight);
    // Turning the extrusion toward the bottom right sets FirstDX to 3 and mirrors the first pass's
    // offsets to -1.
    const TDclEffectPlan extrude = PlanEffectText(caption, dcltext::Enabled, font, brush);
    EXPECT_EQ(extrude.FirstDX, 3);
    EXPECT_EQ(extrude.Passes.front(), (TDclTextPass{-1, -1, clGray}));

    // Disabled looks: grey text; the automatic style turns sunken when asked to.
    caption.SetStyle(tdShadow);
    // Flags of 0 mean disabled: the style itself is kept and only the last pass turns to
    // clGrayText.
    EXPECT_EQ(PlanEffectText(caption, 0, font, brush).Style, tdShadow);
    EXPECT_EQ(PlanEffectText(caption, 0, font, brush).Passes.back().Color, clGrayText);
    // Auto3D without Enabled switches the plan to tdSunken while the caption's disabled style is
    // still its default; ds3d then gives the same without the flag.
    EXPECT_EQ(PlanEffectText(caption, dcltext::Auto3D, font, brush).Style, tdSunken);
    caption.SetDisabledStyle(ds3d);
    EXPECT_EQ(PlanEffectText(caption, 0, font, brush).Style, tdSunken);
    caption.SetDisabledStyle(dsNone);
    EXPECT_EQ(PlanEffectText(caption, 0, font, brush).Passes.back().Color, font);
}

TEST(EffectText, OutlineOfDepthZeroIsOnePixelWide)
{
    TBitmap bitmap(80, 60);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Font()->SetSize(36);
    canvas->Font()->SetStyle(fsBold);
    canvas->Font()->SetColor(clRed);
    TDcl3DCaption caption;
    caption.SetStyle(tdOutline);
    caption.SetShadowDepth(0);
    DrawEffectText(canvas, "I", &caption, nullptr, dcltext::Enabled, 0, Rect(0, 0, 80, 60));
    int red = 0, top = 60, bottom = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            if (canvas->Pixels(x, y) == clRed) {
                ++red;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Makes sure enough of the letter was drawn to have a stem before its middle row is judged.
    ASSERT_GT(red, 20);
    int across = 0;   // the stem's middle row: its two edges, not its width
    for (int x = 0; x < 80; ++x)
        across += canvas->Pixels(x, (top + bottom) / 2) == clRed;
    EXPECT_GE(across, 2);
    EXPECT_LE(across, 4);
}

TEST(EffectText, RotatedTextRunsUpward)
{
    // Draws WWWW at the given angle from (10, 100), near the bottom left so text climbing from
    // there stays inside the bitmap, and returns the width and height of the box around every red
    // pixel.
    const auto extent = [](int angle) {
        TBitmap bitmap(120, 120);
        TCanvas* canvas = bitmap.Canvas();
        canvas->Font()->SetSize(14);
        canvas->Font()->SetColor(clRed);
        TDclFxCaption fx;
        fx.SetAngle(angle);
        fx.SetPosXY(10, 100);
        DrawEffectText(canvas, "WWWW", &fx, nullptr, dcltext::Enabled, 0, Rect(0, 0, 120, 120));
        int left = 120, right = -1, top = 120, bottom = -1;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                if (canvas->Pixels(x, y) == clRed) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return std::pair{right - left, bottom - top};
    };
    const auto [flatW, flatH] = extent(0);
    const auto [turnedW, turnedH] = extent(90);
    EXPECT_GT(flatW, flatH);
    EXPECT_GT(turnedH, turnedW);
    // A 90-degree turn swaps the box's sides, so the turned height must match the flat width
    // within 2 pixels.
    EXPECT_NEAR(turnedH, flatW, 2);
}

TEST(EffectText, CaptionRectangles)
{
    TFont font;
    const QFontMetrics fm(font.ToQFont());
    const int space = fm.horizontalAdvance(' ');
    TDcl3DCaption caption;
    caption.SetStyle(tdRaised);
    caption.SetLightDepth(3);
    // An empty caption and a lone & with accelerators on must both measure as a single space, so
    // neither collapses to a zero-sized box.
    for (const auto& [text, accel] : {std::pair{"", false}, std::pair{"&", true}}) {
        TRect r = Rect(5, 5, 200, 5);
        CalcCaptionRect(text, font, &caption, 0, 1, accel, false, r);
        EXPECT_EQ(r.Width(), space + 3 + 4);   // one space, the depth, twice (border + 1)
        EXPECT_EQ(r.Height(), fm.height() + 3 + 4);
    }

    TDclFxCaption fx;
    fx.SetPosXY(7, 9);
    TRect flat = Rect(0, 0, 100, 0);
    // Measuring a flat fx caption clears the position set above back to 0, 0.
    CalcCaptionRect("Text", font, &fx, 0, 0, false, false, flat);
    EXPECT_EQ(fx.PosX(), 0);
    EXPECT_EQ(fx.PosY(), 0);

    // In a 10 by 10 rectangle at 90 degrees, measuring moves the position below zero and reports
    // that through OnChange.
    fx.SetAngle(90);
    int changes = 0;
    fx.OnChange = [&](TDclObject*) { ++changes; };
    TRect small = Rect(0, 0, 10, 10);
    CalcCaptionRect("Text", font, &fx, 0, 0, false, false, small);
    EXPECT_LT(fx.PosX(), 0);   // stays signed
    EXPECT_GT(changes, 0);
}

TEST(EffectText, GlyphAndTextMeasureOnly)
{
    TBitmap paper(100, 40);
    TCanvas* canvas = paper.Canvas();
    const TRect area = Rect(0, 0, 100, 40);
    // Runs DrawGlyphAndText with MeasureOnly added, passing the glyph rectangle in as the focus
    // rectangle and returning what it becomes; textRect and glyphRect receive the laid-out places.
    auto measure = [&](const QString& text, const TDclGlyphTextLayout& layout, TRect glyph, unsigned options,
                       TRect& textRect, TRect& glyphRect) {
        TRect focus = glyph;
        DrawGlyphAndText(canvas, text, nullptr, 0, options | dcltext::MeasureOnly, false, false, nullptr, false,
                         0, nullptr, &layout, focus, area, textRect, glyphRect);
        return focus;
    };
    TRect textRect, glyphRect;

    // Neither glyph nor text: the spacing still makes the block.
    TDclGlyphTextLayout layout;
    layout.SetSpacing(6);
    layout.SetAlignment(agCenter);
    measure("", layout, TRect(), 0, textRect, glyphRect);
    // With no glyph and no text the centred block is only the 6-pixel spacing: it starts at (100 -
    // 6) / 2 = 47, and the text starts past the spacing and one pixel, at 47 + 6 + 1 = 54.
    EXPECT_EQ(textRect.Left, (100 - 6) / 2 + 6 + 1);

    // A reserved glyph of 16 x 16 and text to its right, centred as a block.
    const QFontMetrics fm(canvas->Font()->ToQFont());
    const int tw = fm.horizontalAdvance("OK") + 2, th = fm.height() + 2;
    TRect focus = measure("OK", layout, Rect(0, 0, 16, 16), dcltext::ReserveGlyph, textRect, glyphRect);
    // Glyph, spacing and text form one block of 16 + 6 + tw centred in the 100-pixel area; the
    // text box is the text's extent plus 2 each way and starts 22 + 1 pixels past the block's
    // left.
    const int blockW = 16 + 6 + tw, left = (100 - blockW) / 2;
    EXPECT_EQ(glyphRect.Left, left);
    EXPECT_EQ(glyphRect.Width(), 16);
    EXPECT_EQ(textRect, Rect(left + 22 + 1, textRect.Top, left + 22 + 1 + tw, textRect.Top + th));
    EXPECT_EQ(focus.Left, left - 2);   // the union grown by 1, and once more when measuring

    // The arrow widens the text by 2 x size - 1 and its indent; on the left it pushes the text.
    TDclButtonLayout button;
    button.SetAlignment(agTopLeft);
    button.SetArrow(true);
    button.SetArrowSize(4);
    button.SetArrowIndent(3);
    // Here the arrow takes 7 + 3 = 10 pixels; on the default side the text still starts at 1, and
    // apLeftText moves it right by those 10.
    measure("OK", button, TRect(), 0, textRect, glyphRect);
    EXPECT_EQ(textRect.Width(), tw + 7 + 3);
    EXPECT_EQ(textRect.Left, 1);
    button.SetArrowPosition(apLeftText);
    measure("OK", button, TRect(), 0, textRect, glyphRect);
    EXPECT_EQ(textRect.Left, 1 + 10);

    // Not aligned: positions stay relative to the block; offsets apply after.
    TDclGlyphTextLayout below;
    below.SetAlignText2Glyph(taBottom);
    below.SetOffsetX(5);
    // taBottom puts the text under the 8-pixel glyph, starting at 8 + 2, and centres the glyph
    // over the wider text, shifted by OffsetX: 5 + (tw - 8) / 2.
    measure("OK", below, Rect(0, 0, 8, 8), dcltext::ReserveGlyph | dcltext::NoAlign, textRect, glyphRect);
    EXPECT_EQ(textRect.Top, 8 + 2);
    EXPECT_EQ(glyphRect.Left, 5 + (tw - 8) / 2);
}

TEST(EffectText, GlyphAndTextDraws)
{
    TBitmap paper(60, 30);
    TBitmap glyph(4, 4);
    glyph.Canvas()->Brush()->SetColor(clLime);
    glyph.Canvas()->FillRect(Rect(0, 0, 4, 4));
    TDclButtonLayout layout;
    layout.SetAlignment(agTopLeft);
    layout.SetArrow(true);
    layout.SetArrowPosition(apRightGlyph);
    layout.SetArrowColor(clRed);
    TRect g = Rect(0, 0, 4, 4), textRect, glyphRect;
    DrawGlyphAndText(paper.Canvas(), "", nullptr, 0, dcltext::Enabled, false, false, &glyph, false, 0, nullptr,
                     &layout, g, Rect(0, 0, 60, 30), textRect, glyphRect);
    EXPECT_EQ(paper.Canvas()->Pixels(0, 1), clLime);   // the glyph stands one pixel down beside its text
    int red = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            red += paper.Canvas()->Pixels(x, y) == clRed;
    EXPECT_EQ(red, 5 + 3 + 1);   // an arrow of size 3 after the glyph
    EXPECT_EQ(g, Rect(1, 1, 59, 29));   // no focus choice: the drawing rectangle shrunk by 1
}

TEST(EffectText, TracingWidensAndClipEndsWithTheText)
{
    TFont font;
    TDcl3DCaption caption;
    TRect plain = Rect(0, 0, 200, 0), traced = plain;
    // Three characters traced by 3 pixels each make the 9 extra pixels of width.
    CalcCaptionRect("abc", font, &caption, 0, 0, false, false, plain);
    caption.SetTracing(3);
    CalcCaptionRect("abc", font, &caption, 0, 0, false, false, traced);
    EXPECT_EQ(traced.Width(), plain.Width() + 9);

    TBitmap bitmap(100, 30);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Font()->SetSize(14);
    canvas->Font()->SetColor(clRed);
    const TRect clip = Rect(0, 0, 20, 30);
    // ClipText with the 20-pixel-wide clip rectangle must keep every red pixel left of x = 20.
    DrawEffectText(canvas, "WWWWW", &caption, &clip, dcltext::Enabled | dcltext::ClipText, 0, Rect(0, 0, 100, 30));
    int inside = 0, outside = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x)
            if (canvas->Pixels(x, y) == clRed)
                ++(x < 20 ? inside : outside);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(canvas->TextCharacterExtra(), 0);   // the spacing ends with the text
    canvas->Brush()->SetColor(clBlue);
    canvas->FillRect(Rect(0, 0, 100, 30));   // and so does the clip
    // The far corner lies outside the old clip, so blue there shows the fill was not clipped.
    EXPECT_EQ(canvas->Pixels(99, 29), clBlue);
}
