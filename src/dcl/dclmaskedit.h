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

    void CutToClipboard() override { format_.CutToClipboard(Edit()); }
    void PasteFromClipboard() override { format_.PasteFromClipboard(Edit()); }

protected:
    void EditKeyDown(int& Key, TShiftState Shift) override;
    void EditKeyPress(QChar Ch) override { format_.KeyPress(Edit(), Ch); }
    void FilterInsert(int At, QString& S) override { format_.FilterInsert(Edit(), At, S); }
    void FocusLost() override;

private:
    TDclMaskFormat format_;
};
