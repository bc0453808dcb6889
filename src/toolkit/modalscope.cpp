#include "toolkit/modalscope.h"

#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <QApplication>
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

bool StaysOnTop(const QWidget& window)
{
    // A window standing aside has dropped the hint on its native window only.
    const QWindow* handle = window.windowHandle();
    return (handle ? handle->flags() : window.windowFlags()) & Qt::WindowStaysOnTopHint;
}

} // namespace

QWidget* ModalScope::OnTopOpener()
{
    QWidget* opener = OpenerWindow();
    return opener && StaysOnTop(*opener) ? opener : nullptr;
}

ModalScope::ModalScope()
{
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
}
