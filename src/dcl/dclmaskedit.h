#pragma once

#include "dcl/dclcustomedit.h"
#include "dcl/maskformat.h"

// The typed field: what may be typed or pasted, the read-outs and the focus-loss rules come
// from its TDclMaskFormat.
class TDclCustomMaskEdit : public TDclCustomEdit {
public:
    explicit TDclCustomMaskEdit(TComponent* Owner);

    TDclMaskFormat& Format() { return format_; }
    double MinValue() const { return format_.MinValue(); }
    double MaxValue() const { return format_.MaxValue(); }
    void SetMinValue(double Value) { format_.SetMinValue(Value); }
    void SetMaxValue(double Value) { format_.SetMaxValue(Value); }
    void SetDataType(TDclMaskDataType Value) { SetText(format_.SetDataType(Value, Text())); }
    const QString& Suffix() const { return format_.Suffix(); }
    void SetSuffix(const QString& Value) { format_.SetSuffix(Edit(), Value); }

    // The value a form stores for the field ("DateTime"), and its reading back: the number, the
    // amount, the date or the time; 0, and nothing read back, for the other types.
    double DateTime() const { return format_.DateTimeValue(Text()); }
    void SetDateTime(double Value) { format_.ApplyDateTimeValue(Edit(), Value); }

    // A text that does not convert to the field's kind of value, found by any read-out.
    TNotifyEvent OnValidationError;

    void CutToClipboard() override { format_.CutToClipboard(Edit()); }
    void PasteFromClipboard() override { format_.PasteFromClipboard(Edit()); }
    void Loaded() override;
    void WndProc(TMessage& Message) override;

protected:
    virtual void DoValidationError();
    // After an edit the text is rewritten in its type's format; in a mask field an edit that
    // leaves the text unfit for the mask is taken back.
    void TextChanged(int At) override;
    void Change() override;
    bool CanModify(const QString& S) override;
    // Remembers the text as it stood and the range deleted, for the check after the edit.
    void AfterDelete(int At, const QString& Deleted) override;
    void TextAssigned() override;
    // The group separators before the caret, counted before an edit and after it, keep the
    // caret behind the same digit.
    void BeforeChange() override;
    void AfterChange() override;
    void CursorPosChanged() override;
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
    void EditKeyDown(int& Key, TShiftState Shift) override;
    void EditKeyPress(QChar Ch) override { format_.KeyPress(Edit(), Ch); }
    void FilterInsert(int At, QString& S) override;
    void LimitDeletion(int& Start, int& Length) override { format_.LimitDeletion(Edit(), Start, Length); }
    int EditableEnd(int) override { return format_.SuffixStart(Edit()); }
    void FocusLost() override;

private:
    void SelectDateField();
    void TakeBackUnfitEdit();

    // The text before the last change and the range it deleted; `edit` is false for an undo,
    // which puts back a text the field had and is never taken back itself.
    struct Deletion {
        QString before;
        int at = 0;
        int length = 0;
        bool edit = false;
    };
    Deletion deleted_;
    bool filtered_ = false;   // the change under way went through the insertion filter
    bool quiet_ = false;      // an edit being taken back tells no one of its undoing

    TDclMaskFormat format_;
    int separatorsBefore_ = 0;
    bool rewriting_ = false, assigning_ = false, selectingField_ = false;
};
