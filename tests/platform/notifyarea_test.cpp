/*
 * Checks that a tray icon docks in a real X system tray, and docks again after that tray goes away
 * and a new one appears. TinyTrayHost plays the tray on the test's own Xlib connection, while the
 * icon comes from the real backend chosen by installNotificationArea(nullptr);
 * MemoryNotificationArea is installed again at the end.
 */
#include "doubles/memorynotificationarea.h"

#include "platform/notifyarea.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <gtest/gtest.h>

#include <X11/Xlib.h>

namespace {

// A tray that does nothing but take dock requests: it owns the tray selection, announces
// itself to the screen and counts the icons that ask to be docked.
class TinyTrayHost {
public:
    explicit TinyTrayHost(Display* d) : display_(d)
    {
        const int screen = DefaultScreen(d);
        // The selection name carries the screen number, e.g. _NET_SYSTEM_TRAY_S0 on screen 0.
        selection_ = XInternAtom(d, QByteArray("_NET_SYSTEM_TRAY_S" + QByteArray::number(screen)).constData(), False);
        opcode_ = XInternAtom(d, "_NET_SYSTEM_TRAY_OPCODE", False);
        // A 1×1 window that is never mapped; owning the selection makes it the window that dock
        // requests are sent to.
        window_ = XCreateSimpleWindow(d, RootWindow(d, screen), 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(d, selection_, window_, CurrentTime);
        // The MANAGER message on the root window announces the new tray, with the time, the
        // selection and the owner window as its data.
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = RootWindow(d, screen);
        e.xclient.message_type = XInternAtom(d, "MANAGER", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = CurrentTime;
        e.xclient.data.l[1] = long(selection_);
        e.xclient.data.l[2] = long(window_);
        XSendEvent(d, RootWindow(d, screen), False, StructureNotifyMask, &e);
        XFlush(d);
    }
    ~TinyTrayHost()
    {
        // Destroying the owner window gives up the selection, so the next host starts from a tray
        // that has gone away.
        XDestroyWindow(display_, window_);
        XFlush(display_);
    }
    // Pumps both event streams until an icon asks to dock, or ten seconds pass.
    bool WaitForDock()
    {
        QElapsedTimer t;
        t.start();
        // Qt's events let the icon's backend send its request, and this connection's own queue is
        // drained to find it.
        while (t.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            while (XPending(display_)) {
                XEvent e;
                XNextEvent(display_, &e);
                // Opcode 0 in data.l[1] is the system tray's request to dock.
                if (e.type == ClientMessage && e.xclient.message_type == opcode_ && e.xclient.data.l[1] == 0)
                    return true;
            }
        }
        return false;
    }

private:
    Display* display_;
    Atom selection_ = 0, opcode_ = 0;
    Window window_ = 0;
};

struct NullListener : platform::TrayListener {
    void trayActivated(platform::TrayActivation) override {}
};

} // namespace

TEST(NotificationArea, IconDocksInARealTrayAndAgainAfterTheTrayRestarts)
{
    // A connection of the test's own, apart from Qt's.
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    platform::installNotificationArea(nullptr);   // the real backend
    NullListener listener;
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    {
        auto host = std::make_unique<TinyTrayHost>(d);
        // Lets the backend notice the new tray before it is asked whether one is present.
        QCoreApplication::processEvents();
        ASSERT_TRUE(platform::notificationArea().trayPresent());
        ASSERT_TRUE(platform::notificationArea().add(1, icon, QStringLiteral("tip"), &listener));
        EXPECT_TRUE(host->WaitForDock());
        // The first tray goes away and a new one appears; the same icon must dock again without
        // being added anew.
        host.reset();
        host = std::make_unique<TinyTrayHost>(d);
        EXPECT_TRUE(host->WaitForDock());
        platform::notificationArea().remove(1);
    }
    platform::installNotificationArea(std::make_unique<platform::MemoryNotificationArea>());
    XCloseDisplay(d);
}
