/*
 * Computes and paints TDclBevel frames. Recompute derives width_, the inset taken from each side,
 * and shadowExtent_ from the mode and the stored widths. GetClientRect insets a rectangle by those
 * values. PaintBevel draws the mode's frame, then borderInnerWidth_ plain frames, and returns the
 * rectangle left inside.
 */
#include "dcl/bevel.h"

#include "dcl/edges.h"

namespace {

bool IsFrame(TDclBevelStyle s)
{
    return s == TDclBevelStyle::bvFrameLowered || s == TDclBevelStyle::bvFrameRaised;
}

TRect Inset(const TRect& R, int l, int t, int r, int b)
{
    return Rect(R.Left + l, R.Top + t, R.Right - r, R.Bottom - b);
}

// Nested one-pixel frames, or only the shrink when the background shows through.
TRect Frames(TCanvas* Canvas, TRect R, int Count, TColor Color, bool Transparent)
{
    for (int i = 0; i < Count; ++i) {
        if (!Transparent)
            FrameColor(Canvas, R, Color);
        R = Inset(R, 1, 1, 1, 1);
    }
    return R;
}

// Indexed by TDclEdgeStyle, so this order must follow that enum's: etRaisedInner picks
// BDR_RAISEDINNER and etEtched picks dcledge::Etched.
const unsigned kEdgeFlags[] = {BDR_RAISEDINNER, BDR_RAISEDOUTER, BDR_SUNKENINNER, BDR_SUNKENOUTER,
                               dcledge::Bump,   dcledge::Etched,  dcledge::Raised,  dcledge::Sunken};

} // namespace

void TDclBevel::Recompute()
{
    using enum TDclBevelStyle;
    switch (mode_) {
    case bmCustom:
        // A shadow is the outer style's; the inner one never casts it.
        if (styleOuter_ == bvShadow) {
            width_ = widthInner_ + borderInnerWidth_;
        } else {
            // Example: an outer bvRaised of width 2, border 1, an inner bvFrameLowered of width 1
            // and inner border 0 give 1 + 0 + 2 + (1 + 1) = 5. A frame style costs one pixel more
            // than its width.
            width_ = borderWidth_ + borderInnerWidth_;
            if (styleOuter_ != bvNone)
                width_ += widthOuter_ + (IsFrame(styleOuter_) ? 1 : 0);
            if (styleInner_ != bvNone && styleInner_ != bvShadow)
                width_ += widthInner_ + (IsFrame(styleInner_) ? 1 : 0);
        }
        break;
    case bmStandard: width_ = BorderStyleWidth(standardStyle_) + borderInnerWidth_; break;
    // Any drawn side counts 2 on every side, whichever sides are set.
    case bmEdge: width_ = (borderSides_ ? 2 : 0) + borderInnerWidth_; break;
    // A windowed owner's own frame takes the bevel's place, so even the inner border counts
    // nothing.
    case bmWindows: width_ = windowedOwner_ ? 0 : borderInnerWidth_ + 2; break;
    }
    // Only an outer shadow makes the extent differ: widthInner 1, widthOuter 3 and inner border 0
    // give width_ 1 but shadowExtent_ 4.
    shadowExtent_ = OuterShadow() ? widthInner_ + widthOuter_ + borderInnerWidth_ : width_;
}

TRect TDclBevel::GetClientRect(const TRect& R) const
{
    // The shadow takes room only on the right and bottom. With the numbers above, the insets are 1
    // on the left and top and 4 on the right and bottom.
    if (OuterShadow()) {
        const int lt = widthInner_ + borderInnerWidth_, rb = lt + widthOuter_;
        return Inset(R, lt, lt, rb, rb);
    }
    return Inset(R, width_, width_, width_, width_);
}

TRect TDclBevel::PaintBevel(TCanvas* Canvas, const TRect& R, bool Transparent)
{
    // Zero width means there is nothing to draw, and that includes no inner border frames.
    if (width_ == 0)
        return R;
    TRect inner = R;
    switch (mode_) {
    case bmCustom:
        if (OuterShadow()) {
            DrawShadowFrame(Canvas, inner, BorderColor(), Transparent, widthInner_, widthOuter_,
                            Canvas->Brush()->Color(), ShadowColor());
        } else {
            DrawBevelFrame(Canvas, inner, styleOuter_, widthOuter_, ShadowColor(), LightColor());
            inner = Frames(Canvas, inner, borderWidth_, BorderColor(), Transparent);
            DrawBevelFrame(Canvas, inner, styleInner_, widthInner_, ShadowColor(), LightColor());
        }
        break;
    case bmStandard:
        DrawEdgeStyled(Canvas, inner, standardStyle_, 0);
        break;
    case bmEdge: {
        if (!borderSides_)
            break;
        unsigned sides = 0;
        if (borderSides_ & fsBottom) sides |= BF_BOTTOM;
        if (borderSides_ & fsLeft) sides |= BF_LEFT;
        if (borderSides_ & fsRight) sides |= BF_RIGHT;
        if (borderSides_ & fsTop) sides |= BF_TOP;
        // The edge is drawn over the full rectangle; only the sides that are set get a 2-pixel
        // inset.
        Canvas->DrawEdge(R, kEdgeFlags[edgeStyle_], sides);
        inner = Inset(R, borderSides_ & fsLeft ? 2 : 0, borderSides_ & fsTop ? 2 : 0,
                      borderSides_ & fsRight ? 2 : 0, borderSides_ & fsBottom ? 2 : 0);
        if (!Transparent) {
            // The background shows where no edge is drawn.
            if (!(borderSides_ & fsLeft)) Canvas->FillRect(Rect(R.Left, R.Top, R.Left + 2, R.Bottom));
            if (!(borderSides_ & fsTop)) Canvas->FillRect(Rect(R.Left, R.Top, R.Right, R.Top + 2));
            if (!(borderSides_ & fsRight)) Canvas->FillRect(Rect(R.Right - 2, R.Top, R.Right, R.Bottom));
            if (!(borderSides_ & fsBottom)) Canvas->FillRect(Rect(R.Left, R.Bottom - 2, R.Right, R.Bottom));
        }
        break;
    }
    case bmWindows:
        if (!windowedOwner_)
            DrawEdgeStyled(Canvas, inner, lsLoweredExt, 0);
        break;
    }
    // Every mode ends with the inner border frames, drawn inside whatever its own frame left.
    return Frames(Canvas, inner, borderInnerWidth_, BorderColor(), Transparent);
}

void TDclBevel::Assign(const TDclObject* Source)
{
    const auto* bevel = dynamic_cast<const TDclBevel*>(Source);
    // Any other kind of source goes to the base Assign.
    if (!bevel)
        return TDclObject::Assign(Source);
    styleInner_ = bevel->styleInner_;
    styleOuter_ = bevel->styleOuter_;
    widthInner_ = bevel->widthInner_;
    widthOuter_ = bevel->widthOuter_;
    borderWidth_ = bevel->borderWidth_;
    borderInnerWidth_ = bevel->borderInnerWidth_;
    borderSides_ = bevel->borderSides_;
    edgeStyle_ = bevel->edgeStyle_;
    mode_ = bevel->mode_;
    standardStyle_ = bevel->standardStyle_;
    std::copy(std::begin(bevel->colors_), std::end(bevel->colors_), colors_);
    windowedOwner_ = bevel->windowedOwner_;
    // All fields are copied first, then Recompute and Change run once each; the setters would run
    // both for every changed field.
    Recompute();
    Change();
}

QString TDclBevel::SummaryText() const
{
    static const char* const names[] = {"Custom style", "Standard style", "Edged style", "Windows style"};
    // The names are indexed by mode_ in TDclBevelMode order.
    return QStringLiteral("{%1}").arg(QString::fromLatin1(names[mode_]));
}
