/*
 * Builds the award page's export window from the shared export-name fields and wires its two
 * buttons. Saving hands over to the award page window's export, and going back closes the window.
 */
#include "awards/tform22.h"

#include "app/forms.h"
#include "logpage/exportnamefields.h"
#include "toolkit/dialogs.h"

TForm22* Form22 = nullptr;

TForm22::TForm22(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form22"));
    SetCaption(QStringLiteral("Экспорт страницы диплома"));
    SetPosition(poDesktopCenter);
    const ExportNameFields f = ExportNameFields::Build(
        this, QStringLiteral("Открытая страница диплома будет сохранена"), QString::fromUtf8(kDefaultName),
        QStringLiteral("Вернуться  к основному окну  работы на дипломы без изменений"));
    Label1 = f.Label1;
    Label2 = f.Label2;
    Label3 = f.Label3;
    Label4 = f.Label4;
    Edit1 = f.Edit1;
    Button1 = f.Button1;
    Button2 = f.Button2;
    Button1->OnClick = [this](TComponent*) { Button1Click(); };
    Button2->OnClick = [this](TComponent*) { Button2Click(); };
}

void TForm22::Button1Click()
{
    // An empty name is refilled with the default and reported. The export runs only on the next
    // press.
    if (Edit1->Text().isEmpty()) {
        Edit1->SetText(QString::fromUtf8(kDefaultName));
        ShowMessage(QStringLiteral("Необходимо задать имя сохраняемой страницы.\r\nПо умолчанию сохраняется под именем  - ДИПЛОМ ОТЧЕТ"));
        return;
    }
    // The export reads the name from this window's field, so the field must be filled before this
    // call.
    Form17->Button2Click();
}

void TForm22::Button2Click()
{
    Close();
}
