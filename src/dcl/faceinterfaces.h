#pragma once

#include "toolkit/types.h"

// What a face controller reads of a control, in this order of operations.
class IDclFaceControl {
public:
    virtual ~IDclFaceControl() = default;
    virtual bool IsFocused() = 0;
    virtual bool IsMouseOver() = 0;
    virtual bool GetTransparent() = 0;
    virtual bool GetCtlXP() = 0;
    virtual bool GetThemedLook() = 0;
    virtual bool GetCtl3D() = 0;
    virtual bool IsEnabled() = 0;
    virtual TColor GetColor() = 0;
};

// A control that may draw with the visual styles.
class IDclThemedControl {
public:
    virtual ~IDclThemedControl() = default;
    virtual bool CtlXP() = 0;
    virtual void SetCtlXP(bool Value) = 0;
    virtual bool SupportsThemes() = 0;
};

// The state of an edit: modified, read-only, holding data that does not fit its rules.
class IDclEditState {
public:
    virtual ~IDclEditState() = default;
    virtual bool IsModified() = 0;
    virtual bool IsReadOnly() = 0;
    virtual bool IsWrongData() = 0;
};

// A control that can be held down; no control of the program answers it yet.
class IDclPressedState {
public:
    virtual ~IDclPressedState() = default;
    virtual bool IsDown() = 0;
};
