#include "xcs/xcscontrols_groupbox.h"

#include "toolkit/dispatch.h"

#include <QFontMetrics>
#include <QGroupBox>

TxcsCustomGroupBox::TxcsCustomGroupBox(TComponent* owner) : TGroupBox(owner)
{
    checkBox_ = new TCheckBox(this);
    checkBox_->SetParent(this);
    checkBox_->SetChecked(true);
    // The check box covers the group's own caption, on the group's colour.
    checkBox_->SetColor(Color());
    checkBox_->OnClick = [this](TComponent*) {
        if (autoDisable_)
            UpdateControls();
        Fire(OnCheckBoxClick, this);
    };
    PlaceCheckBox();
}

void TxcsCustomGroupBox::PlaceCheckBox()
{
    if (!checkBox_)
        return;
    const QFontMetrics fm(Font()->ToQFont());
    // Qt's check box puts more room between mark and text than the classic 5 pixels: it is
    // given at least what it asks for, so the caption's last letter is not cut.
    const int width = std::max(fm.horizontalAdvance(Caption()) + 5 + 13 + 1, checkBox_->Widget()->sizeHint().width());
    const int height = std::max(fm.height(), 13);
    checkBox_->SetBounds(8, 0, width, height);
    checkBox_->Widget()->raise();
    // The check box carries the caption; the frame shows it only while the box is hidden.
    static_cast<QGroupBox*>(Widget())->setTitle(checkBox_->Visible() ? QString() : Caption());
}

void TxcsCustomGroupBox::SetCaption(const QString& caption)
{
    TGroupBox::SetCaption(caption);
    if (checkBox_) {
        checkBox_->SetCaption(caption);
        PlaceCheckBox();
    }
}

void TxcsCustomGroupBox::ApplyFont()
{
    TGroupBox::ApplyFont();
    if (checkBox_) {
        checkBox_->Font()->Assign(*Font());
        PlaceCheckBox();
    }
}

void TxcsCustomGroupBox::SetColor(TColor color)
{
    TGroupBox::SetColor(color);
    if (checkBox_)
        checkBox_->SetColor(color);
}

void TxcsCustomGroupBox::SetAutoDisableControls(bool autoDisable)
{
    autoDisable_ = autoDisable;
    if (autoDisable)
        UpdateControls();
}

bool TxcsCustomGroupBox::CheckBoxChecked() const
{
    return checkBox_->Checked();
}

void TxcsCustomGroupBox::SetCheckBoxChecked(bool checked)
{
    checkBox_->SetChecked(checked);
    if (autoDisable_)
        UpdateControls();
}

bool TxcsCustomGroupBox::CheckBoxVisible() const
{
    return checkBox_->Visible();
}

void TxcsCustomGroupBox::SetCheckBoxVisible(bool visible)
{
    checkBox_->SetVisible(visible);
    PlaceCheckBox();
    if (autoDisable_)
        UpdateControls();
}

void TxcsCustomGroupBox::SetEnabled(bool enabled)
{
    TGroupBox::SetEnabled(enabled);
    if (autoDisable_)
        UpdateControls();
}

void TxcsCustomGroupBox::UpdateControls()
{
    const bool enable = Enabled() && (!checkBox_->Visible() || checkBox_->Checked());
    for (TControl* c : Controls())
        if (c != checkBox_)
            c->SetEnabled(enable);
}
