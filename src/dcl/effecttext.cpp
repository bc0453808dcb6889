/*
 * Lays out and draws captions with 3D effects, a glyph and an optional drop-down arrow.
 * PlanEffectText turns a caption's style, depths, colors and enabled state into a list of offset
 * drawing passes, and DrawEffectText replays those passes on a canvas. CalcCaptionRect measures a
 * caption, adding the effect depth and a border, and places rotated fx captions by setting their
 * position. DrawGlyphAndText builds on both to size, align and paint text beside or above a glyph.
 * It returns the rectangles through its output parameters, and GlyphRect comes back as the focus
 * rectangle. The small helpers map alignments, and the last two query fonts.
 */
#include "dcl/effecttext.h"

#include "dcl/bitmaps.h"
#include "dcl/colorsteps.h"
#include "dcl/edges.h"
#include "dcl/geometry.h"
#include "toolkit/sysutils.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

using namespace dcltext;

// Alignment encodes the column as value % 3 (left, center, right) and the row as value / 3. For
// example, alignment 4 is column 1, row 1; a 10-wide Inner in an Outer spanning 0..100 gets x = 0
// + (100 - 10) / 2 = 45. Work is done in 64 bits and clamped to int, so rectangles near the int
// limits do not overflow.
void AlignRectIn(TDclAlignment Alignment, const TRect& Inner, const TRect& Outer, TRect& Result)
{
    const std::int64_t w = WideWidth(Inner), h = WideHeight(Inner);
    const int column = Alignment % 3, row = Alignment / 3;
    const std::int64_t x = column == 0   ? Outer.Left
                           : column == 1 ? Outer.Left + (WideWidth(Outer) - w) / 2
                                         : Outer.Right - w;
    const std::int64_t y = row == 0   ? Outer.Top
                           : row == 1 ? Outer.Top + (WideHeight(Outer) - h) / 2
                                      : Outer.Bottom - h;
    Result = Rect(ClampToInt(x), ClampToInt(y), ClampToInt(x + w), ClampToInt(y + h));
}

// Each entry equals the column plus four times the row, so 5 (column 2, row 1) gives 0x6.
// Alignment must lie in 0..8, since the table is indexed unchecked.
unsigned AlignmentTextFormat(TDclAlignment Alignment)
{
    static const unsigned formats[] = {0x0, 0x1, 0x2, 0x4, 0x5, 0x6, 0x8, 0x9, 0xA};
    return formats[Alignment];
}

// A null caption or a caption that is not an fx caption is Plain. An fx caption at angle 0 is
// drawn flat with its offset; any other angle is rotated.
TDclCaptionMode CaptionMode(const TDcl3DCaption* Caption)
{
    const auto* fx = dynamic_cast<const TDclFxCaption*>(Caption);
    if (!fx)
        return TDclCaptionMode::Plain;
    return fx->Angle() == 0 ? TDclCaptionMode::FlatFx : TDclCaptionMode::Rotated;
}

// The extra pixels a style adds to the measured size. For example, a raised-shadow style with
// light depth 2 and shadow depth 3 adds 5. Styles not listed add nothing.
int CaptionDepth(const TDcl3DCaption& Caption)
{
    const int L = Caption.LightDepth(), S = Caption.ShadowDepth();
    switch (Caption.Style()) {
    case tdSunken:
    case tdRaised: return L;
    case tdSunkenShadow:
    case tdRaisedShadow:
    case tdPColorSunken:
    case tdPColorRaised: return L + S;
    case tdShadow:
    case tdOutline:
    case tdExtrude:
    case tdExtrudeEnh: return S;
    default: return 0;
    }
}

// Pass offsets are cumulative: DrawEffectText adds each pass to where the previous one drew. For
// tdSunken with L = 2, light is drawn at +2,+2, and the face moves back by -2 to the original
// spot. RightCut narrows the rectangle so that the shifted copies keep within its width.
TDclEffectPlan PlanEffectText(const TDcl3DCaption& Caption, unsigned Options, TColor FontColor, TColor BrushColor)
{
    TDclEffectPlan plan;
    plan.Style = Caption.Style();
    const bool parentColor = plan.Style == tdPColorSunken || plan.Style == tdPColorRaised;
    // Disabled text is greyed only when the Enabled bit is off and the disabled style is not
    // dsNone. ds3d, or dsAuto with Auto3D set, also switches the style to sunken.
    if ((Options & Enabled) || Caption.DisabledStyle() == dsNone) {
        plan.Face = parentColor ? BrushColor : FontColor;
    } else {
        plan.Face = clGrayText;
        if (Caption.DisabledStyle() == ds3d || (Caption.DisabledStyle() == dsAuto && (Options & Auto3D)))
            plan.Style = tdSunken;
    }
    const int L = Caption.LightDepth(), S = Caption.ShadowDepth(), LS = L + S;
    const TColor light = Caption.LightColor(), shadow = Caption.ShadowColor(), face = plan.Face;
    auto& p = plan.Passes;
    switch (plan.Style) {
    case tdSunken:
        plan.RightCut = L;
        p = {{L, L, light}, {-L, -L, face}};
        break;
    case tdRaised:
        plan.RightCut = L;
        p = {{0, 0, light}, {L, L, face}};
        break;
    case tdSunkenShadow:
    case tdPColorSunken:
        plan.RightCut = LS;
        // Example with L = 1 and S = 2: the shadow lands at +0 and the light at +3. The face ends
        // at +2.
        p = {{0, 0, shadow}, {LS, LS, light}, {-L, -L, face}};
        break;
    case tdRaisedShadow:
    case tdPColorRaised:
        plan.RightCut = LS;
        // Example with L = 1 and S = 2: the shadow lands at +3 and the light back at 0. The face
        // ends at +1.
        p = {{LS, LS, shadow}, {-LS, -LS, light}, {L, L, face}};
        break;
    case tdShadow:
        plan.RightCut = S;
        p = {{S, S, shadow}, {-S, -S, face}};
        break;
    case tdOutline: break;
    case tdExtrude:
    case tdExtrudeEnh: {
        // An orientation not matched keeps the step at +1,+1 with no start offset.
        int dx = 1, dy = 1;
        switch (Caption.Orientation()) {
        case toBottomLeft: dx = 1; dy = -1; plan.FirstDY = S + 1; break;
        case toBottomRight: dx = -1; dy = -1; plan.FirstDX = S + 1; plan.FirstDY = S + 1; break;
        case toTopLeft: dx = 1; dy = 1; break;
        case toTopRight: dx = -1; dy = 1; plan.FirstDX = S + 1; break;
        }
        // FirstDX/FirstDY put the start past the far end, so the S one-pixel steps walk toward the
        // face. For toBottomRight with S = 3, the shadows land at +3, +2, +1 and the face stays at
        // +1. For toTopLeft, the shadows land at 1..3 and the face at 3. tdExtrudeEnh colors each
        // step with ColorBetween, from k - 1 = S - 1 for the first step down to 0.
        for (int k = S; k >= 1; --k)
            p.push_back({dx, dy, plan.Style == tdExtrude ? shadow : ColorBetween(shadow, light, k - 1, S)});
        p.push_back({0, 0, face});
        break;
    }
    // tdNone and any other unlisted style draw the face once, unshifted.
    default: p = {{0, 0, face}}; break;
    }
    return plan;
}

namespace {

// The text's size as the classic text call measures it (format with the calculate flag).
QSize MeasureText(const QString& text, const TFont& font, int tracing, unsigned format, int width)
{
    // A scratch canvas is used, so the caller's canvas keeps its font and spacing. The calculate
    // flag makes DrawText return the size in r instead of painting.
    TCanvas canvas;
    canvas.Font()->Assign(font);
    canvas.SetTextCharacterExtra(tracing);
    TRect r = Rect(0, 0, width, 0);
    canvas.DrawText(text, r, format | CalcRect);
    return QSize(r.Width(), r.Height());
}

} // namespace

void DrawEffectText(TCanvas* Canvas, const QString& Text, TDcl3DCaption* Caption, const TRect* ClipRect,
                    unsigned Options, unsigned Format, TRect R)
{
    // Nothing is drawn without a canvas, for empty text, or for an empty rectangle. Without a
    // caption, the text is drawn once with the caller's format.
    if (!Canvas || Text.isEmpty() || WideWidth(R) <= 0 || WideHeight(R) <= 0)
        return;
    TFont* font = Canvas->Font();
    const TColor fontColor = font->Color();
    if (!Caption) {
        TRect r = R;
        Canvas->DrawText(Text, r, Format);
        return;
    }
    const bool clip = Options & ClipText;
    if (clip)
        Canvas->SetClipRect(ClipRect ? *ClipRect : R);
    const TDclCaptionMode mode = CaptionMode(Caption);
    // fx is non-null whenever mode is not Plain, so the rotated branch may dereference it.
    const auto* fx = dynamic_cast<const TDclFxCaption*>(Caption);
    const bool rotated = mode == TDclCaptionMode::Rotated;
    if (rotated)
        Canvas->SetTextAngle(fx->Angle() * 10);
    if (fx)
        R = OffsetRectBy(R, fx->PosX(), fx->PosY());
    if (Caption->Tracing())
        Canvas->SetTextCharacterExtra(Caption->Tracing());
    const TDclEffectPlan plan = PlanEffectText(*Caption, Options, fontColor, Canvas->Brush()->Color());
    Canvas->Brush()->SetStyle(bsClear);
    auto drawAt = [&](TRect r, TColor color) {
        font->SetColor(color);
        if (rotated)
            Canvas->TextOut(r.Left, r.Top, Text);
        else
            Canvas->DrawText(Text, r, Format);
    };
    // Outline has no passes. The text is stroked with a pen of the shadow depth and moved in by
    // half of it, so the stroke stays inside R.
    if (plan.Style == tdOutline) {
        const int S = Caption->ShadowDepth();
        Canvas->Pen()->SetStyle(psSolid);
        Canvas->Pen()->SetColor(plan.Face);
        Canvas->Pen()->SetWidth(S);   // 0 and 1 both stroke one pixel
        Canvas->StrokeText(MovedBy(R.Left, S / 2), MovedBy(R.Top, S / 2), Text);
    } else {
        R.Right = MovedBy(R.Right, -plan.RightCut);
        R = OffsetRectBy(R, plan.FirstDX, plan.FirstDY);
        for (const TDclTextPass& pass : plan.Passes) {
            R = OffsetRectBy(R, pass.DX, pass.DY);
            drawAt(R, pass.Color);
        }
    }
    // The font color is restored, but tracing and the angle are reset to 0 rather than to their
    // earlier values.
    font->SetColor(fontColor);
    if (Caption->Tracing())
        Canvas->SetTextCharacterExtra(0);
    if (rotated)
        Canvas->SetTextAngle(0);
    if (clip)
        Canvas->RemoveClip();
}

// R supplies the left, top and wrap width. The result grows by the measured size plus the depth
// plus 2*(Border+1) on each axis. For example, 40x12 measured text with depth 3 and Border 1 gives
// a width of 40 + 3 + 4 = 47.
void CalcCaptionRect(const QString& Text, const TFont& Font, TDcl3DCaption* Caption, unsigned Format, int Border,
                     bool ShowAccel, bool WordWrap, TRect& R)
{
    const TDclCaptionMode mode = CaptionMode(Caption);
    auto* fx = dynamic_cast<TDclFxCaption*>(Caption);
    const int tracing = Caption ? Caption->Tracing() : 0;
    const int depth = Caption ? CaptionDepth(*Caption) : 0;
    unsigned format = Format | CalcRect | ExpandTabs | (WordWrap ? WordBreak : 0);
    if (!ShowAccel)
        format |= NoPrefix;
    // Empty text, or a lone "&" that would become an accelerator, is measured as a blank so that
    // the caption still gets a line height.
    const QString text = Text.isEmpty() || (ShowAccel && Text == QStringLiteral("&")) ? QStringLiteral(" ") : Text;
    const QSize size = MeasureText(text, Font, tracing, format, ClampToInt(WideWidth(R)));
    if (mode != TDclCaptionMode::Rotated) {
        if (fx)
            fx->SetPosXY(0, 0);
        R.Right = MovedBy(R.Left, std::int64_t(size.width()) + depth);
        R.Bottom = MovedBy(R.Top, std::int64_t(size.height()) + depth);
    } else {
        // For rotated captions R keeps its size apart from the border. The fx position is set so
        // that the text turns about R's center, and c pulls it back by half the effect depth less
        // one, never below 0.
        const int w = size.width() + depth, h = size.height() + depth;
        const double a = fx->Angle() * std::numbers::pi / 180;
        const double cx = R.Left + WideWidth(R) / 2.0, cy = R.Top + WideHeight(R) / 2.0;
        int c = 0;
        switch (Caption->Style()) {
        case tdNone: c = 0; break;
        case tdSunken:
        case tdRaised: c = Caption->LightDepth() / 2 - 1; break;
        case tdSunkenShadow:
        case tdRaisedShadow:
        case tdPColorSunken:
        case tdPColorRaised: c = (Caption->LightDepth() + Caption->ShadowDepth()) / 2 - 1; break;
        default: c = Caption->ShadowDepth() / 2 - 1; break;
        }
        c = std::max(c, 0);
        // The start point is the center moved back half the width along the baseline and half the
        // height across it. The sign of the sin term follows screen y growing downward. For
        // example, at 90° with w = 40, h = 10 and center (50,50), the start is (45,70).
        fx->SetPosX(ClampToInt(RoundedLength(cx - (w / 2) * std::cos(a) - (h / 2) * std::sin(a)) - c));
        fx->SetPosY(ClampToInt(RoundedLength(cy + (w / 2) * std::sin(a) - (h / 2) * std::cos(a)) - c));
    }
    R.Right = MovedBy(R.Right, 2 * (std::int64_t(Border) + 1));
    R.Bottom = MovedBy(R.Bottom, 2 * (std::int64_t(Border) + 1));
}

// Text is measured with CalcCaptionRect and GlyphRect's size is taken as the glyph. The two are
// stacked or set side by side, the block is aligned in DrawRect, and everything is drawn unless
// MeasureOnly is set. On return, GlyphRect holds the focus rectangle.
void DrawGlyphAndText(TCanvas* Canvas, const QString& Text, TDcl3DCaption* Caption, unsigned Format,
                      unsigned Options, bool ShowAccel, bool WordWrap, TBitmap* Glyph, bool Transparent,
                      TColor TransparentColor, TBitmap* Mask, const TDclGlyphTextLayout* Layout, TRect& GlyphRect,
                      const TRect& DrawRect, TRect& TextRectOut, TRect& GlyphRectOut)
{
    static const TDclGlyphTextLayout defaults;
    const TDclGlyphTextLayout& layout = Layout ? *Layout : defaults;
    const auto* buttonLayout = dynamic_cast<const TDclButtonLayout*>(&layout);
    const bool measuring = Options & MeasureOnly;

    // Sizes and places are taken in 64 bits: the rectangles may reach the limits of int.
    const bool hasGlyph = (Glyph || (Options & ReserveGlyph)) && WideWidth(GlyphRect) > 0 && WideHeight(GlyphRect) > 0;
    const bool hasText = !Text.isEmpty();
    // Spacing applies only when both or neither of text and glyph are present; with neither, every
    // size is 0.
    const std::int64_t s = hasGlyph == hasText ? layout.Spacing() : 0;

    std::int64_t tw = 0, th = 0;
    if (hasText) {
        TRect measured = Rect(0, 0, ClampToInt(WideWidth(DrawRect)), 0);
        const TFont& font = Canvas ? *Canvas->Font() : TFont();
        CalcCaptionRect(Text, font, Caption, Format, 0, ShowAccel, WordWrap, measured);
        tw = measured.Width();
        th = measured.Height();
    }
    std::int64_t gw = hasGlyph ? WideWidth(GlyphRect) : 0, gh = hasGlyph ? WideHeight(GlyphRect) : 0;
    const std::int64_t glyphWidth = gw, glyphHeight = gh;
    const bool arrow = buttonLayout && buttonLayout->Arrow();
    const std::int64_t a = arrow ? 2 * buttonLayout->ArrowSize() - 1 : 0;
    const TDclArrowPosition arrowAt = buttonLayout ? buttonLayout->ArrowPosition() : apRightText;
    // An arrow beside the text widens the text's box, while any other arrow position widens the
    // glyph's box. a = 2*ArrowSize - 1.
    if (arrow) {
        if (arrowAt == apRightText || arrowAt == apLeftText)
            tw += a + buttonLayout->ArrowIndent();
        else
            gw += a + buttonLayout->ArrowIndent();
    }

    const TDclTextArrange arrange = layout.AlignText2Glyph();
    const bool sideBySide = arrange <= taRightTop;
    std::int64_t blockW, blockH, t = 0, g = 0;
    if (sideBySide) {
        blockW = gw + s + tw;
        blockH = std::max(gh, th);
        (th < gh ? t : g) = std::llabs(gh - th) / 2;
    } else {
        blockW = std::max(gw, tw);
        blockH = gh + s + th;
        (tw < gw ? t : g) = std::llabs(gw - tw) / 2;
    }
    struct Place { std::int64_t X, Y; };
    Place text{}, glyph{};
    switch (arrange) {
    case taLeft: text = {0, t}; glyph = {tw + s, g}; break;
    case taLeftTop: text = {0, t}; glyph = {tw + s, 0}; break;
    case taRight: text = {gw + s, t}; glyph = {0, 1}; break;
    case taRightTop: text = {gw + s, t}; glyph = {0, g}; break;
    case taTop: text = {t, 0}; glyph = {g, th + s}; break;
    case taTopLeft: text = {t, 0}; glyph = {0, th + s}; break;
    case taBottom: text = {t, gh + s}; glyph = {g, 0}; break;
    case taBottomLeft: text = {t, gh + s}; glyph = {0, 0}; break;
    }
    // The block's corner, then the layout's offsets.
    std::int64_t ox = layout.OffsetX(), oy = layout.OffsetY();
    if (!(Options & NoAlign)) {
        TRect block;
        AlignRectIn(layout.Alignment(), Rect(0, 0, ClampToInt(blockW), ClampToInt(blockH)), DrawRect, block);
        ox += block.Left;
        oy += block.Top;
    }
    // Aligned text is nudged one pixel right and down.
    const std::int64_t textShift = (Options & NoAlign) ? 0 : 1;
    const std::int64_t arrowShift = arrow && arrowAt == apLeftText ? a + buttonLayout->ArrowIndent() : 0;
    auto placed = [](std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
        return Rect(ClampToInt(x), ClampToInt(y), ClampToInt(x + w), ClampToInt(y + h));
    };
    TRect textRect = placed(ox + text.X + textShift + arrowShift, oy + text.Y + textShift, tw, th);
    TRect glyphRect = placed(ox + glyph.X, oy + glyph.Y, gw, gh);
    unsigned format = Format | ExpandTabs;
    if (WordWrap)
        format |= WordBreak | AlignmentTextFormat(layout.Alignment());
    if (Options & CutText) {
        textRect.Right = std::min(textRect.Right, DrawRect.Right);
        textRect.Bottom = std::min(textRect.Bottom, DrawRect.Bottom);
    }

    if (!measuring && Canvas) {
        Canvas->Brush()->SetStyle(bsClear);
        if (hasText) {
            TRect r = textRect;
            // The arrow's room at the right end of the text is kept out of the text drawing.
            if (arrow && arrowAt == apRightText)
                r.Right = MovedBy(r.Right, -(a + buttonLayout->ArrowIndent()));
            // Only the Enabled and ClipText bits are passed on. With no clip rectangle given,
            // clipping uses r itself.
            DrawEffectText(Canvas, Text, Caption, nullptr, Options & (Enabled | ClipText), format, r);
        }
        if (arrow) {
            const int size = buttonLayout->ArrowSize();
            std::int64_t x = 0, y = 0;
            switch (arrowAt) {
            case apRightText: x = std::int64_t(textRect.Right) - a; y = textRect.Top + (th - size) / 2; break;
            case apLeftText:
                x = textRect.Left - a - buttonLayout->ArrowIndent();
                y = textRect.Top + (th - size) / 2;
                break;
            default:
                x = glyphRect.Left + glyphWidth + buttonLayout->ArrowIndent();
                y = glyphRect.Top + (glyphHeight - size) / 2;
                break;
            }
            DrawDropDownArrow(Canvas, ClampToInt(x), ClampToInt(y), Options & Enabled, true, buttonLayout->ArrowColor(),
                              size);
        }
        if (hasGlyph && Glyph) {
            const TRect source = Rect(0, 0, ClampToInt(glyphWidth), ClampToInt(glyphHeight));
            const TRect dest = placed(glyphRect.Left, glyphRect.Top, glyphWidth, glyphHeight);
            // A mask takes precedence over a transparent color.
            const unsigned flags = Mask ? dclbmp::Masked : Transparent ? dclbmp::TransparentColor : 0;
            DrawBitmapExt(Canvas, dest, Glyph, source, Mask, TransparentColor, flags);
        }
    }

    TextRectOut = textRect;
    GlyphRectOut = glyphRect;
    // Later options override earlier ones. The default is DrawRect shrunk by 1. FocusText gives
    // the text grown by 1, FocusGlyph gives the glyph, and FocusBoth or MeasureOnly gives the
    // union grown by 1. Measuring adds one more pixel.
    TRect focus = InflatedRect(DrawRect, -1);
    if (Options & FocusText)
        focus = InflatedRect(textRect, 1);
    if (Options & FocusGlyph)
        focus = glyphRect;
    if (Options & (FocusBoth | MeasureOnly))
        focus = InflatedRect(UnionOfRects(textRect, glyphRect), 1);
    if (measuring)
        focus = InflatedRect(focus, 1);
    GlyphRect = focus;
}

bool IsTrueTypeFont(const TFont& Font)
{
    // A family that scales smoothly counts as TrueType.
    return QFontDatabase::isSmoothlyScalable(QFontInfo(Font.ToQFont()).family());
}

int FontTextHeight(const TFont& Font)
{
    // The height of "Wq" covers a capital and a descender.
    return QFontMetrics(Font.ToQFont()).boundingRect(QStringLiteral("Wq")).height();
}
