/*
 * Table-driven checks that BorderHintsFor turns a border style and a set of border icons into a Qt
 * window type, close/minimise/maximise button hints, a frameless flag and Motif window-manager
 * hints. The second test covers the two trailing options set: the window keeps its type, loses
 * every decoration and stays on top. The constants at the top name the Motif function and
 * decoration sets that the expected rows reuse.
 */
#include "toolkit/borderhints.h"

#include <gtest/gtest.h>

namespace {

using M = MotifHints;

// The full frame of a sizeable window: border, resize handle and title.
constexpr unsigned long kFramed = M::DecorBorder | M::DecorResizeHandle | M::DecorTitle;
// A window the operator may both move and size.
constexpr unsigned long kMoves = M::FuncMove | M::FuncResize;
// A border the operator cannot size: moved only, no resize handle.
constexpr unsigned long kFixedFrame = M::DecorBorder | M::DecorTitle;
constexpr unsigned long kMovesOnly = M::FuncMove;
// Every border icon at once, used where a row's outcome must not depend on which icons are asked
// for.
constexpr unsigned kAllIcons = biSystemMenu | biMinimize | biMaximize;

TEST(BorderHints, EachStyleAndSetOfIconsTellsTheWindowManagerItsTypeButtonsAndDecorations)
{
    // Each row gives a style and icons, then the expected type, buttons and Motif hints in the
    // order flags, functions, decorations.
    const struct {
        const char* name;
        TFormBorderStyle style;
        unsigned icons;
        Qt::WindowFlags type;
        Qt::WindowFlags buttons;   // of close, minimise and maximise
        MotifHints motif;
    } cases[] = {
        {"sizeable with all icons", bsSizeable, kAllIcons, Qt::Window,
         Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint,
         {3, kMoves | M::FuncClose | M::FuncMinimize | M::FuncMaximize, kFramed | M::DecorMenu | M::DecorMinimize | M::DecorMaximize}},
        {"single with minimise only", bsSingle, biSystemMenu | biMinimize, Qt::Window,
         Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint,
         {3, kMovesOnly | M::FuncClose | M::FuncMinimize, kFixedFrame | M::DecorMenu | M::DecorMinimize}},
        // Maximising is sizing to the window manager: a maximise button keeps it.
        {"single with maximise", bsSingle, biSystemMenu | biMaximize, Qt::Window,
         Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint,
         {3, kMoves | M::FuncClose | M::FuncMaximize, kFramed | M::DecorMenu | M::DecorMaximize}},
        // No system menu: no button at all, and nothing beyond moving and sizing allowed (Qt
        // alone would write "all functions" here).
        {"no icons", bsSizeable, 0, Qt::Window, {}, {3, kMoves, kFramed}},
        {"minimise and maximise without the system menu", bsSizeable, biMinimize | biMaximize, Qt::Window, {},
         {3, kMoves, kFramed}},
        {"system menu alone", bsSingle, biSystemMenu, Qt::Window, Qt::WindowCloseButtonHint,
         {3, kMovesOnly | M::FuncClose, kFixedFrame | M::DecorMenu}},
        {"dialog", bsDialog, kAllIcons, Qt::Dialog, Qt::WindowCloseButtonHint, {3, kMovesOnly | M::FuncClose, kFixedFrame}},
        {"dialog without icons", bsDialog, 0, Qt::Dialog, {}, {3, kMovesOnly, kFixedFrame}},
        {"tool window", bsToolWindow, kAllIcons, Qt::Tool, Qt::WindowCloseButtonHint,
         {3, kMovesOnly | M::FuncClose, kFixedFrame}},
        {"sizeable tool window", bsSizeToolWin, biSystemMenu, Qt::Tool, Qt::WindowCloseButtonHint,
         {3, kMoves | M::FuncClose, kFramed}},
        {"sizeable tool window without icons", bsSizeToolWin, 0, Qt::Tool, {}, {3, kMoves, kFramed}},
        {"no border", bsNone, kAllIcons, Qt::Window, {}, {M::HasDecorations, M::FuncAll, 0}},
    };
    // Only these three button bits are compared; other hint bits in the flags are left out of the
    // check.
    const Qt::WindowFlags buttonHints = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    for (const auto& c : cases) {
        // Both trailing options are off here; the second test shows their effect when on.
        const BorderHints h = BorderHintsFor(c.style, c.icons, false, false);
        EXPECT_EQ(h.flags & Qt::WindowType_Mask, c.type) << c.name;
        EXPECT_EQ(h.flags & buttonHints, c.buttons) << c.name;
        // Only bsNone may produce a frameless window.
        EXPECT_EQ(bool(h.flags & Qt::FramelessWindowHint), c.style == bsNone) << c.name;
        // The three Motif fields are printed on failure, so a mismatch shows which part differs.
        EXPECT_EQ(h.motif, c.motif) << c.name << ": " << h.motif.flags << ' ' << h.motif.functions << ' ' << h.motif.decorations;
    }
}

TEST(BorderHints, ADrawnTitleBarLeavesTheWindowUndecoratedOfItsTypeAndStayOnTopIsKept)
{
    // With both options on, a sizeable tool window keeps Qt::Tool and its move, size and close
    // functions. Its Motif decorations are 0, so no frame of its own is drawn.
    const BorderHints h = BorderHintsFor(bsSizeToolWin, biSystemMenu, true, true);
    EXPECT_EQ(h.flags, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    EXPECT_EQ(h.motif, (MotifHints{3, kMoves | M::FuncClose, 0}));
    // Stay-on-top appears only when asked for; a plain sizeable window does not get it.
    EXPECT_FALSE(BorderHintsFor(bsSizeable, kAllIcons, false, false).flags & Qt::WindowStaysOnTopHint);
}

} // namespace
