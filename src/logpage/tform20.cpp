/*
 * Builds the export window from the shared name-field controls and wires its buttons. Saving
 * checks the typed name and then passes the work on to Form5's Button2Click handler. Going back
 * only closes this window.
 */
#include "logpage/tform20.h"

#include "app/forms.h"
#include "logpage/exportnamefields.h"
#include "toolkit/dialogs.h"
#include "toolkit/formbuilder.h"

TForm20* Form20 = nullptr;

TForm20::TForm20(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form20"));
    SetCaption(QStringLiteral("Экспорт страницы журнала"));
    SetPosition(poMainFormCenter);
    // The builder makes the labels, the edit and both buttons on this form; they are copied into
    // the members so the handlers below can reach them.
    const ExportNameFields f = ExportNameFields::Build(
        this, QStringLiteral("Открытая страница журнала будет сохранена"), QString::fromUtf8(kDefaultName),
        QStringLiteral("Вернуться  к основному окну программы TRV без изменений"));
    Label1 = f.Label1;
    Label2 = f.Label2;
    Label3 = f.Label3;
    Label4 = f.Label4;
    Edit1 = f.Edit1;
    Button1 = f.Button1;
    Button2 = f.Button2;
    Button1->OnClick = [this](TComponent*) { Button1Click(); };
    Button1->OnMouseMove = [this](TComponent*, TShiftState, int, int) { Button1MouseMove(); };

    Button2->OnClick = [this](TComponent*) { Button2Click(); };
}

void TForm20::Button1Click()
{
    // An empty name is refilled with "ОТЧЕТ" and the operator is told. Nothing is saved on this
    // press, so they must press again.
    if (Edit1->Text().isEmpty()) {
        Edit1->SetText(QString::fromUtf8(kDefaultName));
        ShowMessage(QStringLiteral("Необходимо задать имя сохраняемой страницы.\r\nПо умолчанию сохраняется под именем  - ОТЧЕТ"));
        return;
    }
    Form5->Button2Click();
}

void TForm20::Button1MouseMove()
{
    // Rebuilt on every mouse move so the hint always shows the name as it is typed at that moment.
    Button1->SetHint(QStringLiteral("Сохранение страницы по указанному пути C:\\TRV\\") + Edit1->Text());
}

void TForm20::Button2Click()
{
    Close();
}
