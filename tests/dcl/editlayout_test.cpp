/*
 * Tests the pure layout functions behind the edit controls, using measure functions that report
 * fixed pixel widths so every result can be worked out by hand. The functions covered are the
 * password display text, the text origin for each alignment, caret placement and scrolling,
 * hit-testing from a pixel to a caret position, the rectangles of custom and spin buttons,
 * auto-size, and the shifts caused by 3D styles.
 */
#include "dcl/editlayout.h"

#include <gtest/gtest.h>

namespace {

// Every character 7 pixels wide, as a fixed-pitch font would give.
const TDclTextMeasure fixed7 = [](QStringView s) { return int(s.size()) * 7; };

} // namespace

TEST(EditLayout, PasswordDisplayDrivesCaretAndHitTesting)
{
    const QString shown = DclDisplayText(QStringLiteral("abc"), u'*');
    EXPECT_EQ(shown, "***");
    EXPECT_EQ(DclDisplayText(QStringLiteral("abc"), QChar()), "abc");
    // Asterisks narrower than the letters: the caret and the hit-testing follow the asterisks.
    const TDclTextMeasure stars = [](QStringView s) {
        int w = 0;
        for (const QChar c : s)
            w += c == u'*' ? 5 : 9;
        return w;
    };
    // Three asterisks at 5 pixels each give 15; with letters at 9 pixels the caret would sit 12
    // pixels further right.
    EXPECT_EQ(DclPlaceCaret(shown, 4, taLeftJustify, 2, 100, 0, stars).X, 2 - 1 + 15 + 1);
    // The rows of these tests put the cells at 3..8, 8..13 and 13..18, and a click goes to the
    // nearer boundary: x 9 is left of the second cell's middle, 10.5.
    EXPECT_EQ(DclCharIndexAt(shown, 2 + 7, taLeftJustify, 2, 100, 0, stars), 2);
    // At x 11, letters 9 pixels wide would still give 2, so this row shows that the asterisks
    // decide.
    EXPECT_EQ(DclCharIndexAt(shown, 2 + 9, taLeftJustify, 2, 100, 0, stars), 3);
}

TEST(EditLayout, AlignmentAndHitTesting)
{
    // Centring inside 3..100 gives 3 + (97 - 20) / 2 = 41, and 3 + (97 - 98) / 2 = 3 once -0.5 is
    // truncated.
    const struct { TAlignment alignment; int width; int origin; } origins[] = {
        {taLeftJustify, 20, 3}, {taRightJustify, 20, 80}, {taCenter, 20, 41}, {taCenter, 98, 3},   // the half taken toward zero
        {taRightJustify, 0, 100},
    };
    for (const auto& row : origins)
        EXPECT_EQ(DclEditOriginX(row.alignment, 3, 100, row.width), row.origin) << row.alignment;

    // An empty right-aligned text has its caret at the right edge.
    EXPECT_EQ(DclPlaceCaret({}, 1, taRightJustify, 3, 100, 0, fixed7).X, 100);

    const QString text = QStringLiteral("abcd");
    // With an origin of 3, the letter cells are 4..11, 11..18 and so on; x 7 lies before the first
    // middle (7.5) and x 8 lies after it.
    const struct { int x; int pos; } hits[] = {
        {-5, 1}, {7, 1}, {8, 2}, {14, 2}, {15, 3}, {29, 5}, {500, 5}, {0x1FFFF, 1},   // 16-bit x: -1
    };
    for (const auto& row : hits)
        EXPECT_EQ(DclCharIndexAt(text, row.x, taLeftJustify, 3, 100, 0, fixed7), row.pos) << row.x;
    // Unscrolled, x 7 would give 1; the 14-pixel offset moves it two cells on.
    EXPECT_EQ(DclCharIndexAt(text, 7, taLeftJustify, 3, 100, 14, fixed7), 3);   // scrolled by 2 chars
}

TEST(EditLayout, HitTestingNeverPartsACharacter)
{
    // "a", U+1F600 (two units, 14 pixels here) and "b": the middle of the pair is at 14.
    const QString text = QString::fromUtf8("a😀b");
    const struct { int x; int pos; } hits[] = {{4, 1}, {5, 2}, {14, 2}, {15, 4}, {18, 4}, {25, 4}, {26, 5}};
    for (const auto& row : hits)
        EXPECT_EQ(DclCharIndexAt(text, row.x, taLeftJustify, 0, 100, 0, fixed7), row.pos) << row.x;
}

TEST(EditLayout, ScrollFollowsTheCaretAndHomeScrollsBack)
{
    // A rectangle 3..50 and 20 characters: the caret at the end scrolls the text left.
    const QString text(20, u'x');
    const TDclCaretPlacement end = DclPlaceCaret(text, 21, taLeftJustify, 3, 50, 0, fixed7);
    EXPECT_TRUE(end.Repaint);
    EXPECT_EQ(end.ScrollOffset, (3 - 1 + 140) - 50 + 3 + 2);
    EXPECT_LE(end.X, 51);
    EXPECT_GE(end.X, 3);
    const TDclCaretPlacement home = DclPlaceCaret(text, 1, taLeftJustify, 3, 50, end.ScrollOffset, fixed7);
    EXPECT_TRUE(home.Repaint);
    EXPECT_EQ(home.ScrollOffset, 0);
    EXPECT_EQ(home.X, 3);
    const TDclCaretPlacement inside = DclPlaceCaret(text, 3, taLeftJustify, 3, 50, 0, fixed7);
    // Position 3 lies at about 17, well inside 3..50, so nothing scrolls and no repaint is asked
    // for.
    EXPECT_FALSE(inside.Repaint);
}

TEST(EditLayout, CustomButtonsAndAutoSize)
{
    // Two 16-pixel buttons take 32 pixels from the right edge 135, so they start at 103; the text
    // stops one pixel before them.
    const TDclCustomButtonsLayout two = DclLayoutCustomButtons(Rect(2, 2, 135, 23), 2, 16, false);
    EXPECT_EQ(135 - two.TextRight, 33);
    ASSERT_EQ(two.Buttons.size(), 2u);
    EXPECT_EQ(two.Buttons[0], Rect(103, 2, 119, 23));
    EXPECT_EQ(two.Buttons[1], Rect(119, 2, 135, 23));
    // The last flag makes the button start at the top of the control, not at the inner rectangle's
    // top.
    EXPECT_EQ(DclLayoutCustomButtons(Rect(2, 2, 135, 23), 1, 16, true).Buttons[0].Top, 0);

    // The print window's fields: 137 x 25 with the Windows bevel (2 pixels) and no custom button.
    TRect text = Rect(2, 2, 135, 23);
    text.Right = DclLayoutCustomButtons(Rect(2, 2, 135, 23), 0, 16, true).TextRight;
    // A width of -1 gives a 21-pixel spin button, and the text is left one pixel short of it.
    EXPECT_EQ(DclLayoutSpinButton(Rect(2, 2, 135, 23), text, -1), Rect(114, 2, 135, 23));
    EXPECT_EQ(text.Right, 113);
    TRect narrow = Rect(2, 2, 135, 23);
    EXPECT_EQ(DclLayoutSpinButton(Rect(2, 2, 135, 23), narrow, 12).Left, 124);

    EXPECT_EQ(DclAutoSizeWidth(40, 2, 16), 62);
    EXPECT_EQ(DclAutoSizeWidth(137, 2, 16), 137);
    // The height is 16 * 5 / 4 plus twice the bevel: 20 + 4 = 24, and one more when the last flag
    // is true.
    EXPECT_EQ(DclAutoSizeHeight(16, 2, false), 24);
    EXPECT_EQ(DclAutoSizeHeight(16, 2, true), 25);
    EXPECT_EQ(DclAutoSizeHeight(13, 2, true), 21);   // 13 * 5 / 4 taken toward zero
}

TEST(EditLayout, ThreeDStylesShiftSelectionAndCaret)
{
    const struct {
        TDclThreeDStyle style;
        TDclThreeDOrientation orientation;
        int x, height, caret, extrude;
    } rows[] = {
        // light depth 1, shadow depth 4
        {tdNone, toBottomLeft, 0, 0, 0, 0},
        {tdSunken, toBottomLeft, 0, 1, 4, 0},
        {tdRaised, toBottomLeft, 1, 0, 1, 0},
        {tdSunkenShadow, toBottomLeft, 4, 1, 4, 0},
        {tdRaisedShadow, toBottomLeft, 1, 4, 1, 0},
        {tdExtrudeEnh, toBottomLeft, 5, 4, 0, 4},
        {tdExtrudeEnh, toBottomRight, 1, 4, 0, 0},
        {tdExtrude, toTopLeft, 4, 0, 0, 4},
        {tdExtrude, toTopRight, 4, 0, 0, 0},
    };
    for (const auto& row : rows) {
        const TDclDepthShift shift = DclSelectionShift(row.style, row.orientation, 1, 4);
        EXPECT_EQ(shift.X, row.x) << int(row.style);
        EXPECT_EQ(shift.Height, row.height) << int(row.style);
        EXPECT_EQ(DclCaretDepthShift(row.style, 1, 4), row.caret) << int(row.style);
        EXPECT_EQ(DclCaretExtrudeShift(row.style, row.orientation, 4), row.extrude) << int(row.style);
    }
}
