#pragma once

#include <array>
#include <cstdint>

// The spin button's parts as bits, in the order their states are recomputed.
enum TDclSpinPart : std::uint8_t { spUp = 1, spDown = 2, spLeft = 4, spRight = 8 };
// A part's state: its image column in the face.
enum TDclSpinPartState : std::uint8_t { spsNormal, spsHot, spsPressed, spsDisabled };

// Which part lies under a point of a w x h button: the up/down pair splits along the diagonal
// from the bottom-left to the top-right corner, or into stacked halves when themed or not
// diagonal; other sets share the width in part order. 0 outside.
std::uint8_t DclSpinPartAt(std::uint8_t parts, bool diagonal, bool themed, int w, int h, int x, int y);

// The rectangle of a part where the parts are rectangles (stacked halves, or slots side by side
// in part order); {x, y, width, height}.
struct TDclSpinPartRect {
    int X, Y, Width, Height;
};
TDclSpinPartRect DclSpinPartRect(std::uint8_t parts, TDclSpinPart part, int w, int h);

// The visual-styles part that draws a part in a state: the "SPIN" class's up and down parts for
// the stacked pair, the "SCROLLBAR" class's arrow buttons for any other set.
struct TDclSpinThemePart {
    const char* ThemeClass;
    int Part;
    int State;
};
TDclSpinThemePart DclSpinThemePart(std::uint8_t parts, TDclSpinPart part, TDclSpinPartState state);

// The face cache holds four images per existing part, side by side in part order: the x of a
// part's image in a state.
int DclSpinFaceColumn(std::uint8_t parts, TDclSpinPart part, TDclSpinPartState state, int partWidth);

// Part states as the pointer and the left button leave them.
class TDclSpinPartStates {
public:
    std::uint8_t Parts = spUp;

    TDclSpinPartState State(TDclSpinPart part) const { return states_[Index(part)]; }
    // Every part normal when enabled, disabled otherwise.
    void SetEnabled(bool enabled);
    // Recomputes each existing part; answers the parts whose state changed.
    std::uint8_t Recompute(bool enabled, std::uint8_t partUnderPointer, bool leftDown);
    // A left press: answers the parts that became pressed, whose clicks fire (only those, so a
    // part left hot from hovering does not fire too).
    std::uint8_t Press(bool enabled, std::uint8_t partUnderPointer);
    // The parts held pressed, which fire on each repeat.
    std::uint8_t Pressed() const;
    // The pointer left: no part stays hot.
    std::uint8_t Leave(bool enabled) { return Recompute(enabled, 0, false); }

private:
    static int Index(TDclSpinPart part);
    std::array<TDclSpinPartState, 4> states_{};
};

// The auto-repeat: the first repeat comes Interval + 200 ms after the press, the next ones every
// Interval ms. The control's timer takes CurrentInterval() after each call.
class TDclSpinRepeat {
public:
    std::uint16_t Interval = 100;

    bool Active() const { return active_; }
    int CurrentInterval() const { return current_; }
    void Press();
    // A tick: answers whether the pressed parts fire (only while the button holds the capture).
    bool Tick(bool captured);
    // Any release ends the repeat.
    void Release() { active_ = false; }

private:
    bool active_ = false;
    int current_ = 0;
};
