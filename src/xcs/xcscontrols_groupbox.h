#pragma once

#include "toolkit/colorbox.h"
#include "toolkit/stdctrls.h"
#include "xcs/xcscomponent.h"

// A group box with a check box in its caption that enables and disables the other children.
class TxcsCustomGroupBox : public TGroupBox {
public:
    explicit TxcsCustomGroupBox(TComponent* owner);
    QString About() const { return xcsAboutText(); }

    bool AutoDisableControls() const { return autoDisable_; }
    void SetAutoDisableControls(bool autoDisable);
    bool CheckBoxChecked() const;
    void SetCheckBoxChecked(bool checked);
    bool CheckBoxVisible() const;
    void SetCheckBoxVisible(bool visible);
    TCheckBox* CheckBox() const { return checkBox_; }
    TNotifyEvent OnCheckBoxClick;

    void SetCaption(const QString& caption) override;
    void SetEnabled(bool enabled) override;
    void SetColor(TColor color) override;

    // Enables every other child exactly when the group is enabled and the check box is hidden
    // or checked.
    void UpdateControls();

protected:
    void ApplyFont() override;

private:
    void PlaceCheckBox();
    TCheckBox* checkBox_ = nullptr;
    bool autoDisable_ = true;
};

class TxcsGroupBox : public TxcsCustomGroupBox {
public:
    using TxcsCustomGroupBox::TxcsCustomGroupBox;
};
