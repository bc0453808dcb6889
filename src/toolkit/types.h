/*
 * Holds the toolkit's plain value types and constants: colours packed red-low in an int32, with
 * helpers to pack and unpack them, flag and answer constants that keep the classic numbers, and
 * integer rectangles whose size can also be taken in 64 bits.
 */
#pragma once

#include <QColor>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <limits>

// Colours, shift states, modal results and message-box flags with the classic toolkit's values,
// so that stored colours and the program's constants keep their meaning.

using TColor = std::int32_t;   // 0x00BBGGRR; system colours are 0x80000000 | index

// Each channel is masked to 8 bits before shifting, so RGB(1, 2, 3) is 0x030201 and RGB(256, 0, 0)
// is 0.
constexpr TColor RGB(int r, int g, int b)
{
    return TColor((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
// The mask also strips the sign bits that shifting a negative system colour brings in, so each
// getter returns 0..255.
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF, clMedGray = 0xA4A0A0,
                 clNone = 0x1FFFFFFF, clDefault = 0x20000000;

// Setting bit 31 makes every system colour negative as an int32, which is how ColorToRGB tells it
// from a plain colour; SystemColor(15) is 0x8000000F.
constexpr TColor SystemColor(int index) { return TColor(0x80000000u | unsigned(index)); }
constexpr TColor clScrollBar = SystemColor(0), clBackground = SystemColor(1),
                 clActiveCaption = SystemColor(2), clWindow = SystemColor(5),
                 clWindowFrame = SystemColor(6), clMenu = SystemColor(4),
                 clWindowText = SystemColor(8), clCaptionText = SystemColor(9),
                 clBtnFace = SystemColor(15), clBtnShadow = SystemColor(16),
                 clGrayText = SystemColor(17), clBtnText = SystemColor(18),
                 clBtnHighlight = SystemColor(20), cl3DDkShadow = SystemColor(21),
                 cl3DLight = SystemColor(22), clInfoText = SystemColor(23),
                 clInfoBk = SystemColor(24), clHighlight = SystemColor(13),
                 clHighlightText = SystemColor(14);

// Resolves system colours to the classic scheme's RGB values; plain colours pass through.
TColor ColorToRGB(TColor color);
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// Each value is a single bit, ORed into a TShiftState: ssShift | ssCtrl is 5.
enum TShiftFlag : unsigned {
    ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64
};
using TShiftState = unsigned;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TModalResult = int;
// These share their numbers with IDOK..IDNO below, so mrYes equals IDYES (6) and a message-box
// answer compares equal to the matching modal result.
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4,
                       mrIgnore = 5, mrYes = 6, mrNo = 7;

// Message-box flags and answers.
constexpr int MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
              MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10,
              MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONEXCLAMATION = 0x30,
              MB_ICONINFORMATION = 0x40, MB_ICONASTERISK = 0x40;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

// Virtual key codes the windows test for.
constexpr int VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10,
              VK_CONTROL = 0x11, VK_MENU = 0x12, VK_CAPITAL = 0x14, VK_ESCAPE = 0x1B,
              VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24,
              VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D,
              VK_DELETE = 0x2E, VK_F1 = 0x70;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    // Taken in int; for rectangles near the limits of int, WideWidth and WideHeight take the same
    // differences in 64 bits.
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};
inline TRect Rect(int l, int t, int r, int b) { return TRect{l, t, r, b}; }

// Rectangles may reach the limits of int: sizes and sums are taken in 64 bits and clamped back.
inline int ClampToInt(std::int64_t value)
{
    // Values below INT_MIN become INT_MIN and values above INT_MAX become INT_MAX before the
    // narrowing cast.
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
// Example: Left INT_MIN and Right INT_MAX give 4294967295, which ClampToInt brings back to
// INT_MAX.
inline std::int64_t WideWidth(const TRect& R) { return std::int64_t(R.Right) - R.Left; }
inline std::int64_t WideHeight(const TRect& R) { return std::int64_t(R.Bottom) - R.Top; }

struct TPoint {
    int X = 0, Y = 0;
    bool operator==(const TPoint&) const = default;
};
