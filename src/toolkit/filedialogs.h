#pragma once

#include "toolkit/dialogs.h"
#include "toolkit/tcomponent.h"

// The open and save dialogs. FileName comes back in the program's "C:\..." form.
class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* owner) : TComponent(owner) {}
    // True when the operator chose a file; FileName then holds it.
    bool Execute();

    QString Title;
    QString InitialDir;
    QString Filter;
    int FilterIndex = 1;
    QString FileName;
    QString DefaultExt;

protected:
    virtual bool IsSave() const { return false; }
};

class TSaveDialog : public TOpenDialog {
public:
    using TOpenDialog::TOpenDialog;

protected:
    bool IsSave() const override { return true; }
};
