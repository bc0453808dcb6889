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
        if (themed || !diagonal)
            return y < (h + 1) / 2 ? spUp : spDown;
        // Above the line from (0, h) to (w, 0) is the up part.
        return std::int64_t(y) * w + std::int64_t(x) * h < std::int64_t(w) * h ? spUp : spDown;
    }
    int count = 0;
    for (const TDclSpinPart part : kOrder)
        count += (parts & part) ? 1 : 0;
    int slot = x * count / w;
    for (const TDclSpinPart part : kOrder)
        if ((parts & part) && slot-- == 0)
            return part;
    return 0;
}

int DclSpinFaceColumn(std::uint8_t parts, TDclSpinPart part, TDclSpinPartState state, int partWidth)
{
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
    current_ = Interval;
    return captured;
}
