#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The layout every export window shares: where the page goes, the name field, and the
// "Сохранить страницу  " and "  Назад" buttons.
class TExportNameForm : public TForm {
public:
    BuiltOnUse<TLabel> Label1{controlsOnShow_}, Label2{controlsOnShow_}, Label3{controlsOnShow_},
        Label4{controlsOnShow_};
    BuiltOnUse<TEdit> Edit1{controlsOnShow_};       // the name
    BuiltOnUse<TButton> Button1{controlsOnShow_};   // "Сохранить страницу  "
    BuiltOnUse<TButton> Button2{controlsOnShow_};   // "  Назад", closes

    // An empty name is set back to the default with a notice; else the page is saved under it.
    void Button1Click();
    void Button2Click();

protected:
    // `firstLine` says what is saved; `backHint` where "  Назад" returns to.
    TExportNameForm(TComponent* owner, const QString& firstLine, const QString& defaultName, const QString& backHint);
    virtual void SaveUnderName() = 0;

private:
    void BuildControls(const QString& firstLine, const QString& backHint);

    QString defaultName_;
};
