/*
 * Declares the library's enumerations, whose stored values are their positions from 0. It also
 * declares clamped integer ranges, a byte set, and the exception raised when wave bytes fail their
 * header check.
 */
#pragma once

#include "toolkit/exceptions.h"
#include "toolkit/sysutils.h"
#include "toolkit/tstream.h"

#include <cstdint>

// The enumerations, sets and ranges of the control library, with their stored values in order
// from 0, and its exception classes.

enum TDclBorderStyle : std::uint8_t {
    // The order is the stored value: lsNone is 0, lsLoweredspb is 5 and lsDoubleLowered is 14.
    // Inserting or reordering names changes what stored values mean.
    lsNone, lsSingle, lsLowered, lsRaised, lsRaisedspb, lsLoweredspb, lsRaisedExt, lsLoweredExt,
    lsFrameInset, lsFrameOffset, lsWindowBorder, lsSingleRaised, lsSingleLowered, lsDoubleRaised,
    lsDoubleLowered
};

// Scoped: the toolkit's panel bevels already use bvNone, bvLowered and bvRaised.
enum class TDclBevelStyle : std::uint8_t {
    // Because the enum is scoped, these are written as TDclBevelStyle::bvNone, and the values run
    // from 0 to 6.
    bvNone, bvLowered, bvRaised, bvFrameLowered, bvFrameRaised, bvNormal, bvShadow
};

enum TDclUserButtonStyle : std::uint8_t {
    // ubsWin40Ext is 13, placed after ubsOfficeTransp, not next to ubsWin40.
    ubsWin31, ubsWin40, ubsIde, ubsIdeFlat, ubsFlat, ubsFlatUnColored, ubsNavigator, ubsExplorer,
    ubsExplorerColored, ubsIntegrated, ubsCombo, ubsOffice, ubsOfficeTransp, ubsWin40Ext
};

enum TDclGradientStyle : std::uint8_t {
    gstHorizontal, gstVertical, gstSquare, gstElliptic, gstTopLeft, gstTopRight, gstBottomLeft,
    gstBottomRight, gstTopLeftDiagonal, gstTopRightDiagonal
};

enum TDclThreeDStyle : std::uint8_t {
    tdNone, tdSunken, tdRaised, tdSunkenShadow, tdRaisedShadow, tdPColorSunken, tdPColorRaised,
    tdShadow, tdOutline, tdExtrude, tdExtrudeEnh
};

enum TDclThreeDOrientation : std::uint8_t { toBottomLeft, toBottomRight, toTopLeft, toTopRight };

enum TDclDisabledStyle : std::uint8_t { dsAuto, dsStandard, ds3d, dsNone };

enum TDclAlignment : std::uint8_t {
    // Each value is row * 3 + column: agCenter is 4 and agBottomRight is 8.
    agTopLeft, agTopCenter, agTopRight, agCenterLeft, agCenter, agCenterRight, agBottomLeft,
    agBottomCenter, agBottomRight
};

enum TDclTextArrange : std::uint8_t {
    taLeft, taLeftTop, taRight, taRightTop, taTop, taTopLeft, taBottom, taBottomLeft
};

enum TDclArrowPosition : std::uint8_t { apRightText, apLeftText, apRightGlyph, apLeftGlyph };

enum TDclPathPrefix : std::uint8_t { ppWindows, ppSystem, ppProgram, ppFixed };

enum TDclRegRootKey : std::uint8_t {
    rpClassesRoot, rpCurrentUser, rpLocalMachine, rpUsers, rpCurrentConfig, rpDynData
};

enum TDclIniTarget : std::uint8_t { itIniFile, itRegistry, itAuto };

enum TDclIniCryptMode : std::uint8_t { icmKey, icmTextKey, icmCustom };

// Ranges: setters clamp into them.
template <int Low, int High>
struct TDclRange {
    // Callers read Min and Max; for example, TDclTimerInterval::Max (65535) bounds pool intervals.
    static constexpr int Min = Low, Max = High;
    // Inclusive at both ends: TDclAngle::Clamp(400) is 360 and TDclColorCount::Clamp(0) is 2.
    // Being constexpr, it can set constants.
    static constexpr int Clamp(int value) { return value < Low ? Low : value > High ? High : value; }
};
using TDclColorCount = TDclRange<2, 236>;
using TDclAngle = TDclRange<0, 360>;
using TDclArrowSize = TDclRange<2, 10>;
using TDclTimerInterval = TDclRange<1, 65535>;

// An 8-bit set stored as its bits.
using TDclByteSet = std::uint8_t;

// Takes Exception's constructors. TDclWave raises it when the bytes lack the RIFF, WAVE or fmt
// tag.
class EInvalidWave : public Exception {
public:
    using Exception::Exception;
};
