#include "platform/childwindows.h"

#include "platform/x11display.h"
#include "platform/x11windows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QTimer>

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {
namespace {

// Long enough for a program that shows its window only after the operator's first step (the
// magnifier's window opens once an area is picked), short enough that a later window of an
// unrelated start is not taken for it.
constexpr int kWatchMs = 60000;
constexpr int kPollMs = 150;
// A process tree is never this deep; the bound only keeps a loop in /proc finite.
constexpr int kMaxAncestors = 64;

// EWMH: _NET_WM_STATE's action, and the source of a request made for the operator (as a pager
// or taskbar makes it), which window managers grant without focus-stealing checks.
constexpr long kNetWmStateAdd = 1;
constexpr long kSourceOperator = 2;

qint64 parentOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // "pid (comm) state ppid ...": the name may hold anything, so read after its last ')'.
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() : 0;
}

bool descendsFrom(qint64 pid, qint64 ancestor)
{
    for (int i = 0; i < kMaxAncestors && pid > 1; ++i) {
        if (pid == ancestor)
            return true;
        pid = parentOf(pid);
    }
    return false;
}

bool classNames(Display* d, Window window, const QString& program)
{
    XClassHint hint {};
    if (!XGetClassHint(d, window, &hint))
        return false;
    const bool named = program.compare(QString::fromLocal8Bit(hint.res_name), Qt::CaseInsensitive) == 0
        || program.compare(QString::fromLocal8Bit(hint.res_class), Qt::CaseInsensitive) == 0;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return named;
}

class ChildWindowWatch : public QObject {
public:
    // Owned by the application, not the process: a launcher may end before its program's window
    // comes, and a watch still running at the program's end goes with it.
    ChildWindowWatch(DisplayPtr display, QProcess* process)
        : QObject(QCoreApplication::instance()), display_(std::move(display)),
          program_(QFileInfo(process->program()).fileName())
    {
        for (const unsigned long w : clients())
            seen_.insert(w);
        connect(process, &QProcess::started, this, [this, process] {
            pid_ = process->processId();
            look();
        });
        connect(&poll_, &QTimer::timeout, this, &ChildWindowWatch::look);
        poll_.start(kPollMs);
        since_.start();
    }

private:
    std::vector<unsigned long> clients()
    {
        Display* d = display_.get();
        return readCardinals(d, DefaultRootWindow(d), "_NET_CLIENT_LIST", XA_WINDOW);
    }

    // Whether a new window is the started program's; nothing is decided before its process is known.
    bool ours(Window window)
    {
        Display* d = display_.get();
        const std::vector<unsigned long> pid = readCardinals(d, window, "_NET_WM_PID", XA_CARDINAL);
        if (!pid.empty())
            return descendsFrom(qint64(pid.front()), pid_);
        return classNames(d, window, program_);
    }

    // Whether one of this program's own windows stands above the others now (a modal map that
    // stays on top): only then must the started program's window stay above too. Otherwise it is
    // only activated, so a browser or mail client opened by a link keeps the usual stacking.
    bool ownWindowOnTop()
    {
        Display* d = display_.get();
        const unsigned long above = XInternAtom(d, "_NET_WM_STATE_ABOVE", False);
        const unsigned long hidden = XInternAtom(d, "_NET_WM_STATE_HIDDEN", False);
        const qint64 self = QCoreApplication::applicationPid();
        for (const unsigned long window : clients()) {
            const std::vector<unsigned long> pid = readCardinals(d, window, "_NET_WM_PID", XA_CARDINAL);
            if (pid.empty() || qint64(pid.front()) != self)
                continue;
            const std::vector<unsigned long> states = readCardinals(d, window, "_NET_WM_STATE", XA_ATOM);
            if (std::find(states.begin(), states.end(), above) != states.end()
                && std::find(states.begin(), states.end(), hidden) == states.end())
                return true;
        }
        return false;
    }

    void look()
    {
        if (since_.elapsed() > kWatchMs) {
            poll_.stop();
            deleteLater();
            return;
        }
        if (pid_ <= 0)
            return;
        Display* d = display_.get();
        const X11ErrorsIgnored guard(d);   // a window may go between listing and reading it
        for (const unsigned long window : clients()) {
            if (seen_.contains(window))
                continue;
            seen_.insert(window);
            if (!ours(window))
                continue;
            if (ownWindowOnTop())
                x11SendToWindowManager(d, window, "_NET_WM_STATE",
                                       {kNetWmStateAdd, long(XInternAtom(d, "_NET_WM_STATE_ABOVE", False)), 0, kSourceOperator});
            x11RequestActivation(d, window);
        }
    }

    DisplayPtr display_;
    QString program_;
    qint64 pid_ = 0;
    QSet<unsigned long> seen_;
    QTimer poll_;
    QElapsedTimer since_;
};

} // namespace

void raiseWindowsOf(QProcess* process)
{
    DisplayPtr display = openDisplay();
    if (!display || !process)
        return;
    // Without a window manager there is no client list to watch, and a new window is on top anyway.
    const auto check = readCardinals(display.get(), DefaultRootWindow(display.get()), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.empty() || check.front() == 0)
        return;
    new ChildWindowWatch(std::move(display), process);
}

} // namespace platform
