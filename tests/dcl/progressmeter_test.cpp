/*
 * Checks the progress meter in two layers: TDclMeterValue, which keeps position (0 to 100), user
 * value and bounds in step and decides when a change is worth a repaint, and TDclMeterLook, which
 * paints a meter into a bitmap from its style, direction, bevel and small-bar settings. The
 * painting tests read the result back pixel by pixel through At and Runs rather than comparing
 * whole images. The themed test installs a recording theme service and resets it to null at the
 * end so later tests paint without it.
 */
#include "doubles/recordingthemeservice.h"

#include "dcl/progressmeter.h"
#include "platform/themes.h"

#include <gtest/gtest.h>

namespace {

// Reads one pixel through the bitmap's canvas; painting tests compare it with TColor constants or
// with system colours resolved to RGB.
TColor At(TBitmap& b, int x, int y)
{
    return b.Canvas()->Pixels(x, y);
}

// The runs of a colour along a row: (start, length).
std::vector<std::pair<int, int>> Runs(TBitmap& b, int y, TColor c)
{
    // Scans left to right and grows the last run while matching pixels stay contiguous, so matches
    // at x 2, 3 and 5 give {(2, 2), (5, 1)}.
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < b.Width(); ++x) {
        if (At(b, x, y) != c)
            continue;
        if (!runs.empty() && runs.back().first + runs.back().second == x)
            ++runs.back().second;
        else
            runs.push_back({x, 1});
    }
    return runs;
}

// The splash window's meter.
void SplashLook(TDclMeterLook& look)
{
    // The style asked for is pgXPBar, but the test below expects pgSmallBar to be used when visual
    // styles are off.
    look.Style = pgXPBar;
    look.BarColor = clMaroon;
    look.Color = clBlack;
    look.Bevel.SetStyleOuter(TDclBevelStyle::bvLowered);
    look.Bevel.SetMode(bmCustom);
    look.SmallBar.SetBarColor(0x0080FF);
    // Index 0 is the block count, as BlockCountsAndDeltas shows; with these settings the blocks
    // repeat every 3 pixels from x 2.
    look.SmallBar.Set(0, 42);
    look.SmallBar.Set(1, 1);
    look.SmallBar.Set(2, 2);
}

} // namespace

TEST(ProgressMeter, ValuesStayInStep)
{
    TDclMeterValue v;
    // 150 is clamped to 100 and reported as a change; setting the same position again reports
    // none.
    EXPECT_TRUE(v.SetPosition(150));
    EXPECT_EQ(v.Position(), 100);
    EXPECT_EQ(v.UserValue(), 100);
    EXPECT_FALSE(v.SetPosition(100));
    EXPECT_TRUE(v.SetUserValue(50));
    EXPECT_EQ(v.Position(), 50);

    // The old user value 50 no longer fits the new range [-10, 0], so it is pulled to 0, the top
    // of the range and hence position 100.
    EXPECT_TRUE(v.SetMaxValue(-10));   // below the minimum: the roles swap
    EXPECT_EQ(v.MinValue(), -10);
    EXPECT_EQ(v.MaxValue(), 0);
    EXPECT_EQ(v.UserValue(), 0);
    EXPECT_EQ(v.Position(), 100);
    EXPECT_FALSE(v.SetMaxValue(-10));
    EXPECT_FALSE(v.SetMinValue(0));   // would make the bounds equal

    TDclMeterValue wide;
    wide.SetMinValue(-2000000000);
    wide.SetMaxValue(2000000000);
    wide.SetUserValue(1000000000);
    // The span is 4,000,000,000; 1,000,000,000 lies 3,000,000,000 above the minimum, three
    // quarters of the way, and position 25 maps back to -2e9 + 1e9 = -1e9. Values past the maximum
    // are clamped.
    EXPECT_EQ(wide.Position(), 75);   // the span does not fit 32 bits
    wide.SetPosition(25);
    EXPECT_EQ(wide.UserValue(), -1000000000);
    wide.SetUserValue(2100000000);
    EXPECT_EQ(wide.UserValue(), 2000000000);
}

TEST(ProgressMeter, DeltaThinsOutChangesButNotRedraws)
{
    TDclMeterValue v;
    // A delta of 0 is raised to 1.
    v.SetDelta(0);
    EXPECT_EQ(v.Delta(), 1);
    v.SetDelta(5);
    std::vector<int> painted;
    // With delta 5: 10 is painted, 12 and 14 are within 5 of it, 15 is painted, 17 is skipped, 100
    // is painted, 97 is within 3 and skipped, and 0 is painted.
    for (int p : {10, 12, 14, 15, 17, 100, 97, 0}) {
        v.SetPosition(p);
        if (v.WantsPaint(v.Position(), false)) {
            v.Painted(v.Position());
            painted.push_back(p);
        }
    }
    EXPECT_EQ(painted, std::vector<int>({10, 15, 100, 0}));
    v.SetPosition(3);
    EXPECT_FALSE(v.WantsPaint(3, false));
    EXPECT_TRUE(v.WantsPaint(3, true));   // an expose always shows the current value
}

TEST(ProgressMeter, BlockCountsAndDeltas)
{
    TDclMeterLook look;
    look.SmallBar.Set(0, 42);
    // With 42 blocks, 50% lights 21, 1% is 0.42 of a block and lights none, and 100% lights all
    // 42.
    const struct { int percent, lit; } rows[] = {{50, 21}, {1, 0}, {100, 42}, {0, 0}};
    for (const auto& r : rows)
        EXPECT_EQ(look.LitBlocks(r.percent), r.lit) << r.percent;
    // The expected deltas equal 100 / (2 × block count) truncated: 42 blocks give 1, 10 give 5,
    // and a count of 0 is raised to 1, giving 50.
    EXPECT_EQ(SmallBarDelta(look.SmallBar), 1);
    look.SmallBar.Set(0, 10);
    EXPECT_EQ(SmallBarDelta(look.SmallBar), 5);
    look.SmallBar.Set(0, 0);
    EXPECT_EQ(look.SmallBar.BarCount(), 1);
    EXPECT_EQ(SmallBarDelta(look.SmallBar), 50);
}

TEST(ProgressMeter, SplashMeterByPixels)
{
    TDclMeterLook look;
    SplashLook(look);
    EXPECT_EQ(look.EffectiveStyle(), pgSmallBar);   // no visual styles
    for (int percent : {100, 50}) {
        // In 129 pixels, with the bevel at x 0 and 128 and blocks of 2 at pitch 3 from x 2, 42
        // blocks end at 2 + 3 × 41 + 2 = 127.
        TBitmap meter(129, 9);
        look.Paint(meter.Canvas(), Rect(0, 0, 129, 9), percent);
        const auto blocks = Runs(meter, 4, 0x0080FF);
        ASSERT_EQ(int(blocks.size()), percent == 100 ? 42 : 21);
        EXPECT_EQ(blocks.front(), std::make_pair(2, 2));   // bevel 1, space 1, block 2
        EXPECT_EQ(blocks.back().first, 2 + 3 * (int(blocks.size()) - 1));
        EXPECT_EQ(Runs(meter, 3, 0x0080FF).size(), blocks.size());
        // Row 2 holds no block colour while rows 3 and 4 hold the same runs, so the blocks keep a
        // margin above them.
        EXPECT_TRUE(Runs(meter, 2, 0x0080FF).empty());     // vertical space 2 inside the bevel
        EXPECT_EQ(At(meter, 1, 4), clBlack);
        // A lowered bevel puts the shadow colour at the top-left corner and the highlight at the
        // bottom-right.
        EXPECT_EQ(At(meter, 0, 0), ColorToRGB(clBtnShadow));
        EXPECT_EQ(At(meter, 128, 8), ColorToRGB(clBtnHighlight));
    }
    int w = 129, h = 9;
    EXPECT_FALSE(look.AutoSizeBar(w, h, false));   // the themed style is not auto-sized
}

TEST(ProgressMeter, BarStylesAndDirections)
{
    TDclMeterLook look;
    look.Color = clWhite;
    look.Bevel.SetStyleOuter(TDclBevelStyle::bvNone);
    look.SmallBar.Set(0, 4);
    look.SmallBar.Set(1, 1);
    look.SmallBar.Set(2, 0);
    look.Style = pgSmallBarColor;
    look.Direction = mdHorizontalReverse;
    std::vector<int> asked;
    look.OnGetColor = [&](int nr, TColor& c) {
        asked.push_back(nr);
        // The handler colours block 0 red and leaves the others at the colour it is given; at 50%
        // of 4 blocks only blocks 0 and 1 are asked for.
        c = nr == 0 ? clRed : c;
    };
    TBitmap bar(21, 3);   // blocks of 4 at x 1, 6, 11, 16
    look.Paint(bar.Canvas(), Rect(0, 0, 21, 3), 50);
    EXPECT_EQ(asked, std::vector<int>({0, 1}));
    // In reverse direction block 0 takes the rightmost slot at x 16, and block 1 keeps the default
    // bar colour, navy, at x 11.
    EXPECT_EQ(Runs(bar, 1, clRed), (std::vector<std::pair<int, int>>{{16, 4}}));   // block 0 at the right
    EXPECT_EQ(Runs(bar, 1, clNavy), (std::vector<std::pair<int, int>>{{11, 4}}));

    look.Style = pgBar;
    look.Direction = mdVertical;
    TBitmap column(6, 20);
    // 25% of 20 rows is 5: rows up to 4 show the bar and row 5 the control colour.
    look.Paint(column.Canvas(), Rect(0, 0, 6, 20), 25);
    EXPECT_EQ(At(column, 3, 4), clNavy);
    EXPECT_EQ(At(column, 3, 5), clWhite);

    look.Style = pgOwnerDraw;
    look.Direction = mdHorizontal;
    TRect dest, notDest, area;
    look.OnPaint = [&](TCanvas*, const TRect& d, const TRect& n, const TRect& a) {
        dest = d;
        notDest = n;
        area = a;
    };
    TBitmap owner(10, 4);
    look.Paint(owner.Canvas(), Rect(0, 0, 10, 4), 30);
    // At 30% of 10 pixels the filled part is 3 wide; the rest and the whole area are passed as
    // well.
    EXPECT_EQ(dest, Rect(0, 0, 3, 4));
    EXPECT_EQ(notDest, Rect(3, 0, 10, 4));
    EXPECT_EQ(area, Rect(0, 0, 10, 4));

    look.Style = pgSmallBar;
    look.SmallBar.Set(0, 10);
    look.SmallBar.Set(1, 3);
    look.SmallBar.Set(2, 3);
    int w = 100, h = 20;
    EXPECT_TRUE(look.AutoSizeBar(w, h, false));   // block round((100 - 30) / 10) = 7
    // (7 + 3) × 10 + 3 = 103: ten blocks of 7 with their spaces plus 3; a second call finds
    // nothing to change and returns false.
    EXPECT_EQ(w, (7 + 3) * 10 + 3);
    EXPECT_FALSE(look.AutoSizeBar(w, h, false));
    EXPECT_FALSE(look.AutoSizeBar(w = 50, h, true));
}

TEST(ProgressMeter, PercentTextInTwoColours)
{
    TDclMeterLook look;
    look.Style = pgBar;
    look.Color = clWhite;
    look.Bevel.SetStyleOuter(TDclBevelStyle::bvNone);
    look.OptionsText = toPercent;
    look.Font.SetColor(clBlack);
    TBitmap bar(80, 20);
    look.Paint(bar.Canvas(), Rect(0, 0, 80, 20), 50);
    // Glyph edges may be smoothed: light pixels on the bar, dark ones on the empty part.
    int whiteOnBar = 0, navyOnEmpty = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 80; ++x) {
            // The low byte of a TColor is red; since text edges may be smoothed, a threshold at
            // 128 is used instead of an exact colour.
            const int red = At(bar, x, y) & 0xFF;
            whiteOnBar += x < 40 && red > 128;
            navyOnEmpty += x >= 40 && red < 128;
        }
    EXPECT_GT(whiteOnBar, 0);   // the text over the bar in the control's colour
    EXPECT_GT(navyOnEmpty, 0);  // and over the empty part in the bar's
}

TEST(ProgressMeter, ThemedFrameAndBar)
{
    auto recording = std::make_unique<platform::RecordingThemeService>();
    auto* themes = recording.get();
    platform::installThemeService(std::move(recording));
    TDclMeterLook look;
    look.Themed = true;
    look.Style = pgBar;
    TBitmap bar(40, 10);
    look.Paint(bar.Canvas(), Rect(0, 0, 40, 10), 50);
    using B = platform::RecordingThemeService::Background;
    // Two theme backgrounds are expected: part 1 over the whole 40×10 rectangle, then part 3 over
    // the bar, which is 19 pixels of the 38-pixel interior at 50%.
    EXPECT_EQ(themes->backgrounds, (std::vector<B>{{"PROGRESS", 1, 0, QRect(0, 0, 40, 10)},
                                                   {"PROGRESS", 3, 0, QRect(1, 1, 19, 8)}}));
    // Resets the global theme service so later tests do not draw through the recorder.
    platform::installThemeService(nullptr);
}
