/*
 * Computes the custom edit's text layout from a measure function that the control supplies. It
 * works out the text shown, where the text starts for its alignment, where the caret stands and
 * how far the text must scroll to show it, and which caret position a mouse x picks. It also gives
 * the sizes and rectangles for auto-size, the custom buttons, the spin button and the 3D caption
 * styles. Positions are 1-based caret positions. Nothing here touches a window, so each answer
 * comes only from the arguments.
 */
#include "dcl/editlayout.h"

#include "dcl/caretstops.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

QString DclDisplayText(const QString& text, QChar passwordChar)
{
    // Every UTF-16 unit becomes one password character, so a surrogate pair shows as two.
    return passwordChar.isNull() ? text : QString(text.size(), passwordChar);
}

int DclEditOriginX(TAlignment alignment, int left, int right, int textWidth)
{
    switch (alignment) {
    case taRightJustify: return right - textWidth;
    // Text wider than the area starts left of `left`. Example: left 0, right 10, width 15 gives
    // -5/2 = -2.
    case taCenter: return left + (right - left - textWidth) / 2;
    default: return left;
    }
}

namespace {

// The caret's x is the origin plus the width of the text before the caret, minus the scroll. Caret
// position 1 measures an empty prefix, and empty text answers the origin without calling the
// measure.
int CaretX(const QString& display, int caretPos, int origin, int scrollOffset,
           const TDclTextMeasure& measure, int extrudeShift)
{
    if (display.isEmpty())
        return origin;
    return origin + measure(QStringView(display).left(caretPos - 1)) - scrollOffset + extrudeShift;
}

} // namespace

TDclCaretPlacement DclPlaceCaret(const QString& display, int caretPos, TAlignment alignment, int left,
                                 int right, int scrollOffset, const TDclTextMeasure& measure,
                                 int depthShift, int extrudeShift)
{
    // The origin sits one pixel left of the aligned start plus the depth shift, so the scroll
    // tests compare that pixel. X adds it back at the end.
    const int origin = DclEditOriginX(alignment, left, right, measure(display)) + depthShift - 1;
    TDclCaretPlacement p{scrollOffset, 0, false};
    int x = CaretX(display, caretPos, origin, p.ScrollOffset, measure, extrudeShift);
    // Past the right edge, the scroll grows so that the caret comes back inside. Example: left 2,
    // right 100, x 130: the scroll grows by 30+2+2 = 34 and x becomes 96.
    if (x > right) {
        p.ScrollOffset += (x - right + left) + 2;
        p.Repaint = true;
    } else if (x < left && p.ScrollOffset != 0) {
        p.ScrollOffset = std::max(0, p.ScrollOffset - (std::abs(x) + left) - 2);
        p.Repaint = true;
    }
    // Recomputed with the new scroll, so X always matches the ScrollOffset returned.
    x = CaretX(display, caretPos, origin, p.ScrollOffset, measure, extrudeShift);
    p.X = x + 1;
    return p;
}

int DclCharIndexAt(const QString& display, int x, TAlignment alignment, int left, int right,
                   int scrollOffset, const TDclTextMeasure& measure)
{
    // The mouse x comes as a signed 16-bit value of the message.
    const int target = std::int16_t(x);
    // No depth or extrude shift here, unlike DclPlaceCaret.
    const int origin = DclEditOriginX(alignment, left, right, measure(display));
    // Character by character as the reader sees them: a surrogate pair is measured whole.
    const TDclCaretStops stops(display);
    // Each character's right edge on screen is edge. The first character whose middle (edge minus
    // half its width) is at or right of the target wins. Example: two 10-pixel characters from
    // origin 0 with no scroll: x 4 gives 1, x 7 gives 2, and x 16 gives 3.
    for (int i = 1; i <= display.size(); i = stops.Next(i)) {
        const int next = stops.Next(i);
        const int edge = origin + measure(QStringView(display).left(next - 1)) - scrollOffset;
        if (edge - measure(QStringView(display).mid(i - 1, next - i)) / 2 >= target)
            return i;
    }
    return int(display.size()) + 1;
}

int DclAutoSizeHeight(int textHeight, int bevelWidth, bool windowsBevel)
{
    // Integer arithmetic: text height 13 gives 16, plus 5 for the windows bevel or twice the bevel
    // width otherwise.
    return textHeight * 5 / 4 + (windowsBevel ? 5 : 2 * bevelWidth);
}

int DclAutoSizeWidth(int width, int buttonCount, int buttonWidth)
{
    // Never shrinks the width. Example: three buttons of 17 ask for at least 81.
    return std::max(width, buttonCount * buttonWidth + 30);
}

// The buttons take count*buttonWidth+1 pixels from the right of inner. Example: inner (2,2,102,22)
// with two buttons of 15 gives TextRight 71 and buttons (72,2,87,22) and (87,2,102,22). topAtZero
// starts them at 0 but keeps inner's height. A count of zero gives TextRight at inner.Right-1 and
// no buttons.
TDclCustomButtonsLayout DclLayoutCustomButtons(const TRect& inner, int count, int buttonWidth,
                                               bool topAtZero)
{
    TDclCustomButtonsLayout layout;
    layout.TextRight = inner.Right - (count * buttonWidth + 1);
    const int top = topAtZero ? 0 : inner.Top;
    for (int i = 0; i < count; ++i) {
        const int x = i * buttonWidth + layout.TextRight + 1;
        layout.Buttons.push_back(Rect(x, top, x + buttonWidth, top + inner.Bottom - inner.Top));
    }
    return layout;
}

namespace {

// The first and third orientations put the extrusion on the left.
bool ExtrudesLeft(TDclThreeDOrientation orientation)
{
    return orientation == toBottomLeft || orientation == toTopLeft;
}

} // namespace

TDclDepthShift DclSelectionShift(TDclThreeDStyle style, TDclThreeDOrientation orientation,
                                 int lightDepth, int shadowDepth)
{
    // Styles not listed add nothing. For tdExtrudeEnh the shadow depth is added to X only when the
    // extrusion is on the left.
    switch (style) {
    case tdSunken: return {0, lightDepth};
    case tdRaised: return {lightDepth, 0};
    case tdSunkenShadow: return {shadowDepth, lightDepth};
    case tdRaisedShadow: return {lightDepth, shadowDepth};
    case tdExtrudeEnh:
        return {ExtrudesLeft(orientation) ? lightDepth + shadowDepth : lightDepth, shadowDepth};
    case tdExtrude: return {shadowDepth, 0};
    default: return {0, 0};
    }
}

int DclCaretDepthShift(TDclThreeDStyle style, int lightDepth, int shadowDepth)
{
    // Sunken styles shift by the shadow depth and raised styles by the light depth. Extrusions
    // shift only through DclCaretExtrudeShift.
    switch (style) {
    case tdSunken:
    case tdSunkenShadow: return shadowDepth;
    case tdRaised:
    case tdRaisedShadow: return lightDepth;
    default: return 0;
    }
}

int DclCaretExtrudeShift(TDclThreeDStyle style, TDclThreeDOrientation orientation, int shadowDepth)
{
    return (style == tdExtrude || style == tdExtrudeEnh) && ExtrudesLeft(orientation) ? shadowDepth : 0;
}

TRect DclLayoutSpinButton(const TRect& inner, TRect& textArea, int spinButtonWidth)
{
    // For -1 the width equals the inner height. textArea.Right is moved first, and the button is
    // placed one pixel right of it.
    const int width = spinButtonWidth == -1 ? inner.Height() : spinButtonWidth;
    textArea.Right -= width;
    const int left = textArea.Right + 1;
    return Rect(left, inner.Top, left + width, inner.Bottom);
}
