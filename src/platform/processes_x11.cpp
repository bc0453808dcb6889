#include "platform/processes_linux.h"
#include "platform/x11display.h"

#include <QByteArray>
#include <QString>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {
namespace {

QString netWmName(Display* display, Window window)
{
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QString name;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success
        && type == utf8 && format == 8 && data)
        name = QString::fromUtf8(reinterpret_cast<const char*>(data), int(count));
    if (data)
        XFree(data);
    return name;
}

QString wmName(Display* display, Window window)
{
    XTextProperty property {};
    if (!XGetWMName(display, window, &property) || !property.value)
        return {};
    QString name;
    char** list = nullptr;
    int count = 0;
    if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && list && count > 0)
        name = QString::fromUtf8(list[0]);
    if (list)
        XFreeStringList(list);
    XFree(property.value);
    return name;
}

bool hasTitle(Display* display, Window window, const QString& title)
{
    return netWmName(display, window) == title || wmName(display, window) == title;
}

QList<Window> children(Display* display, Window parent)
{
    Window root = 0, parentOut = 0;
    Window* list = nullptr;
    unsigned int count = 0;
    QList<Window> result;
    if (XQueryTree(display, parent, &root, &parentOut, &list, &count)) {
        // Topmost first, as a search by title on the original platform finds it.
        for (unsigned int i = count; i > 0; --i)
            result.append(list[i - 1]);
    }
    if (list)
        XFree(list);
    return result;
}

void sendDeleteWindow(Display* display, Window window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

int ignoreErrors(Display*, XErrorEvent*)
{
    // A window may vanish between listing and reading it; that is not an error here.
    return 0;
}

} // namespace

bool LinuxProcesses::closeWindowByTitle(const QString& title)
{
    if (title.isEmpty())
        return false;
    const DisplayPtr display = openDisplay();
    if (!display)
        return false;
    const auto previous = XSetErrorHandler(ignoreErrors);
    bool found = false;
    const Window root = DefaultRootWindow(display.get());
    // Reparenting window managers put the program's window one level below a frame.
    for (const Window top : children(display.get(), root)) {
        Window match = 0;
        if (hasTitle(display.get(), top, title)) {
            match = top;
        } else {
            for (const Window child : children(display.get(), top)) {
                if (hasTitle(display.get(), child, title)) {
                    match = child;
                    break;
                }
            }
        }
        if (match) {
            sendDeleteWindow(display.get(), match);
            found = true;
            break;
        }
    }
    XSync(display.get(), False);
    XSetErrorHandler(previous);
    return found;
}

} // namespace platform
