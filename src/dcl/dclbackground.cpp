/*
 * Answers, for a control, which background its parent paints and how to reach it.
 * SupportsInterface is a plain dynamic_cast test. ParentBackground builds on it: for a form parent
 * it uses the form's first owned non-control component that offers a background, and otherwise the
 * parent's own interface. The public functions ask that result for a provider bitmap, whether it
 * paints under the control, and the control's offset into it. NotifyBackgroundSiblings walks a
 * background's children to tell them of a change.
 */
#include "dcl/dclbackground.h"

#include "toolkit/tcontrol.h"
#include "toolkit/tform.h"

bool SupportsInterface(TComponent* Object, IDclBackground*& Intf)
{
    // A null Object casts to null, so the answer is false and Intf is null.
    Intf = dynamic_cast<IDclBackground*>(Object);
    return Intf != nullptr;
}

bool FindFormBackground(TForm* Form, IDclBackground*& Intf)
{
    Intf = nullptr;
    if (!Form)
        return false;
    // Owned components are tried in order and the first match wins; controls are skipped, so a
    // control placed on the form never counts as the form's background.
    for (TComponent* c : Form->Components())
        if (!dynamic_cast<TControl*>(c) && SupportsInterface(c, Intf))
            return true;
    Intf = nullptr;
    return false;
}

namespace {

// The background a control's parent gives: the parent's own, or for a form its background
// component's; fromForm tells which.
IDclBackground* ParentBackground(TControl* control, bool& fromForm)
{
    fromForm = false;
    TWinControl* parent = control ? control->Parent() : nullptr;
    if (!parent)
        return nullptr;
    IDclBackground* intf = nullptr;
    if (auto* form = dynamic_cast<TForm*>(parent)) {
        fromForm = true;
        FindFormBackground(form, intf);
        return intf;
    }
    SupportsInterface(parent, intf);
    return intf;
}

} // namespace

TBitmap* GetBackgroundProvider(TControl* Control)
{
    bool fromForm = false;
    IDclBackground* background = ParentBackground(Control, fromForm);
    return background ? background->BackgroundProvider() : nullptr;
}

bool ParentPaintsBackground(TControl* Control)
{
    IDclBackground* own = nullptr;
    if (!SupportsInterface(Control, own))
        return false;
    bool fromForm = false;
    IDclBackground* background = ParentBackground(Control, fromForm);
    if (!background)
        return false;
    // A form's background paints under every control that offers the interface; a parent control's
    // background paints only when the child also asks for it through UsesParentBackground.
    return fromForm ? background->BackgroundActive() : own->UsesParentBackground() && background->BackgroundActive();
}

TPoint GetBackgroundOffset(TControl* Control, const TPoint& P)
{
    bool fromForm = false;
    IDclBackground* background = ParentBackground(Control, fromForm);
    if (!background)
        return P;
    // A form background lines up with the form's client area, so the control's own position is the
    // offset: a control at (10, 5) maps P (2, 3) to (12, 8).
    if (fromForm)
        return {P.X + Control->Left(), P.Y + Control->Top()};
    const TPoint offset = background->ChildOffset({Control->Left(), Control->Top()});
    return {P.X + offset.X, P.Y + offset.Y};
}

TDclPaletteHandle GetBackgroundPalette(TControl*)
{
    return nullptr;
}

void NotifyBackgroundSiblings(TComponent* Sender, TComponent* Parent)
{
    IDclBackground* background = nullptr;
    // Parent is tried first, and Sender's children are used only when Parent offers nothing.
    if (!SupportsInterface(Parent, background) && !SupportsInterface(Sender, background))
        return;
    for (int i = 0; i < background->ChildCount(); ++i) {
        TComponent* child = background->Child(i);
        IDclBackground* childBackground = nullptr;
        if (child != Sender && SupportsInterface(child, childBackground))
            childBackground->BackgroundChanged();
    }
}
