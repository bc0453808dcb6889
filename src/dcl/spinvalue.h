#pragma once

#include "dcl/maskformat.h"

class TDclBevel;

// The spin edit's value, bounds and stepping without a window, over the edit's text model and
// the typed-field rules. The control forwards keys, the wheel, the buttons' clicks and its focus
// loss here.
class TDclSpinValue {
public:
    // Sets the field up as the spin edit's constructor does: signed integers, 0 to 100, value 0.
    TDclSpinValue(TDclEditText& edit, TDclMaskFormat& format);

    // 0 integer, 1 float general, 2 float fixed, 3 float number, 4 currency; applied by Loaded.
    int ValueKind = 0;
    double Step = 1;
    double PageSize = 10;
    double DecimalStep = 0.1;
    bool EditorEnabled = true;

    void Loaded();

    double StoredValue() const { return value_; }
    // Nothing when v is the stored value, even if the text shows another; else stores v within
    // the bounds and writes it.
    void SetValue(double v);
    // LineSize, PageSize, MinValue, MaxValue, Value: the getter's Value is the text's integer now.
    int GetIntProp(int index) const;
    void SetIntProp(int index, int value);
    QString FormatValue(double v) const;

    // Steps the text, not the stored value; nothing while read-only.
    void StepUp(double step);
    void StepDown(double step);

    // Typing is refused while the editor is disabled or read-only.
    bool CanModify() const { return EditorEnabled && !edit_.ReadOnly; }
    // Page Up and Down step by PageSize, Up and Down by Step; the rest goes to the field.
    void KeyDown(int& key, TShiftState shift);
    void KeyPress(QChar ch);
    // A wheel turn: forward steps up, backward down.
    void Wheel(int delta);
    // The field's focus-loss rules, then the stored value follows the text.
    void FocusLost();

private:
    double DecimalAwareStep(double step) const;
    void PutCaretBack(int selStart);

    TDclEditText& edit_;
    TDclMaskFormat& format_;
    double value_ = 0;
};

// A form saved by an older version names a BorderStyle: "bsSingle" is the Windows bevel, any
// other identifier no frame.
void DclReadLegacyBorderStyle(TDclBevel& bevel, const QString& identifier);
