#pragma once

#include "dcl/dclbaseedit.h"

// The edit with its face: the display text (a password character hides the text), painting
// with the selection and the 3D caption, horizontal scrolling that keeps the caret in view,
// hit-testing and automatic height.
class TDclCustomEdit : public TDclBaseEdit {
public:
    explicit TDclCustomEdit(TComponent* Owner);

    QChar PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(QChar Value) { Perform(EM_SETPASSWORDCHAR, Value.unicode()); }
    const QString& DisplayText() const { return display_; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool Value);
    int CustomButtonWidth() const { return customButtonWidth_; }
    void SetCustomButtonWidth(int Value);
    // How many custom buttons stand in the right end of the edit.
    virtual int CustomButtonCount() const { return 0; }

    virtual void AdjustSize();
    void WndProc(TMessage& Message) override;
    void Loaded() override;
    int CharIndexAt(int X) override;

protected:
    void Paint() override;
    void RepaintFrom(int At) override;
    void UpdateCaret() override;
    void LayoutText(TRect& R) override;
    void EditKeyDown(int& Key, TShiftState Shift) override;
    void TextChanged(int At) override;
    void TextAssigned() override;
    bool ClipboardAllowed() override { return passwordChar_.isNull(); }
    virtual void BuildDisplayText(QString& S);

private:
    int Measure(QStringView S);

    QString display_;
    QChar passwordChar_;
    bool autoSize_ = false;
    int customButtonWidth_ = 16;
};
