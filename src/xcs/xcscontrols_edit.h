/*
 * Declares the xcs edit: TxcsCustomEdit adds alignment, a flat border through an XcsFlatLook and
 * select-on-entry to TEdit, and TxcsEdit only inherits its constructors.
 */
#pragma once

#include "toolkit/stdctrls.h"
#include "xcs/xcscomponent.h"

class XcsFlatLook;

// An edit with a text alignment and an optional flat three-pixel border.
class TxcsCustomEdit : public TEdit {
public:
    explicit TxcsCustomEdit(TComponent* owner);
    QString About() const { return xcsAboutText(); }

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool Flat() const;
    void SetFlat(bool flat);
    bool FocusBorder() const;
    void SetFocusBorder(bool focusBorder);
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
    void SetEnabled(bool enabled) override;
    XcsFlatLook* FlatLook() const { return flat_; }

    void DoEnter() override;

private:
    // Created in the constructor as a QObject child of the edit's widget, which owns and deletes
    // it.
    XcsFlatLook* flat_;
    TAlignment alignment_ = taLeftJustify;
    bool autoSelect_ = true;
};

class TxcsEdit : public TxcsCustomEdit {
public:
    using TxcsCustomEdit::TxcsCustomEdit;
};
