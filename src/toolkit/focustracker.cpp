#include "toolkit/focustracker_p.h"

#include "toolkit/dispatch.h"
#include "toolkit/tform.h"

#include <QApplication>
#include <QPointer>

namespace FocusTracker {

namespace {
// The windowed control a focused widget belongs to; none for a widget outside the controls or
// one whose control is being destroyed.
TWinControl* Owning(QWidget* widget)
{
    if (!widget)
        return nullptr;
    for (TControl* c = TControl::FromWidget(widget); c; c = c->Parent())
        if (auto* w = dynamic_cast<TWinControl*>(c))
            return (w->ComponentState() & TComponent::csDestroying) ? nullptr : w;
    return nullptr;
}

bool InPopup(const QWidget* widget)
{
    return widget && widget->window()->windowType() == Qt::Popup;
}

// The widget that had the focus when a popup took it.
QPointer<QWidget> heldThroughPopup;
} // namespace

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
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
        // A popup menu may take Qt's focus, but a menu never takes a control's: the control
        // keeps it, and learns of a change only when the focus goes on from the popup elsewhere.
        if (InPopup(now)) {
            if (!InPopup(old))
                heldThroughPopup = old;
            return;
        }
        if (InPopup(old)) {
            old = heldThroughPopup;
            heldThroughPopup = nullptr;
        }
        const QPointer<QWidget> oldWidget = old, newWidget = now;
        if (TWinControl* to = Owning(now))
            Moved(to);
        // The enter/exit handlers may have freed either control.
        TWinControl* from = Owning(oldWidget);
        TWinControl* to = Owning(newWidget);
        // Every change, to another window or away from the program included, reaches the two
        // controls as messages; the enter/exit pair above keeps its in-form rule.
        if (from == to)
            return;
        if (from)
            Dispatch([&] { from->Perform(WM_KILLFOCUS); });
        if (to && !(to->ComponentState() & TComponent::csDestroying))
            Dispatch([&] { to->Perform(WM_SETFOCUS); });
    });
}

} // namespace FocusTracker
