#include "toolkit/focustracker_p.h"

#include "toolkit/tform.h"

#include <QApplication>

namespace FocusTracker {

void Moved(TWinControl* control)
{
    if (!control || (control->ComponentState() & TComponent::csDestroying))
        return;
    TForm* form = control->ParentForm();
    // A form being torn down takes no more focus moves: its handlers may reach freed members.
    if (!form || form == control || (form->ComponentState() & TComponent::csDestroying))
        return;
    TWinControl* old = form->ActiveControl();
    if (old == control)
        return;
    form->SetActiveControlSilently(control);
    if (old)
        old->DoExit();
    control->DoEnter();
}

void Forget(TControl* control)
{
    if (auto* w = dynamic_cast<TWinControl*>(control))
        if (TForm* form = w->ParentForm(); form && form != w && form->ActiveControl() == w)
            form->SetActiveControlSilently(nullptr);
}

void Install()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        if (!now)
            return;
        for (TControl* c = TControl::FromWidget(now); c; c = c->Parent()) {
            if (auto* w = dynamic_cast<TWinControl*>(c)) {
                Moved(w);
                return;
            }
        }
    });
}

} // namespace FocusTracker
