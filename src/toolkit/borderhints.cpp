#include "toolkit/borderhints.h"

BorderHints BorderHintsFor(TFormBorderStyle style, unsigned icons, bool drawnTitleBar, bool stayOnTop)
{
    using M = MotifHints;
    const bool menu = icons & biSystemMenu;
    bool minimize = false, maximize = false;
    Qt::WindowFlags type = Qt::Window;
    switch (style) {
    case bsDialog:
        type = Qt::Dialog;
        break;
    case bsToolWindow:
    case bsSizeToolWin:
        type = Qt::Tool;
        break;
    default:
        minimize = menu && (icons & biMinimize);
        maximize = menu && (icons & biMaximize);
        break;
    }

    BorderHints h;
    if (style == bsNone) {
        // Nothing drawn around it; what the operator may do with it is left to the window manager.
        h.flags = Qt::Window | Qt::FramelessWindowHint;
        h.motif = {M::HasDecorations, M::FuncAll, 0};
    } else {
        h.flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        h.motif.flags = M::HasFunctions | M::HasDecorations;
        h.motif.functions = M::FuncMove;
        h.motif.decorations = M::DecorBorder | M::DecorTitle;
        // Only a sizeable border lets the operator size the window. A window manager maximises
        // only what it may size (openbox then refuses maximising as well), so a maximise button
        // keeps sizing allowed.
        if (style == bsSizeable || style == bsSizeToolWin || maximize) {
            h.motif.functions |= M::FuncResize;
            h.motif.decorations |= M::DecorResizeHandle;
        }
        if (menu) {
            h.flags |= Qt::WindowCloseButtonHint;
            h.motif.functions |= M::FuncClose;
            if (type == Qt::Window) {
                h.flags |= Qt::WindowSystemMenuHint;
                h.motif.decorations |= M::DecorMenu;
            }
        }
        if (minimize) {
            h.flags |= Qt::WindowMinimizeButtonHint;
            h.motif.functions |= M::FuncMinimize;
            h.motif.decorations |= M::DecorMinimize;
        }
        if (maximize) {
            h.flags |= Qt::WindowMaximizeButtonHint;
            h.motif.functions |= M::FuncMaximize;
            h.motif.decorations |= M::DecorMaximize;
        }
        // A drawn title bar replaces the window manager's. Qt takes the frameless hint back when
        // title or button hints come with it, so the window keeps only its type.
        if (drawnTitleBar) {
            h.flags = (h.flags & Qt::WindowType_Mask) | Qt::FramelessWindowHint;
            h.motif.decorations = 0;
        }
    }
    if (stayOnTop)
        h.flags |= Qt::WindowStaysOnTopHint;
    return h;
}
