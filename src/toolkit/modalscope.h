#pragma once

#include <QPointer>
#include <QWidget>

// For its lifetime, the program's stay-on-top windows stand aside so that a modal window, box
// or dialog is above every other window of the program; they are raised again afterwards. A modal
// window does not stand aside for itself: what it opens stays on top with it (OnTopOpener).
// Scopes nest: only the outermost one lowers and raises.
// The window that was active when the scope began is active again when it ends, with the control
// that had the focus, so the operator goes on typing where they were.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    // A modal window, box or dialog is up.
    static bool Active();

    // The window that opens a modal window, box or dialog now (the active window, else the main
    // window), when it still stays on top while a scope is up: a modal one, since the others stand
    // aside. What it opens must stay on top as well, or it would stand beneath it.
    static QWidget* OnTopOpener();

    // Whether a window stays on top now: a window standing aside does not.
    static bool StaysOnTop(const QWidget& window);

    // The window that was active when the scope began, which is given back when it ends.
    QWidget* Opener() const { return opener_; }

    // Makes `window` active again, with `focus` focused, once a box or window it opened has closed.
    static void HandBackTo(QWidget* window, QWidget* focus = nullptr);

private:
    QPointer<QWidget> opener_;
    QPointer<QWidget> focus_;
};
