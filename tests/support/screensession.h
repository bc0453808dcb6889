#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <vector>

typedef struct _XDisplay Display;

// The real program on a screen of its own: a private Xvfb with openbox, the program in a
// temporary data root, and the window manager's view of its windows read through X11.
class ScreenSession {
public:
    explicit ScreenSession(const QString& screen = QStringLiteral("1280x1024x24"));
    ~ScreenSession();

    bool Ready() const { return display_ != nullptr && wmRunning_; }
    QString DataRoot() const { return root_.path(); }
    // The private display's name (":5"), for other programs to start on it.
    QString DisplayName() const { return displayName_; }

    // Starts the program (build/trv in build/, or the one given in the folder given) as an
    // operator would, with no $TRV_PROGRAM_DIR, and waits for its main window; false when it
    // does not come.
    bool StartProgram(const QString& program = {}, const QString& folder = {});
    qint64 ProgramId() const { return program_.processId(); }
    unsigned long MainWindow() const { return mainWindow_; }
    // Waits for the program to end by itself.
    bool ProgramEnds();
    bool ProgramRuns() const { return program_.state() == QProcess::Running; }

    // The program's managed windows, bottom to top, as _NET_CLIENT_LIST_STACKING lists them.
    std::vector<unsigned long> Stacking();
    QString Title(unsigned long window);
    unsigned long WindowTitled(const QString& title);   // 0 when none is mapped
    // The frame's outer rectangle: the client's place on the screen widened by _NET_FRAME_EXTENTS.
    QRect FrameRect(unsigned long window);
    QRect ScreenRect();
    bool StandsAbove(unsigned long upper, unsigned long lower);
    unsigned long ActiveWindow();   // _NET_ACTIVE_WINDOW: where the keys go
    bool Viewable(unsigned long window);   // mapped, with every ancestor mapped
    // A property of 32-bit cardinals (_NET_WM_ICON); empty when the window has none.
    std::vector<unsigned long> Cardinals(unsigned long window, const char* property);
    bool SelectionOwned(const char* selection);   // some client holds it ("_NET_SYSTEM_TRAY_S0")
    // Counts the windows the window manager adopts (reparents into its frames) from now on: a
    // window shown once is adopted once; one that Qt makes again while showing, twice.
    void CountAdoptions();
    int Adoptions();

    // Asks the window manager to close the window, as its title bar's close box does.
    void CloseWindow(unsigned long window);
    // Presses and releases a key with the modifiers held ("Control_L+Alt_L").
    void PressKey(const char* keysym, const char* modifiers = nullptr);
    // Button 1 is the left button, 3 the right one.
    void Click(unsigned long window, int clientX, int clientY, unsigned button = 1);
    void MovePointer(unsigned long window, int clientX, int clientY);
    // What the window shows in the rectangle (window coordinates), as the display holds it.
    QImage Picture(unsigned long window, const QRect& area);

    // Polls the display until the condition holds or the deadline passes.
    bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 20000);

private:
    QTemporaryDir root_;
    QProcess xvfb_;
    QProcess wm_;
    QProcess program_;
    QString displayName_;
    Display* display_ = nullptr;
    bool wmRunning_ = false;
    unsigned long mainWindow_ = 0;
    int adoptions_ = 0;
};
