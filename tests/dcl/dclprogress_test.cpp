/*
 * These tests cover the TDclProgress meter: when a position change repaints, how the block styles
 * set Delta, the solid and themed bars, and how the meter takes its parent's colour. The fixture
 * builds an application and a form, and places a meter 104 by 20 pixels on the form. The meter is
 * owner-drawn, and its OnPaint handler records the width of each filled part in painted.
 */
#include "doubles/recordingthemeservice.h"

#include "dcl/dclprogress.h"
#include "platform/themes.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class Meter : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<TApplication>();
        form = new TForm(app.get());
        meter = new TDclProgress(form);
        meter->SetParent(form);
        // At 104 wide, a one-pixel bevel leaves 102 pixels inside, so a position of p percent
        // fills about round(p * 1.02) pixels.
        meter->SetBounds(10, 10, 104, 20);
        form->LoadTree();
        meter->SetStyle(pgOwnerDraw);
        // Only the destination width is kept; the other rectangles passed to the handler are
        // ignored.
        meter->OnPaint = [this](TComponent*, TCanvas*, const TRect& dest, const TRect&, const TRect&) {
            painted.push_back(dest.Width());
        };
    }
    std::unique_ptr<TApplication> app;
    TForm* form = nullptr;
    TDclProgress* meter = nullptr;
    std::vector<int> painted;   // the filled part's width at each paint
};

} // namespace

TEST_F(Meter, ChangesSmallerThanDeltaPaintNothingButZeroAndAHundredAlwaysPaint)
{
    meter->SetDelta(5);
    for (int p : {10, 12, 14, 15})
        meter->SetPosition(p);
    // 10 paints round(10.2) = 10. 12 and 14 are less than 5 from 10, so they paint nothing. 15 is
    // 5 away and paints round(15.3) = 15.
    EXPECT_EQ(painted, (std::vector<int>{10, 15}));   // the inner area is 102 wide
    painted.clear();
    meter->SetPosition(98);
    meter->SetPosition(100);
    meter->SetPosition(97);
    meter->SetPosition(1);
    // 98 paints round(99.96) = 100, and 100 then fills all 102 pixels.
    meter->SetPosition(0);
    // 98 paints; 100 is less than Delta away but always paints; 97 does not; 1 does, and 0 always.
    EXPECT_EQ(painted, (std::vector<int>{100, 102, 1, 0}));
}

TEST_F(Meter, ARedrawPaintsTheCurrentValueWhateverDelta)
{
    meter->SetDelta(5);
    meter->SetPosition(3);
    // 3 is less than Delta from the last painted 0, so nothing is drawn until the widget is
    // grabbed.
    EXPECT_TRUE(painted.empty());
    form->Show();
    meter->Widget()->grab();
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.back(), 3);   // round(3% of 102)
    EXPECT_EQ(meter->LastPainted(), 3);
    form->Hide();
}

TEST_F(Meter, ABlockStyleSetsDeltaFromTheBlockCount)
{
    meter->SmallBar()->Set(0, 10);
    meter->SetStyle(pgSmallBar);
    // Delta follows the SmallBar setting and carries over when the style switches to pgBar.
    EXPECT_EQ(meter->Delta(), 5);
    meter->SetStyle(pgBar);
    EXPECT_EQ(meter->Delta(), 5);
    meter->SmallBar()->Set(0, 42);
    meter->SetStyle(pgSmallBarColor);
    EXPECT_EQ(meter->Delta(), 1);
}

TEST_F(Meter, TheSolidBarFillsItsShareInsideTheBevelAtOnce)
{
    meter->SetStyle(pgBar);
    meter->SetBarColor(clRed);
    meter->SetColor(clWhite);
    form->Show();
    form->WaitUntilOnScreen();
    meter->SetPosition(50);
    // Painted outside a paint event, straight into the control's image.
    EXPECT_EQ(meter->Canvas()->Pixels(1, 10), clRed);
    // Position 50 fills round(51.0) = 51 pixels, from x = 1 to x = 51, with the background
    // starting at x = 52.
    EXPECT_EQ(meter->Canvas()->Pixels(51, 10), clRed);
    EXPECT_EQ(meter->Canvas()->Pixels(52, 10), clWhite);
    EXPECT_EQ(meter->Canvas()->Pixels(0, 0), ColorToRGB(clBtnShadow));
    form->Hide();
}

TEST_F(Meter, WithStylesActiveTheMeterDrawsTheThemedFrameAndBar)
{
    auto recording = std::make_unique<platform::RecordingThemeService>();
    auto* themes = recording.get();
    platform::installThemeService(std::move(recording));
    meter->SetStyle(pgSmallBar);
    meter->SetCtlXP(true);
    meter->SetPosition(50);
    // With CtlXP on, the meter makes two theme calls: the frame over the whole control, then the
    // bar part.
    ASSERT_EQ(themes->backgrounds.size(), 2u);
    EXPECT_EQ(themes->backgrounds[0], (platform::RecordingThemeService::Background{"PROGRESS", 1, 0, QRect(0, 0, 104, 20)}));
    EXPECT_EQ(themes->backgrounds[1].part, 3);
    EXPECT_EQ(themes->backgrounds[1].rect.width(), 51);   // half the content area
    themes->backgrounds.clear();
    meter->SetCtlXP(false);   // the bevel and the blocks again
    meter->SetPosition(60);
    ASSERT_EQ(themes->backgrounds.size(), 0u);
    // The recorder is removed so that later tests draw without it.
    platform::installThemeService(nullptr);
}

TEST_F(Meter, ByDefaultTheMeterTakesItsParentsColourUntilItGetsOneOfItsOwn)
{
    EXPECT_TRUE(meter->ParentColor());
    meter->SetStyle(pgBar);
    meter->SetBarColor(clRed);
    // While ParentColor is set, Color() keeps the value taken at placement, even though painting
    // uses the parent's current colour.
    const TColor placedWith = form->Color();
    form->SetColor(clYellow);
    auto* placed = new TDclProgress(form);
    placed->SetParent(form);
    EXPECT_EQ(placed->Color(), clYellow);   // taken when placed
    form->Show();
    form->WaitUntilOnScreen();
    const struct { const char* step; std::function<void()> act; TColor empty, color; bool parentColor; } steps[] = {
        {"parent's at paint", [] {}, clYellow, placedWith, true},
        {"parent changes", [&] { form->SetColor(clAqua); }, clAqua, placedWith, true},
        {"own colour", [&] { meter->SetColor(clWhite); }, clWhite, clWhite, false},
        {"parent changes again", [&] { form->SetColor(clLime); }, clWhite, clWhite, false},
        {"back to the parent's", [&] { meter->SetParentColor(true); }, clLime, clLime, true},
    };
    int position = 40;
    // Positions 45 to 65 fill at most round(66.3) = 66 pixels, so x = 101 always shows the empty
    // colour.
    for (const auto& s : steps) {
        s.act();
        meter->SetPosition(position += 5);
        EXPECT_EQ(meter->Canvas()->Pixels(101, 10), s.empty) << s.step;
        EXPECT_EQ(meter->Color(), s.color) << s.step;
        EXPECT_EQ(meter->ParentColor(), s.parentColor) << s.step;
    }
    form->Hide();
}
