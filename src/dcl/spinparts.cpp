/*
 * Hit-tests, lays out and maps to theme parts and face images the parts of a spin button, given as
 * a bit set of up, down, left and right, and tracks each part's state and the auto-repeat timing.
 * Every function walks the parts in the one order of kOrder, so the slot a point falls in, that
 * slot's rectangle and its face column agree. Press answers the parts that fire at once, and while
 * Tick answers true, Pressed gives the parts to fire again.
 */
#include "dcl/spinparts.h"

#include <algorithm>

namespace {

constexpr TDclSpinPart kOrder[] = {spUp, spDown, spLeft, spRight};

} // namespace

std::uint8_t DclSpinPartAt(std::uint8_t parts, bool diagonal, bool themed, int w, int h, int x, int y)
{
    if (x < 0 || y < 0 || x >= w || y >= h || parts == 0)
        return 0;
    if (parts == (spUp | spDown)) {
        // Stacked halves give the top part the odd middle row: with h = 21, rows 0 to 10 are up
        // and 11 to 20 are down, as DclSpinPartRect lays them out.
        if (themed || !diagonal)
            return y < (h + 1) / 2 ? spUp : spDown;
        // Above the line from (0, h) to (w, 0) is the up part.
        return std::int64_t(y) * w + std::int64_t(x) * h < std::int64_t(w) * h ? spUp : spDown;
    }
    // Any other set shares the width equally: with up, left and right (count 3) and w = 30, x = 15
    // gives slot 1, and the second walk skips up for slot 0 and returns left.
    int count = 0;
    for (const TDclSpinPart part : kOrder)
        count += (parts & part) ? 1 : 0;
    int slot = x * count / w;
    for (const TDclSpinPart part : kOrder)
        if ((parts & part) && slot-- == 0)
            return part;
    return 0;
}

TDclSpinPartRect DclSpinPartRect(std::uint8_t parts, TDclSpinPart part, int w, int h)
{
    if (parts == (spUp | spDown)) {
        const int half = (h + 1) / 2;
        return part == spUp ? TDclSpinPartRect{0, 0, w, half} : TDclSpinPartRect{0, half, w, h - half};
    }
    int count = 0, index = 0;
    for (const TDclSpinPart p : kOrder) {
        if (p == part)
            index = count;
        count += (parts & p) ? 1 : 0;
    }
    if (count == 0)
        return {0, 0, 0, 0};
    // The first x whose slot (x * count / w) is the part's, as DclSpinPartAt counts.
    auto edge = [&](int slot) { return (slot * w + count - 1) / count; };
    // edge rounds slot * w / count up: with w = 10 and three parts the edges are 0, 4, 7 and 10,
    // giving widths 4, 3 and 3, and DclSpinPartAt puts x = 3 in slot 0 and x = 4 in slot 1.
    return {edge(index), 0, edge(index + 1) - edge(index), h};
}

TDclSpinThemePart DclSpinThemePart(std::uint8_t parts, TDclSpinPart part, TDclSpinPartState state)
{
    const int s = int(state);
    if (parts == (spUp | spDown))
        return {"SPIN", part == spUp ? 1 : 2, s + 1};
    // The scroll bar's arrow button: up, down, left and right each take four states.
    const int base = part == spUp ? 1 : part == spDown ? 5 : part == spLeft ? 9 : 13;
    return {"SCROLLBAR", 1, base + s};
}

int DclSpinFaceColumn(std::uint8_t parts, TDclSpinPart part, TDclSpinPartState state, int partWidth)
{
    // Each existing part before this one takes four images: for up and down, down hot at width 16
    // sits at (4 + 1) * 16 = 80.
    int before = 0;
    for (const TDclSpinPart p : kOrder) {
        if (p == part)
            break;
        before += (parts & p) ? 1 : 0;
    }
    return (before * 4 + state) * partWidth;
}

int TDclSpinPartStates::Index(TDclSpinPart part)
{
    switch (part) {
    case spUp: return 0;
    case spDown: return 1;
    case spLeft: return 2;
    default: return 3;
    }
}

void TDclSpinPartStates::SetEnabled(bool enabled)
{
    states_.fill(enabled ? spsNormal : spsDisabled);
}

std::uint8_t TDclSpinPartStates::Recompute(bool enabled, std::uint8_t partUnderPointer, bool leftDown)
{
    std::uint8_t changed = 0;
    for (const TDclSpinPart part : kOrder) {
        if (!(Parts & part))
            continue;
        TDclSpinPartState state = spsNormal;
        if (!enabled)
            state = spsDisabled;
        else if (partUnderPointer & part)
            state = leftDown ? spsPressed : spsHot;
        if (states_[Index(part)] != state) {
            states_[Index(part)] = state;
            changed |= part;
        }
    }
    return changed;
}

std::uint8_t TDclSpinPartStates::Press(bool enabled, std::uint8_t partUnderPointer)
{
    // Masking with Pressed drops a part that was already pressed, since its state did not change.
    return Recompute(enabled, partUnderPointer, true) & Pressed();
}

std::uint8_t TDclSpinPartStates::Pressed() const
{
    std::uint8_t pressed = 0;
    for (const TDclSpinPart part : kOrder)
        if ((Parts & part) && states_[Index(part)] == spsPressed)
            pressed |= part;
    return pressed;
}

void TDclSpinRepeat::Press()
{
    active_ = true;
    // Never wraps: the longest a system timer takes here is 65535 ms.
    current_ = std::min(int(Interval) + 200, 65535);
}

bool TDclSpinRepeat::Tick(bool captured)
{
    if (!active_)
        return false;
    // After the first tick the timer runs at the plain Interval: with Interval 100 the delays go
    // 300, 100, 100.
    current_ = Interval;
    return captured;
}
