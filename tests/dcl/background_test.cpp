/*
 * Tests how controls find and share a background. A child takes its parent's provider when the
 * parent offers one, and a control on the form falls back to the form's first background
 * component. Offsets are built from control positions and the provider's ChildOffset, and a change
 * is passed on to the sender's siblings. Offers is a hand-written IDclBackground whose answers the
 * test sets through public fields; BackPanel and FormBackground mix it into a visual panel and a
 * plain component.
 */
#include "dcl/dclbackground.h"
#include "toolkit/extctrls.h"
#include "toolkit/tcanvas.h"
#include "toolkit/tform.h"

#include <gtest/gtest.h>

namespace {

struct Offers : IDclBackground {
    TBitmap bitmap{2, 2};
    bool active = true, usesParent = true;
    int changed = 0;
    std::vector<TComponent*> children;
    TBitmap* BackgroundProvider() override { return &bitmap; }
    bool BackgroundActive() override { return active; }
    void BackDrawArea(TCanvas*, const TRect&, const TPoint&) override {}
    bool UsesParentBackground() override { return usesParent; }
    // The fixed (100, 200) shift makes this provider's share of a traced offset easy to see.
    TPoint ChildOffset(const TPoint& p) override { return {p.X + 100, p.Y + 200}; }
    bool IsBackgroundBuffered() override { return false; }
    void BackgroundChanged() override { ++changed; }
    TComponent* Child(int index) override { return children[index]; }
    int ChildCount() override { return int(children.size()); }
};

struct BackPanel : TPanel, Offers {
    explicit BackPanel(TComponent* owner) : TPanel(owner) {}
};

struct FormBackground : TComponent, Offers {
    explicit FormBackground(TComponent* owner) : TComponent(owner) {}
};

} // namespace

TEST(Background, ParentOrFormBackgroundComponent)
{
    TForm form(nullptr);
    auto* outer = new BackPanel(&form);
    outer->SetParent(&form);
    auto* inner = new BackPanel(&form);
    inner->SetParent(outer);
    inner->SetBounds(3, 4, 10, 10);
    auto* plain = new TPanel(&form);
    plain->SetParent(outer);

    EXPECT_EQ(GetBackgroundProvider(inner), &outer->bitmap);
    EXPECT_TRUE(ParentPaintsBackground(inner));
    inner->usesParent = false;
    EXPECT_FALSE(ParentPaintsBackground(inner));
    EXPECT_FALSE(ParentPaintsBackground(plain));   // offers nothing itself
    // inner sits at (3,4), so the point (1,1) moves to (4,5), and outer's ChildOffset adds
    // (100,200).
    EXPECT_EQ(GetBackgroundOffset(inner, {1, 1}), (TPoint{104, 205}));

    // On the form itself: the form's first background component counts.
    outer->SetBounds(7, 8, 50, 50);
    // outer's parent is the form, which offers nothing itself, so with no form background there is
    // no provider and no shift.
    EXPECT_EQ(GetBackgroundProvider(outer), nullptr);
    EXPECT_EQ(GetBackgroundOffset(outer, {1, 1}), (TPoint{1, 1}));
    auto* back = new FormBackground(&form);
    new FormBackground(&form);
    IDclBackground* found = nullptr;
    // The form background found is the first one created, not the second.
    EXPECT_TRUE(FindFormBackground(&form, found));
    EXPECT_EQ(found, static_cast<IDclBackground*>(back));
    EXPECT_EQ(GetBackgroundProvider(outer), &back->bitmap);
    back->active = false;
    EXPECT_FALSE(ParentPaintsBackground(outer));
    // With the form background inactive, only outer's own position is added: (1+7, 1+8).
    EXPECT_EQ(GetBackgroundOffset(outer, {1, 1}), (TPoint{8, 9}));

    // The list mixes the sender, a plain panel that is no background, outer itself and a sibling;
    // each background in it except the sender ends with exactly one change.
    outer->children = {inner, plain, outer};
    auto* sibling = new BackPanel(&form);
    outer->children.push_back(sibling);
    NotifyBackgroundSiblings(inner, outer);
    EXPECT_EQ(inner->changed, 0);   // not the sender
    EXPECT_EQ(sibling->changed, 1);
    EXPECT_EQ(outer->changed, 1);
}
