#pragma once

#include <cstdint>

// A window message as a window procedure receives it, and the message numbers the components
// send and answer. Drawn controls translate Qt input into these; plain Qt-backed controls never
// see them.
struct TMessage {
    unsigned Msg = 0;
    std::intptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

constexpr std::intptr_t MakeLParam(int low, int high)
{
    return std::intptr_t((unsigned(low) & 0xFFFF) | ((unsigned(high) & 0xFFFF) << 16));
}
constexpr int LoWordSigned(std::intptr_t v) { return std::int16_t(v & 0xFFFF); }
constexpr int HiWordSigned(std::intptr_t v) { return std::int16_t((v >> 16) & 0xFFFF); }

// Window messages.
constexpr unsigned WM_NULL = 0x0000, WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_MOVE = 0x0003,
                   WM_SIZE = 0x0005, WM_ACTIVATE = 0x0006, WM_SETFOCUS = 0x0007,
                   WM_SETTINGCHANGE = 0x001A,
                   WM_KILLFOCUS = 0x0008, WM_ENABLE = 0x000A, WM_SETTEXT = 0x000C,
                   WM_PAINT = 0x000F, WM_CLOSE = 0x0010, WM_QUERYENDSESSION = 0x0011,
                   WM_ERASEBKGND = 0x0014, WM_SHOWWINDOW = 0x0018, WM_ENDSESSION = 0x0016,
                   WM_SETCURSOR = 0x0020, WM_MOUSEACTIVATE = 0x0021, WM_GETMINMAXINFO = 0x0024,
                   WM_WINDOWPOSCHANGED = 0x0047, WM_NCCREATE = 0x0081, WM_NCDESTROY = 0x0082,
                   WM_NCCALCSIZE = 0x0083, WM_NCHITTEST = 0x0084, WM_NCPAINT = 0x0085,
                   WM_NCACTIVATE = 0x0086, WM_NCMOUSEMOVE = 0x00A0, WM_NCLBUTTONDOWN = 0x00A1,
                   WM_NCLBUTTONUP = 0x00A2, WM_NCLBUTTONDBLCLK = 0x00A3,
                   WM_NCRBUTTONDOWN = 0x00A4, WM_NCRBUTTONUP = 0x00A5, WM_KEYDOWN = 0x0100,
                   WM_KEYUP = 0x0101, WM_CHAR = 0x0102, WM_SYSCOMMAND = 0x0112,
                   WM_TIMER = 0x0113, WM_MOUSEMOVE = 0x0200, WM_LBUTTONDOWN = 0x0201,
                   WM_LBUTTONUP = 0x0202, WM_LBUTTONDBLCLK = 0x0203, WM_RBUTTONDOWN = 0x0204,
                   WM_RBUTTONUP = 0x0205, WM_RBUTTONDBLCLK = 0x0206, WM_MBUTTONDOWN = 0x0207,
                   WM_MBUTTONUP = 0x0208, WM_MOUSEWHEEL = 0x020A, WM_CAPTURECHANGED = 0x0215,
                   WM_MOUSELEAVE = 0x02A3, WM_USER = 0x0400, WM_APP = 0x8000;

// Hit-test answers.
constexpr int HTERROR = -2, HTTRANSPARENT = -1, HTNOWHERE = 0, HTCLIENT = 1, HTCAPTION = 2,
              HTSYSMENU = 3, HTMINBUTTON = 8, HTMAXBUTTON = 9, HTLEFT = 10, HTRIGHT = 11,
              HTTOP = 12, HTTOPLEFT = 13, HTTOPRIGHT = 14, HTBOTTOM = 15, HTBOTTOMLEFT = 16,
              HTBOTTOMRIGHT = 17, HTBORDER = 18, HTCLOSE = 20;

// System commands (WParam of WM_SYSCOMMAND).
constexpr unsigned SC_SIZE = 0xF000, SC_MOVE = 0xF010, SC_MINIMIZE = 0xF020,
                   SC_MAXIMIZE = 0xF030, SC_CLOSE = 0xF060, SC_RESTORE = 0xF120;

// Component messages of the toolkit.
constexpr unsigned CM_BASE = 0xB000, CM_ACTIVATE = CM_BASE + 0, CM_DEACTIVATE = CM_BASE + 1,
                   CM_ENABLEDCHANGED = CM_BASE + 12, CM_COLORCHANGED = CM_BASE + 13,
                   CM_FONTCHANGED = CM_BASE + 14, CM_VISIBLECHANGED = CM_BASE + 23,
                   CM_MOUSEENTER = CM_BASE + 19, CM_MOUSELEAVE = CM_BASE + 20,
                   CM_TEXTCHANGED = CM_BASE + 18, CM_HINTSHOW = CM_BASE + 48,
                   CM_SHOWHINTCHANGED = CM_BASE + 22;

// Notification-area mouse notices (LParam of the icon's callback message) and balloon notices.
constexpr unsigned NIN_BALLOONSHOW = WM_USER + 2, NIN_BALLOONHIDE = WM_USER + 3,
                   NIN_BALLOONTIMEOUT = WM_USER + 4, NIN_BALLOONUSERCLICK = WM_USER + 5;

// Drawn controls: further component messages, mouse-key flags of mouse messages and the
// theme-change notice.
constexpr unsigned CM_DIALOGCHAR = CM_BASE + 6, CM_CTL3DCHANGED = CM_BASE + 16,
                   CM_BUTTONPRESSED = CM_BASE + 24, CM_SYSCOLORCHANGE = CM_BASE + 36,
                   WM_MBUTTONDBLCLK = 0x0209,
                   WM_THEMECHANGED = 0x031A;
constexpr unsigned MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8,
                   MK_MBUTTON = 0x10;
// The key-data bit of a character typed with Alt held.
constexpr std::intptr_t KF_ALTDOWN_LPARAM = 0x20000000;

// Keys as messages for drawn controls, the dialog codes that decide which keys a control takes
// before the form's navigation, and the form's move to the next control.
constexpr unsigned WM_GETDLGCODE = 0x0087, WM_NEXTDLGCTL = 0x0028, CM_DIALOGKEY = CM_BASE + 5;
constexpr unsigned DLGC_WANTARROWS = 0x1, DLGC_WANTTAB = 0x2, DLGC_WANTALLKEYS = 0x4,
                   DLGC_WANTCHARS = 0x80;
