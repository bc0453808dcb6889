#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The layout every export window shares: where the page goes, the name field, and the
// "Сохранить страницу  " and "  Назад" buttons.
class TExportNameForm : public TForm {
public:
    TLabel *Label1, *Label2, *Label3, *Label4;
    TEdit* Edit1;       // the name
    TButton* Button1;   // "Сохранить страницу  "
    TButton* Button2;   // "  Назад", closes

    // An empty name is set back to the default with a notice; else the page is saved under it.
    void Button1Click();
    void Button2Click();

protected:
    // `firstLine` says what is saved; `backHint` where "  Назад" returns to.
    TExportNameForm(TComponent* owner, const QString& firstLine, const QString& defaultName, const QString& backHint);
    virtual void SaveUnderName() = 0;

private:
    QString defaultName_;
};
