/*
 * Carries out TxcsCustomEdit. The flat border and focus look are handed to an XcsFlatLook on the
 * edit's widget, while alignment and frame settings go straight to the QLineEdit.
 */
#include "xcs/xcscontrols_edit.h"

#include "xcs/xcscontrols_flat.h"

#include <QGuiApplication>
#include <QLineEdit>

TxcsCustomEdit::TxcsCustomEdit(TComponent* owner) : TEdit(owner)
{
    flat_ = new XcsFlatLook(this);
}

void TxcsCustomEdit::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    const Qt::Alignment h = alignment == taRightJustify ? Qt::AlignRight : alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    edit_->setAlignment(h | Qt::AlignVCenter);
}

bool TxcsCustomEdit::Flat() const
{
    return flat_->Flat();
}

void TxcsCustomEdit::SetFlat(bool flat)
{
    // The flat border takes the place of the sunken frame, in the same margin.
    edit_->setFrame(!flat);
    edit_->setTextMargins(flat ? QMargins(2, 1, 2, 1) : QMargins());
    flat_->SetFlat(flat);
}

bool TxcsCustomEdit::FocusBorder() const
{
    return flat_->FocusBorder();
}

void TxcsCustomEdit::SetFocusBorder(bool focusBorder)
{
    flat_->SetFocusBorder(focusBorder);
}

void TxcsCustomEdit::SetEnabled(bool enabled)
{
    TEdit::SetEnabled(enabled);
    // This runs after the base class has changed the state, so the flat look reads the new Enabled
    // value when it swaps colours.
    flat_->EnabledChanged();
}

void TxcsCustomEdit::DoEnter()
{
    // Selects all on entry only for right-aligned or centred text, and not while the left button
    // is down, so a click into the edit keeps the caret where it lands.
    if (autoSelect_ && alignment_ != taLeftJustify && !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        SelectAll();
    TEdit::DoEnter();
}
