#include "toolkit/modalscope.h"

#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include "platform/x11windows.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace {

int g_depth = 0;

void StandAside(bool aside)
{
    if (!Application)
        return;
    for (TForm* form : Application->Forms())
        form->StandAsideForModal(aside);
}

QWidget* OpenerWindow()
{
    if (Application) {
        if (TForm* active = Application->ActiveForm(); active && active->Visible())
            return active->Widget()->window();
    }
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (Application && Application->MainForm() && Application->MainForm()->Visible())
        return Application->MainForm()->Widget()->window();
    return nullptr;
}

} // namespace

bool ModalScope::StaysOnTop(const QWidget& window)
{
    // A window standing aside has dropped the hint on its native window only.
    const QWindow* handle = window.windowHandle();
    return (handle ? handle->flags() : window.windowFlags()) & Qt::WindowStaysOnTopHint;
}

QWidget* ModalScope::OnTopOpener()
{
    QWidget* opener = OpenerWindow();
    return opener && StaysOnTop(*opener) ? opener : nullptr;
}

ModalScope::ModalScope()
{
    // Only a window the operator works in now is given back: a box that comes up while the
    // program is in the background takes nothing from another program.
    opener_ = QApplication::activeWindow();
    if (opener_)
        focus_ = opener_->focusWidget();
    if (g_depth++ == 0)
        StandAside(true);
}

bool ModalScope::Active()
{
    return g_depth > 0;
}

ModalScope::~ModalScope()
{
    if (--g_depth == 0)
        StandAside(false);
    HandBackTo(opener_, focus_);
}

void ModalScope::HandBackTo(QWidget* window, QWidget* focus)
{
    // Left to itself, the window manager gives the focus to whichever window it picks (openbox:
    // the main window), not to the one the box came from.
    if (!window || !window->isVisible() || window->isMinimized())
        return;
    window->activateWindow();
    // Asked by the program itself, openbox may let the activation go to the modal window it
    // counts the opener under (the awards window over its page); asked as the operator's own
    // step, it gives it to the opener.
    if (const QWindow* handle = window->windowHandle())
        platform::x11RequestActivation(handle->winId());
    if (focus && focus->window() == window && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::ActiveWindowFocusReason);
}
