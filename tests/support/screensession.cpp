/*
 * Runs a private X server with a window manager and the program under test, and answers questions
 * about windows through its own Xlib connection. The constructor starts Xvfb, reads the display
 * number it chose, connects, starts openbox and waits until it announces itself on the root
 * window; Ready holds only once all of that has succeeded. StartProgram launches the program with
 * a temporary home and data root and waits for its main window in the stacking list. The queries
 * read EWMH properties, input goes through XTest, and the destructor stops the program, window
 * manager and server in that order.
 */
#include "support/screensession.h"

#include "platform/x11display.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

// Replaces Xlib's default handler, which ends the process, so an error such as asking about a
// window that has just gone leaves the test running.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

ScreenSession::ScreenSession(const QString& screen)
{
    // Xvfb names the free display it took on the descriptor given: its standard output here.
    xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                         QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!xvfb_.waitForStarted(10000))
        return;
    QByteArray number;
    // Xvfb writes the number and a newline; reading stops at the newline or after 10 s with no
    // output.
    while (!number.contains('\n') && xvfb_.waitForReadyRead(10000))
        number += xvfb_.readAllStandardOutput();
    if (number.trimmed().isEmpty())
        return;
    // An output of "5\n" gives the display ":5".
    displayName_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    display_ = XOpenDisplay(displayName_.toLatin1().constData());
    if (!display_)
        return;
    XSetErrorHandler(IgnoreErrors);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), displayName_);
    env.insert(QStringLiteral("HOME"), root_.path());   // openbox keeps its session files there
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root_.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root_.filePath(QStringLiteral("cache")));
    wm_.setProcessEnvironment(env);
    // --sm-disable keeps openbox from looking for a session manager.
    wm_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!wm_.waitForStarted(10000))
        return;
    // openbox puts a nonzero window in _NET_SUPPORTING_WM_CHECK on the root once it manages the
    // screen; until then the session is not Ready.
    wmRunning_ = WaitFor([this] {
        const auto check = platform::readCardinals(display_, DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
        return !check.empty() && check.front() != 0;
    });
}

ScreenSession::~ScreenSession()
{
    // Clients stop before the display connection closes and Xvfb goes last; each gets 5 s after
    // terminate before it is killed.
    for (QProcess* p : {&program_, &wm_}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }
    if (display_)
        XCloseDisplay(display_);
    if (xvfb_.state() != QProcess::NotRunning) {
        xvfb_.terminate();
        if (!xvfb_.waitForFinished(5000)) {
            xvfb_.kill();
            xvfb_.waitForFinished(5000);
        }
    }
}

bool ScreenSession::StartProgram(const QString& program, const QString& folder)
{
    if (!Ready())
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TRV_PROGRAM_DIR"));
    env.insert(QStringLiteral("DISPLAY"), displayName_);
    env.insert(QStringLiteral("TRV_ROOT"), root_.path());
    // Forces the X11 backend, so the program uses the private display whatever the surrounding
    // environment chose.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), root_.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root_.path());
    program_.setProcessEnvironment(env);
    // The program's errors go to the test's output; its standard output stays with the QProcess.
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The test programs live in <build folder>/tests; the program and its map pictures one above.
    const QString build = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    program_.setWorkingDirectory(folder.isEmpty() ? build : folder);
    program_.start(program.isEmpty() ? build + QStringLiteral("/trv") : program, {});
    if (!program_.waitForStarted(10000))
        return false;
    // WindowTitled stores its result in mainWindow_ on each poll, so a success leaves the main
    // window known.
    return WaitFor([this] { return (mainWindow_ = WindowTitled(QStringLiteral("Аппаратный журнал - TRV -  "))) != 0; });
}

bool ScreenSession::ProgramEnds()
{
    // A crash or 20 s without an end both give false.
    return program_.waitForFinished(20000) && program_.exitStatus() == QProcess::NormalExit;
}

std::vector<unsigned long> ScreenSession::Stacking()
{
    return platform::readCardinals(display_, DefaultRootWindow(display_), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

std::vector<unsigned long> ScreenSession::Cardinals(unsigned long window, const char* property)
{
    return platform::readCardinals(display_, window, property, XA_CARDINAL);
}

QString ScreenSession::Title(unsigned long window)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QString title;
    // Reads up to 1024 32-bit units of _NET_WM_NAME as UTF-8; a window without that property
    // yields "".
    if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(display_, "UTF8_STRING", False), &actualType, &format, &count, &after,
                           &data) == Success && data) {
        title = QString::fromUtf8(reinterpret_cast<const char*>(data), int(count));
        XFree(data);
    }
    return title;
}

unsigned long ScreenSession::WindowTitled(const QString& title)
{
    // The stacking list runs bottom to top, so the lowest window with that title wins.
    for (unsigned long w : Stacking())
        if (Title(w) == title)
            return w;
    return 0;
}

QRect ScreenSession::FrameRect(unsigned long window)
{
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(display_, window, &attributes))
        return {};
    int x = 0, y = 0;
    Window child = 0;
    // The client's origin in root coordinates; the frame around it is added below.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    const auto e = platform::readCardinals(display_, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    const QRect client(x, y, attributes.width, attributes.height);
    if (e.size() != 4)
        return client;
    // Extents come as left, right, top, bottom: a client at (100,50) sized 400x300 with extents
    // 1,1,20,1 gives a frame at (99,30) sized 402x321.
    return client.adjusted(-int(e[0]), -int(e[2]), int(e[1]), int(e[3]));
}

QRect ScreenSession::ScreenRect()
{
    return QRect(0, 0, DisplayWidth(display_, DefaultScreen(display_)), DisplayHeight(display_, DefaultScreen(display_)));
}

bool ScreenSession::StandsAbove(unsigned long upper, unsigned long lower)
{
    const auto list = Stacking();
    const auto u = std::find(list.begin(), list.end(), upper), l = std::find(list.begin(), list.end(), lower);
    // Later in the bottom-to-top list means higher; false when either window is missing.
    return u != list.end() && l != list.end() && u > l;
}

unsigned long ScreenSession::ActiveWindow()
{
    const auto active = platform::readCardinals(display_, DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active.empty() ? 0 : active.front();
}

bool ScreenSession::Viewable(unsigned long window)
{
    XWindowAttributes attributes {};
    return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
}

bool ScreenSession::SelectionOwned(const char* selection)
{
    return XGetSelectionOwner(display_, XInternAtom(display_, selection, False)) != None;
}

void ScreenSession::CountAdoptions()
{
    // Substructure notifications on the root bring a ReparentNotify whenever the window manager
    // moves a top-level window into a frame.
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // True discards the events already queued, so counting starts now.
    XSync(display_, True);   // what came before does not count
    adoptions_ = 0;
}

int ScreenSession::Adoptions()
{
    // Flushes and waits for the server, so every event up to this moment is queued; the count adds
    // up across calls until CountAdoptions resets it.
    XSync(display_, False);
    const Window root = DefaultRootWindow(display_);
    while (XPending(display_)) {
        XEvent e {};
        XNextEvent(display_, &e);
        // Handing a window back to the root when it is withdrawn is not an adoption.
        if (e.type == ReparentNotify && e.xreparent.parent != root)
            ++adoptions_;
    }
    return adoptions_;
}

void ScreenSession::CloseWindow(unsigned long window)
{
    XEvent e {};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display_, "_NET_CLOSE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = CurrentTime;
    // Source indication 2 marks a pager or tool rather than an application.
    e.xclient.data.l[1] = 2;   // from a pager or tool: obeyed at once
    XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureNotifyMask | SubstructureRedirectMask, &e);
    XSync(display_, False);
}

void ScreenSession::PressKey(const char* keysym, const char* modifiers)
{
    std::vector<KeyCode> held;
    // "Control_L+Alt_L" yields two keycodes, pressed in that order and released in reverse after
    // the key.
    for (const QString& name : QString::fromLatin1(modifiers ? modifiers : "").split(QLatin1Char('+'), Qt::SkipEmptyParts))
        held.push_back(XKeysymToKeycode(display_, XStringToKeysym(name.toLatin1().constData())));
    const KeyCode key = XKeysymToKeycode(display_, XStringToKeysym(keysym));
    for (KeyCode k : held)
        XTestFakeKeyEvent(display_, k, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, False, CurrentTime);
    for (auto k = held.rbegin(); k != held.rend(); ++k)
        XTestFakeKeyEvent(display_, *k, False, CurrentTime);
    XSync(display_, False);
}

void ScreenSession::MovePointer(unsigned long window, int clientX, int clientY)
{
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), clientX, clientY, &x, &y, &child);
    // The motion event takes screen coordinates, hence the translation above.
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    XSync(display_, False);
}

QImage ScreenSession::Picture(unsigned long window, const QRect& area)
{
    XImage* image = XGetImage(display_, window, area.x(), area.y(), unsigned(area.width()), unsigned(area.height()),
                              AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage picture(area.size(), QImage::Format_RGB32);
    // Keeps the low 24 bits of each pixel as its RGB value; Format_RGB32 ignores the top byte.
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            picture.setPixel(x, y, QRgb(XGetPixel(image, x, y) & 0xFFFFFF));
    XDestroyImage(image);
    return picture;
}

void ScreenSession::Click(unsigned long window, int clientX, int clientY, unsigned button)
{
    MovePointer(window, clientX, clientY);
    // Press and release happen where MovePointer just put the pointer, inside the window.
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XSync(display_, False);
}

bool ScreenSession::WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // An already true condition returns at once; otherwise the check repeats every 20 ms until the
    // deadline.
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}
