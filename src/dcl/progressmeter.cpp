/*
 * Computes and paints a progress meter. TDclMeterValue keeps a 0–100 position and an application
 * value in step within min/max bounds, and decides when a change is big enough to repaint.
 * TDclMeterLook turns a percentage into a filled rectangle and an empty one, and paints them as a
 * solid bar, a row of blocks, an owner-drawn bar or a themed bar. Paint fills the client, draws
 * the frame, splits the inner area with SplitArea and hands both parts to PaintBar, which picks a
 * style through EffectiveStyle and ends with the optional text. TDclSmallBar holds the block count
 * and gaps that BlockSize, LitBlocks and AutoSizeBar all read.
 */
#include "dcl/progressmeter.h"

#include "dcl/edges.h"
#include "dcl/effecttext.h"
#include "platform/themes.h"
#include "toolkit/sysutils.h"

#include <algorithm>

void TDclSmallBar::Set(int Index, int Value)
{
    // Any index outside 0..2 is ignored, because values_ has only three entries.
    if (Index < 0 || Index > 2)
        return;
    // The block count has a floor of 1 because BlockSize and SmallBarDelta divide by it; the gaps
    // may be 0.
    const int low = Index == 0 ? 1 : 0;
    // The value is clamped before it is narrowed to a byte, so Set(0, 0) stores 1 and Set(1, 300)
    // stores 255.
    Store(values_[Index], std::uint8_t(std::clamp(Value, low, 255)));
}

void TDclSmallBar::Assign(const TDclObject* Source)
{
    // Only another TDclSmallBar is copied field by field; any other source goes to the base
    // Assign.
    const auto* other = dynamic_cast<const TDclSmallBar*>(Source);
    if (!other)
        return TDclObject::Assign(Source);
    autoSize_ = other->autoSize_;
    barColor_ = other->barColor_;
    // All three values are copied, and a single Change is fired afterwards rather than one per
    // field.
    std::copy(std::begin(other->values_), std::end(other->values_), values_);
    Change();
}

bool IsVertical(TDclMeterDirection Direction)
{
    return Direction == mdVertical || Direction == mdVerticalReverse;
}

int SmallBarDelta(const TDclSmallBar& SmallBar)
{
    // Half of one block's share of 100 percent: 10 blocks give 100/10 = 10, shifted right to 5.
    // With 255 blocks, 100/255 is 0, and the max lifts the result to 1.
    return std::max(1, (100 / SmallBar.BarCount()) >> 1);
}

// ---------------------------------------------------------------- values

int TDclMeterValue::PositionOf(std::int64_t User, std::int64_t Min, std::int64_t Max)
{
    // Equal bounds would divide by zero, so such a range always reports position 0.
    if (Max == Min)
        return 0;
    // The differences are taken in 64 bits and then in double, so int32 extremes do not overflow.
    // User 50 on 0..200 gives 0.25 * 100 = 25; values outside the bounds clamp to 0 or 100.
    return int(std::clamp<long long>(Round(double(User - Min) / double(Max - Min) * 100), 0, 100));
}

std::int32_t TDclMeterValue::UserValueOf(int Position, std::int64_t Min, std::int64_t Max)
{
    // This is the inverse of PositionOf at whole-percent resolution: position 25 on 0..200 gives
    // 0.25 * 200 + 0 = 50.
    return std::int32_t(Round(Position * 0.01 * double(Max - Min)) + Min);
}

bool TDclMeterValue::SetPosition(int Value)
{
    // The value is clamped before the comparison, so SetPosition(150) at position 100 reports no
    // change.
    const int p = std::clamp(Value, 0, 100);
    if (p == position_)
        return false;
    position_ = std::uint8_t(p);
    // The user value is derived from the position, so any finer user value that was set earlier is
    // replaced by the percent step.
    userValue_ = UserValueOf(p, minValue_, maxValue_);
    return true;
}

bool TDclMeterValue::SetUserValue(std::int32_t Value)
{
    // The raw argument is compared first; the stored value is then clamped into the bounds and the
    // position is recomputed from it.
    if (Value == userValue_)
        return false;
    userValue_ = std::clamp(Value, minValue_, maxValue_);
    position_ = std::uint8_t(PositionOf(userValue_, minValue_, maxValue_));
    return true;
}

bool TDclMeterValue::SetMaxValue(std::int32_t Value)
{
    return SetBound(Value, minValue_, true);
}

bool TDclMeterValue::SetMinValue(std::int32_t Value)
{
    return SetBound(Value, maxValue_, false);
}

bool TDclMeterValue::SetBound(std::int32_t Value, std::int32_t Other, bool Upper)
{
    // A value equal to either current bound is refused: SetMaxValue(0) with bounds 0..100 changes
    // nothing and returns false.
    if (Value == maxValue_ || Value == minValue_)
        return false;
    // The new value and the other bound make the range, whichever is larger; a value that
    // falls outside goes to the bound just set.
    minValue_ = std::min(Value, Other);
    // Example: bounds 0..100, user value 30, SetMaxValue(-50). The bounds become -50..0, and 30
    // lies above 0, so with Upper the user value becomes 0.
    maxValue_ = std::max(Value, Other);
    if (userValue_ < minValue_ || userValue_ > maxValue_)
        userValue_ = Upper ? maxValue_ : minValue_;
    // The position is recomputed even when the user value is kept, because the range it is
    // measured against has changed.
    position_ = std::uint8_t(PositionOf(userValue_, minValue_, maxValue_));
    return true;
}

bool TDclMeterValue::WantsPaint(int Percent, bool Redraw) const
{
    if (Redraw)
        return true;
    // With delta 5 and 40 last painted, 44 does not repaint and 45 does.
    if (std::abs(Percent - lastPainted_) >= delta_)
        return true;
    // Reaching either end always paints, even below the delta: with delta 5 and 98 last painted,
    // 100 still paints, so the bar can show exactly full or empty.
    return Percent != lastPainted_ && (Percent == 0 || Percent == 100);
}

// ---------------------------------------------------------------- look

TDclMeterLook::TDclMeterLook()
{
    Bevel.BeginObjectUpdate();
    Bevel.SetStyleOuter(TDclBevelStyle::bvLowered);
    Bevel.EndObjectUpdate(false);
}

int TDclMeterLook::BlockSize(const TRect& Area) const
{
    const int n = SmallBar.BarCount();
    // One gap per block is taken from the length, and the rest is shared out: width 130, HSpace 3
    // and 10 blocks give (130 - 30) / 10 = 10.
    if (IsVertical(Direction))
        return int(Round(double(Area.Height() - SmallBar.VSpace() * n) / n));
    return int(Round(double(Area.Width() - SmallBar.HSpace() * n) / n));
}

int TDclMeterLook::LitBlocks(int Percent) const
{
    // The share of blocks lit at the percentage: 40% of 10 blocks lights 4.
    return int(Round(Percent * 0.01 * SmallBar.BarCount()));
}

void TDclMeterLook::SplitArea(const TRect& A, int Percent, TRect& Dest, TRect& NotDest) const
{
    // The min keeps the filled length inside the area for percentages over 100; width 200 at 30%
    // fills 60 pixels, so Dest is 0..60 and NotDest is 60..200.
    auto len = [Percent](int n) { return std::min<int>(n, int(Round(Percent * 0.01 * n))); };
    const int w = len(A.Width()), h = len(A.Height());
    // The plain directions fill from the left or the top; the reverse directions fill from the
    // right or the bottom.
    switch (Direction) {
    case mdHorizontal:
        Dest = Rect(A.Left, A.Top, A.Left + w, A.Bottom);
        NotDest = Rect(A.Left + w, A.Top, A.Right, A.Bottom);
        break;
    case mdVertical:
        Dest = Rect(A.Left, A.Top, A.Right, A.Top + h);
        NotDest = Rect(A.Left, A.Top + h, A.Right, A.Bottom);
        break;
    case mdHorizontalReverse:
        Dest = Rect(A.Right - w, A.Top, A.Right, A.Bottom);
        NotDest = Rect(A.Left, A.Top, A.Right - w, A.Bottom);
        break;
    case mdVerticalReverse:
        Dest = Rect(A.Left, A.Bottom - h, A.Right, A.Bottom);
        NotDest = Rect(A.Left, A.Top, A.Right, A.Bottom - h);
        break;
    }
}

TDclProgressStyle TDclMeterLook::EffectiveStyle() const
{
    // A themed control always paints the themed bar, whatever Style says.
    if (Themed)
        return pgXPBar;
    // If the themed bar is asked for while no visual style is active, the block bar is painted
    // instead.
    if (Style == pgXPBar && !platform::themeService().themeActive())
        return pgSmallBar;
    return Style;
}

bool TDclMeterLook::AutoSizeBar(int& Width, int& Height, bool Aligned) const
{
    // Only the two block styles resize themselves, and only when the control is not aligned and
    // the block bar's AutoSize is on.
    if ((Style != pgSmallBar && Style != pgSmallBarColor) || Aligned || !SmallBar.AutoSize())
        return false;
    // The frame is taken off both sides before the block size is computed and added back into the
    // wanted size.
    const int b = 2 * Bevel.Width();
    const int s = BlockSize(Rect(0, 0, Width - b, Height - b));
    const int n = SmallBar.BarCount();
    if (IsVertical(Direction)) {
        // Blocks, one gap after each, a leading gap and the frame. Width 132, bevel 1: area 130, s
        // = 10, wanted = 13 * 10 + 3 + 2 = 135, so Width becomes 135. A second call with 135 gives
        // s = 10 again and keeps it.
        const int wanted = (s + SmallBar.VSpace()) * n + SmallBar.VSpace() + b;
        if (wanted == Height)
            return false;
        Height = wanted;
    } else {
        const int wanted = (s + SmallBar.HSpace()) * n + SmallBar.HSpace() + b;
        if (wanted == Width)
            return false;
        Width = wanted;
    }
    return true;
}

void TDclMeterLook::Paint(TCanvas* Canvas, const TRect& Client, int Percent)
{
    // The whole client is filled first, so any part that the frame or the bar does not cover shows
    // Color.
    Canvas->Brush()->SetColor(Color);
    Canvas->FillRect(Client);
    TRect area;
    platform::ThemeService& themes = platform::themeService();
    // The theme draws the frame when the control is themed, or when styles are active and the
    // bevel asks for the Windows look; otherwise the bevel paints the frame and returns the area
    // inside it.
    if (Themed || (themes.themeActive() && Bevel.Mode() == bmWindows)) {
        themes.drawBackground(QStringLiteral("PROGRESS"), IsVertical(Direction) ? 2 : 1, 0,
                              QRect(Client.Left, Client.Top, Client.Width(), Client.Height()));
        // The styles' frame of a progress bar is one pixel wide.
        area = Rect(Client.Left + 1, Client.Top + 1, Client.Right - 1, Client.Bottom - 1);
    } else {
        area = Bevel.PaintBevel(Canvas, Client, false);
    }
    TRect dest, notDest;
    SplitArea(area, Percent, dest, notDest);
    PaintBar(Canvas, dest, notDest, area, Percent);
}

void TDclMeterLook::PaintBar(TCanvas* Canvas, const TRect& Dest, const TRect& NotDest, const TRect& Area, int Percent)
{
    switch (EffectiveStyle()) {
    case pgBar: {
        Canvas->Brush()->SetColor(BarColor);
        Canvas->FillRect(Dest);
        // The edge is drawn only when the filled part is not empty.
        if (Percent > 0) {
            TRect frame = Dest;
            DrawEdgeStyled(Canvas, frame, Bar3D, 0);
        }
        DrawMeterText(Canvas, Dest, NotDest, Area, Percent, BarColor);
        break;
    }
    case pgSmallBar:
    case pgSmallBarColor: {
        const int s = BlockSize(Area), lit = LitBlocks(Percent), n = SmallBar.BarCount();
        const int hs = SmallBar.HSpace(), vs = SmallBar.VSpace();
        // A block size of 0 means the area is too small for the block count, so one rectangle,
        // inset by the gaps, covers Dest instead.
        if (s == 0) {
            Canvas->Brush()->SetColor(SmallBar.BarColor());
            Canvas->FillRect(Rect(Dest.Left + hs, Dest.Top + vs, Dest.Right - hs, Dest.Bottom - vs));
        } else {
            // Only pgSmallBarColor consults OnGetColor. The handler receives the block's number
            // counted from the start of filling, and may change the colour.
            const bool custom = EffectiveStyle() == pgSmallBarColor;
            for (int i = 0; i < lit; ++i) {
                TColor colour = SmallBar.BarColor();
                if (custom && OnGetColor)
                    OnGetColor(i, colour);
                const bool reverse = Direction == mdHorizontalReverse || Direction == mdVerticalReverse;
                // The reverse directions number the blocks from the far end: with 10 blocks, block
                // 0 is drawn in slot 9.
                const int k = reverse ? n - 1 - i : i;
                TRect block;
                // Slot k spans s pixels after its leading gap: with s = 10 and gap 3, slot 2 runs
                // from Left + 29 to Left + 39.
                if (IsVertical(Direction))
                    block = Rect(Area.Left + hs, Area.Top + vs + k * (s + vs), Area.Right - hs, Area.Top + (k + 1) * (s + vs));
                else
                    block = Rect(Area.Left + hs + k * (s + hs), Area.Top + vs, Area.Left + (k + 1) * (s + hs), Area.Bottom - vs);
                Canvas->Brush()->SetColor(colour);
                Canvas->FillRect(block);
            }
        }
        // The text passes use the block bar colour over the empty part.
        DrawMeterText(Canvas, Dest, NotDest, Area, Percent, SmallBar.BarColor());
        break;
    }
    case pgOwnerDraw:
        // Without a handler nothing is drawn over the background that was already filled.
        if (OnPaint)
            OnPaint(Canvas, Dest, NotDest, Area);
        break;
    case pgXPBar:
        // The themed fill covers only Dest; Paint has already drawn the frame.
        platform::themeService().drawBackground(QStringLiteral("PROGRESS"), IsVertical(Direction) ? 4 : 3, 0,
                                                QRect(Dest.Left, Dest.Top, Dest.Width(), Dest.Height()));
        break;
    }
}

void TDclMeterLook::DrawMeterText(TCanvas* Canvas, const TRect& Dest, const TRect& NotDest, const TRect& Area,
                                  int Percent, TColor BarColour)
{
    if (OptionsText == toNoText)
        return;
    // The text is either the Caption or the percentage followed by a percent sign.
    const QString text = OptionsText == toCaption ? Caption : QStringLiteral("%1%").arg(Percent);
    *Canvas->Font() = Font;
    Canvas->Brush()->SetStyle(bsClear);
    unsigned format = dcltext::SingleLine | dcltext::VCenter | dcltext::NoPrefix;
    if (Alignment == taCenter)
        format |= dcltext::Center;
    else if (Alignment == taRightJustify)
        format |= dcltext::Right;
    const unsigned options = Enabled ? dcltext::Enabled : 0;
    // With UseFontColor the text is drawn once over the whole area in the font's own colour.
    if (UseFontColor) {
        DrawEffectText(Canvas, text, &Font3D, nullptr, options, format, Area);
        return;
    }
    // Two passes: over the filled part the text takes the background Color, and over the empty
    // part it takes the bar colour. Each pass is clipped, so the text changes colour exactly where
    // the bar ends.
    const struct { const TRect& clip; TColor colour; } passes[] = {{Dest, Color}, {NotDest, BarColour}};
    for (const auto& pass : passes) {
        // An empty part is skipped; at 0% Dest has no width, so only the NotDest pass runs.
        if (pass.clip.Width() <= 0 || pass.clip.Height() <= 0)
            continue;
        Canvas->Font()->SetColor(pass.colour);
        Canvas->Brush()->SetStyle(bsClear);
        DrawEffectText(Canvas, text, &Font3D, &pass.clip, options | dcltext::ClipText, format, Area);
    }
}
