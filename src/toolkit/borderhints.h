#pragma once

#include <Qt>

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

// _MOTIF_WM_HINTS: which of its flags' parts count, then what the window manager lets the
// operator do with the window and what it draws around it.
struct MotifHints {
    enum : unsigned long { HasFunctions = 1, HasDecorations = 2 };
    enum : unsigned long { FuncAll = 1, FuncResize = 2, FuncMove = 4, FuncMinimize = 8, FuncMaximize = 16, FuncClose = 32 };
    enum : unsigned long {
        DecorAll = 1, DecorBorder = 2, DecorResizeHandle = 4, DecorTitle = 8, DecorMenu = 16,
        DecorMinimize = 32, DecorMaximize = 64,
    };
    unsigned long flags = 0;
    unsigned long functions = 0;
    unsigned long decorations = 0;
    bool operator==(const MotifHints&) const = default;
};

// What the window manager is told of a window's border style and title-bar buttons. Qt's flags
// give the window's type and buttons; the Motif hints are written as well, since Qt's own read a
// window that asks for no button at all as one that allows everything. The minimise and maximise
// buttons come only with the system menu, as on the classic platform.
struct BorderHints {
    Qt::WindowFlags flags;
    MotifHints motif;
};
BorderHints BorderHintsFor(TFormBorderStyle style, unsigned icons, bool drawnTitleBar, bool stayOnTop);
