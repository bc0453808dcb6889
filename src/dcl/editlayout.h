#pragma once

#include "dcl/dcltypes.h"
#include "toolkit/stdctrls.h"
#include "toolkit/types.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

// The custom edit's geometry without a window: the control measures text with its canvas (font
// and character spacing set) and hands that measure in.
using TDclTextMeasure = std::function<int(QStringView)>;

// The text shown: every character as the password character, unless that is #0.
QString DclDisplayText(const QString& text, QChar passwordChar);

// Where the text starts in [left, right) for its alignment; the centre's half is taken toward zero.
int DclEditOriginX(TAlignment alignment, int left, int right, int textWidth);

struct TDclCaretPlacement {
    int ScrollOffset;   // the scroll that keeps the caret inside the text rectangle
    int X;              // where the caret stands
    bool Repaint;       // the scroll changed
};

// Scrolls so that the caret at caretPos (from 1) shows, as the edit does after every caret move.
// `depthShift` is what the 3D caption style adds before the text (its depths), `extrudeShift`
// what it adds behind each character.
TDclCaretPlacement DclPlaceCaret(const QString& display, int caretPos, TAlignment alignment, int left,
                                 int right, int scrollOffset, const TDclTextMeasure& measure,
                                 int depthShift = 0, int extrudeShift = 0);

// The caret position (from 1) for a client x: the first character whose middle reaches x; never
// inside a character of more than one unit.
int DclCharIndexAt(const QString& display, int x, TAlignment alignment, int left, int right,
                   int scrollOffset, const TDclTextMeasure& measure);

// Automatic size: the height for the text height of "Qp", the width for the custom buttons.
int DclAutoSizeHeight(int textHeight, int bevelWidth, bool windowsBevel);
int DclAutoSizeWidth(int width, int buttonCount, int buttonWidth);

// The custom buttons inside the right end of the inner rectangle: the text area's new right
// edge and each button's rectangle, left to right.
struct TDclCustomButtonsLayout {
    int TextRight;
    std::vector<TRect> Buttons;
};
TDclCustomButtonsLayout DclLayoutCustomButtons(const TRect& inner, int count, int buttonWidth,
                                               bool topAtZero);

// What a 3D caption style adds around the text: the selection box's shift right and extra
// height, and the caret's shift before the text and behind each character.
struct TDclDepthShift {
    int X;
    int Height;
};
TDclDepthShift DclSelectionShift(TDclThreeDStyle style, TDclThreeDOrientation orientation,
                                 int lightDepth, int shadowDepth);
int DclCaretDepthShift(TDclThreeDStyle style, int lightDepth, int shadowDepth);
int DclCaretExtrudeShift(TDclThreeDStyle style, TDclThreeDOrientation orientation, int shadowDepth);

// The spin edit's button inside the right end of the text area: as wide as given, or as the
// inner area is high for -1. Answers the button's rectangle; the text area's right edge moves to
// one pixel left of it.
TRect DclLayoutSpinButton(const TRect& inner, TRect& textArea, int spinButtonWidth);
