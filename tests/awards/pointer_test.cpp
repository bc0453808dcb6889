/*
 * Confines the X pointer to a rectangle with platform::X11Pointer, warps it outside with Xlib, and
 * reads back where it lands; releasing must let it go anywhere again.
 */
#include "platform/pointer_x11.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <X11/Xlib.h>

namespace {

Display* ProgramDisplay()
{
    // Null when the Qt application is not on X11, which makes the test skip.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

QPoint WarpAndRead(Display* display, int x, int y)
{
    const Window root = DefaultRootWindow(display);
    XWarpPointer(display, None, root, 0, 0, 0, 0, x, y);
    // The sync makes the server apply the warp, and any confinement, before the query reads the
    // position.
    XSync(display, False);
    Window rootReturn, child;
    int rx = -1, ry = -1, wx, wy;
    unsigned mask;
    XQueryPointer(display, root, &rootReturn, &child, &rx, &ry, &wx, &wy, &mask);
    return {rx, ry};
}

} // namespace

TEST(X11Pointer, KeepsThePointerInTheAreaUntilReleased)
{
    Display* display = ProgramDisplay();
    if (!display)
        GTEST_SKIP() << "no X11 display";
    platform::X11Pointer pointer;
    const QRect area(0, 35, 300, 200);
    pointer.confine(area);
    // (600, 5) lies right of and above the area, so a confined pointer must land inside it.
    EXPECT_TRUE(area.contains(WarpAndRead(display, 600, 5)));
    pointer.confine(area);   // the same area again changes nothing
    EXPECT_TRUE(area.contains(WarpAndRead(display, 700, 400)));
    pointer.release();
    // Once released, the pointer reaches the warp target exactly.
    EXPECT_EQ(WarpAndRead(display, 600, 5), QPoint(600, 5));
    pointer.release();
}
