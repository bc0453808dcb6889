/*
 * Exercises the colour-step helpers and the palette builder, the TDclGradient settings object that
 * rebuilds its step colours and fires OnChange only when a setting really changes, and the caption
 * and button-layout settings objects with their defaults, clamped setters, Assign and summary
 * texts. The last test covers the reader that maps retired button-style names to a style plus a
 * themed flag.
 */
#include "dcl/captions.h"
#include "dcl/colorsteps.h"
#include "dcl/dclgradient.h"

#include <gtest/gtest.h>

TEST(ColorSteps, InterpolationAndSegments)
{
    std::vector<TColor> list = {clRed};
    // With the flag true the list is replaced, dropping clRed; with false the new segment is
    // appended without its first colour, so red to white adds only (255, 128, 128) and white.
    MakeColorSteps(clBlack, clWhite, 3, true, &list);
    EXPECT_EQ(list, (std::vector<TColor>{clBlack, RGB(128, 128, 128), clWhite}));
    MakeColorSteps(clRed, clWhite, 3, false, &list);
    EXPECT_EQ(list, (std::vector<TColor>{clBlack, RGB(128, 128, 128), clWhite, RGB(255, 128, 128), clWhite}));
    MakeColorSteps(clWhite, clBlack, 3, true, &list);
    // The midpoint is 128 from black to white but 127 from white to black.
    EXPECT_EQ(list[1], RGB(127, 127, 127));
    MakeColorSteps(clBtnFace, clBlack, 1, true, &list);
    EXPECT_EQ(list, std::vector<TColor>{ColorToRGB(clBtnFace)});   // system colour resolved
    // Zero steps still leave a single entry after clearing, and a null list is accepted with no
    // output.
    MakeColorSteps(clRed, clBlue, 0, true, &list);
    EXPECT_EQ(list.size(), 1u);
    MakeColorSteps(clRed, clBlue, 2, true, nullptr);

    EXPECT_EQ(ColorBetween(clBlack, clWhite, 1, 2), RGB(128, 128, 128));
    EXPECT_EQ(ColorBetween(clRed, clBlue, 3, 0), clRed);   // no steps: the first colour

    const std::vector<TColor> two = {clRed, clBtnFace};
    // Entries keep the list order; an empty or null list yields no handle.
    const TDclPaletteHandle palette = CreateColorPalette(&two);
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->Version, 0x300);
    EXPECT_EQ(palette->Entries[0], (TDclPalette::Entry{255, 0, 0, 4}));
    const std::vector<TColor> none;
    EXPECT_FALSE(CreateColorPalette(&none));
    EXPECT_FALSE(CreateColorPalette(nullptr));
}

TEST(Gradient, StepsFollowEveryChange)
{
    TDclGradient gradient;
    // Defaults: vertical, 16 steps from blue to black in two-colour mode.
    EXPECT_EQ(gradient.SummaryText(), "vertical, Col: 16, 2 col mode");
    EXPECT_EQ(gradient.StepColors().size(), 16u);
    EXPECT_EQ(gradient.StepColors().front(), clBlue);
    EXPECT_EQ(gradient.StepColors().back(), clBlack);

    int changes = 0;
    gradient.OnChange = [&](TDclObject*) { ++changes; };
    // Three setters run but only two count as changes: 2, then 300 clamped to 236; setting 236
    // again changes nothing.
    gradient.SetColorCount(2);
    EXPECT_EQ(gradient.StepColors(), (std::vector<TColor>{clBlue, clBlack}));
    gradient.SetColorCount(300);
    EXPECT_EQ(gradient.ColorCount(), 236);
    gradient.SetColorCount(236);
    EXPECT_EQ(changes, 2);

    gradient.SetColorCount(16);
    // Multi-colour mode with no stored list produces no steps.
    gradient.SetTwoColors(false);
    EXPECT_TRUE(gradient.StepColors().empty());
    EXPECT_FALSE(gradient.ColorListStored());
    // 16 steps over three colours form two segments that share lime: 5 for red to lime and 4 more
    // for lime to blue, so lime sits at index 4 and blue at 8.
    gradient.ReadColorList({clRed, clLime, clBlue});
    EXPECT_EQ(gradient.StepColors().size(), 9u);   // 5 + 4
    EXPECT_EQ(gradient.StepColors()[4], clLime);
    EXPECT_EQ(gradient.StepColors()[8], clBlue);
    // A one-colour list cannot form a segment, so the steps are empty.
    gradient.SetColorList({clRed});
    EXPECT_TRUE(gradient.StepColors().empty());

    // No palette exists until realisation is switched on; then it holds one entry per step colour.
    EXPECT_FALSE(gradient.GetPalette());
    gradient.SetColorList({clRed, clLime});
    gradient.SetPaletteRealize(true);
    ASSERT_TRUE(gradient.GetPalette());
    EXPECT_EQ(gradient.GetPalette()->Entries.size(), gradient.StepColors().size());
    gradient.SetStyle(gstTopRightDiagonal);
    EXPECT_EQ(gradient.SummaryText(), "top right diag, Col: 16, mult. col mode");

    TDclGradient copy;
    int copyChanges = 0;
    copy.OnChange = [&](TDclObject*) { ++copyChanges; };
    // Assign copies the steps and style and fires exactly one change; assigning from an unrelated
    // settings class throws EConvertError.
    copy.Assign(&gradient);
    EXPECT_EQ(copyChanges, 1);
    EXPECT_EQ(copy.StepColors(), gradient.StepColors());
    EXPECT_EQ(copy.Style(), gstTopRightDiagonal);
    TDcl3DCaption other;
    EXPECT_THROW(copy.Assign(&other), EConvertError);
}

TEST(Captions, DefaultsSettersAndAssign)
{
    TDclButtonLayout layout;
    EXPECT_EQ(layout.Alignment(), agCenter);
    // AlignmentStored is false while the alignment is at its default and becomes true once Assign
    // copies agBottomRight.
    EXPECT_FALSE(layout.AlignmentStored());
    EXPECT_EQ(layout.AlignText2Glyph(), taRight);
    EXPECT_EQ(layout.Spacing(), 2);
    EXPECT_EQ(layout.ArrowIndent(), 3);
    int changes = 0;
    layout.OnChange = [&](TDclObject*) { ++changes; };
    // Arrow sizes are clamped to 10, so setting 10 afterwards is no change and the count stays at
    // 1.
    layout.SetArrowSize(40);
    EXPECT_EQ(layout.ArrowSize(), 10);
    layout.SetArrowSize(10);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(layout.SummaryText(), "");

    TDclButtonLayout source;
    source.SetArrow(true);
    source.SetAlignment(agBottomRight);
    source.SetSpacing(7);
    layout.Assign(&source);
    EXPECT_EQ(changes, 2);   // one change for the whole copy
    EXPECT_TRUE(layout.Arrow());
    EXPECT_EQ(layout.Spacing(), 7);
    EXPECT_TRUE(layout.AlignmentStored());

    TDclFxCaption fx;
    EXPECT_EQ(fx.LightColor(), clBtnHighlight);
    EXPECT_EQ(fx.ShadowColor(), clBtnShadow);
    changes = 0;
    fx.OnChange = [&](TDclObject*) { ++changes; };
    // An angle of 360 is stored as 0.
    fx.SetAngle(360);
    EXPECT_EQ(fx.Angle(), 0);
    EXPECT_EQ(changes, 1);
    fx.SetPosXY(-20, 70000);
    EXPECT_EQ(fx.PosX(), -20);   // signed, never wrapped
    EXPECT_EQ(fx.PosY(), 70000);
    EXPECT_EQ(changes, 1);

    TDcl3DCaption caption, from;
    caption.SetOrientation(toBottomRight);
    from.SetOrientation(toTopRight);
    from.SetStyle(tdShadow);
    from.SetTracing(2);
    // Assign copies style and tracing but keeps the target's own orientation.
    caption.Assign(&from);
    EXPECT_EQ(caption.Orientation(), toBottomRight);
    EXPECT_EQ(caption.Style(), tdShadow);
    EXPECT_EQ(caption.Tracing(), 2);
}

TEST(Captions, Summaries)
{
    // tdNone reads as Disabled unless rotated, a style with no summary name gives empty braces,
    // and a rotation appends its angle in degrees.
    const struct { TDclThreeDStyle style; int angle; const char* text; } cases[] = {
        {tdNone, 0, "{Disabled}"},
        {tdSunkenShadow, 0, "{sunken shadow}"},
        {tdPColorRaised, 0, "{}"},
        {tdNone, 45, "{ rot: 45°}"},
        {tdExtrudeEnh, 90, "{extrude enh, rot: 90°}"},
    };
    for (const auto& c : cases) {
        TDclFxCaption fx;
        fx.SetStyle(c.style);
        fx.SetAngle(c.angle);
        EXPECT_EQ(fx.SummaryText(), QString::fromUtf8(c.text));
    }
}

TEST(Captions, ButtonStyleIdents)
{
    const struct { const char* name; TDclUserButtonStyle style; bool themed; } cases[] = {
        {"ubsWinXPTool", ubsExplorer, true}, {"ubsWinXP", ubsWin40, true},
        {"ubsWinXPCombo", ubsCombo, true}, {"ubsFlat", ubsFlat, false}, {"ubsWin40Ext", ubsWin40Ext, false},
    };
    for (const auto& c : cases) {
        TDclUserButtonStyle style = ubsWin31;
        bool themed = false;
        // Retired XP names map to a current style and set themed; the other names map directly and
        // leave themed false.
        EXPECT_TRUE(ReadButtonStyleIdent(c.name, style, themed));
        EXPECT_EQ(style, c.style);
        EXPECT_EQ(themed, c.themed);
    }
    TDclUserButtonStyle style = ubsIde;
    bool themed = false;
    // An unknown name returns false and leaves the style as it was.
    EXPECT_FALSE(ReadButtonStyleIdent("ubsNoSuch", style, themed));
    EXPECT_EQ(style, ubsIde);
}
