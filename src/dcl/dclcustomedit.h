#pragma once

#include "dcl/dclbaseedit.h"
#include "dcl/specialbuttons.h"

// The edit with its face: the display text (a password character hides the text), painting
// with the selection and the 3D caption, horizontal scrolling that keeps the caret in view,
// hit-testing and automatic height.
class TDclCustomEdit : public TDclBaseEdit, public IDclSpecialButtonsOwner {
public:
    explicit TDclCustomEdit(TComponent* Owner);
    ~TDclCustomEdit() override;

    QChar PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(QChar Value) { Perform(EM_SETPASSWORDCHAR, Value.unicode()); }
    const QString& DisplayText() const { return display_; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool Value);
    int CustomButtonWidth() const { return customButtonWidth_; }
    void SetCustomButtonWidth(int Value);
    // The buttons in the right end of the edit, each CustomButtonWidth wide.
    TDclSpecialButtons& CustomButtons() { return *customButtons_; }
    int CustomButtonCount() const { return customButtons_->Count(); }
    TDclUserButtonStyle CustomButtonsStyle() const { return customButtonsStyle_; }
    void SetCustomButtonsStyle(TDclUserButtonStyle Value);
    bool CustomButtonParentCtlXP() const { return customButtonParentCtlXP_; }
    void SetCustomButtonParentCtlXP(bool Value);
    // A form's retired "CustomButtonStyle" identifier.
    void ReadLegacyCustomButtonStyle(const QString& Identifier);
    std::function<void(TComponent* Sender, TDclSpecialButton* Button, int Index)> OnCustomButtonClick;
    void CustomButtonClick(TDclSpecialButton* Button, int Index) override;
    void NotifyThemeChange() override;

    virtual void AdjustSize();
    void WndProc(TMessage& Message) override;
    void Loaded() override;
    int CharIndexAt(int X) override;

protected:
    void Paint() override;
    void RepaintFrom(int At) override;
    // One line; the character at a client x is the caret position there, from 0.
    int LineAtY(int) override { return 0; }
    int CharAtX(int X) override { return CharIndexAt(X) - 1; }
    void TextRead() override {}
    void UpdateCaret() override;
    void LayoutText(TRect& R) override;
    void EditKeyDown(int& Key, TShiftState Shift) override;
    void TextChanged(int At) override;
    void TextAssigned() override;
    bool ClipboardAllowed() override { return passwordChar_.isNull(); }
    virtual void BuildDisplayText(QString& S);

private:
    int Measure(QStringView S);

    std::unique_ptr<TDclSpecialButtons> customButtons_;
    TDclUserButtonStyle customButtonsStyle_ = ubsIntegrated;
    bool customButtonParentCtlXP_ = false;
    QString display_;
    QChar passwordChar_;
    bool autoSize_ = false;
    int customButtonWidth_ = 16;
};
