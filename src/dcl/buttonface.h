#pragma once

#include "dcl/dcltypes.h"
#include "toolkit/tcanvas.h"

class TControl;

// Button face flags.
namespace dclface {
constexpr unsigned Corners = 0x01, Focused = 0x02, Alternative = 0x04, AltPressed = 0x08, FillMiddle = 0x10,
                   Default = 0x20, Hot = 0x40, DropDown = 0x80, Split = 0x100, Themed = 0x200;
} // namespace dclface

// State values: 0 up, 1 disabled, 3 checked, 4 down, 6 and 7 further pressed states (7 also
// disabled). Draws the face (themed through the theme service with flag Themed) and hands back
// the content rectangle; false for the two office styles.
bool DrawButtonFace(TControl* Control, TCanvas* Canvas, bool Hot, TColor Color, unsigned Flags, int State,
                    TDclUserButtonStyle Style, TRect& R);
bool IsHotButtonStyle(TDclUserButtonStyle Style);
int ButtonStyleBorderWidth(int Style);   // bit 7 ignored

// The theme class, part and state a themed face is drawn with.
struct TDclThemedPart {
    const char* ThemeClass;
    int Part, State;
};
TDclThemedPart ButtonFaceThemePart(TDclUserButtonStyle Style, bool Hot, unsigned Flags, int State);
