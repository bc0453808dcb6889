/*
 * Builds the name dialog that export windows derive from. The constructor fixes the dialog size
 * and defers building the controls until first show. BuildControls lays out four labels, the name
 * field preset to the default name, and the save and back buttons. The save button refuses an
 * empty name and otherwise hands over to the subclass's SaveUnderName.
 */
#include "windows/logpage/exportnameform.h"

#include "toolkit/dialogs.h"
#include "toolkit/formbuilder.h"

TExportNameForm::TExportNameForm(TComponent* owner, const QString& firstLine, const QString& defaultName,
                                 const QString& backHint)
    : TForm(owner), defaultName_(defaultName)
{
    SetBorderStyle(bsDialog);
    SetClientSize(330, 170);
    // firstLine and backHint are captured by value because the build runs after the constructor's
    // arguments are gone.
    BuildControlsOnShow([this, firstLine, backHint] { BuildControls(firstLine, backHint); });
}

void TExportNameForm::BuildControls(const QString& firstLine, const QString& backHint)
{
    // Each label slot is paired with its caption. places supplies the positions by the same index,
    // so Label3 at x 262 continues Label2's line at y 28.
    const std::pair<BuiltOnUse<TLabel>*, QString> labels[] = {
        {&Label1, firstLine},
        {&Label2, QStringLiteral("в формате Excel на вашем диске C:\\ в папке  ")},
        {&Label3, QStringLiteral("TRV.")},
        {&Label4, QStringLiteral("Введите имя экспортируемой страницы")},
    };
    const QPoint places[] = {{16, 10}, {16, 28}, {262, 28}, {16, 56}};
    for (int i = 0; i < 4; ++i) {
        *labels[i].first = CreateControl<TLabel>(this, this, QStringLiteral("Label%1").arg(i + 1).toLatin1().constData());
        (*labels[i].first)->SetCaption(labels[i].second);
        (*labels[i].first)->SetLeft(places[i].x());
        (*labels[i].first)->SetTop(places[i].y());
    }
    Label3->Font()->SetStyle(fsBold);

    Edit1 = CreateControl<TEdit>(this, this, "Edit1");
    Edit1->SetBounds(16, 76, 298, 21);
    Edit1->SetText(defaultName_);
    Edit1->SetHint(QStringLiteral("Введите имя экспортируемой страницы. Под эти именем она будет сохранена по указанному пути. Имя заданное  по умолчанию  - ОТЧЕТ."));
    Edit1->SetShowHint(true);

    Button1 = CreateControl<TButton>(this, this, "Button1");
    Button1->SetBounds(16, 120, 140, 27);
    Button1->SetCaption(QStringLiteral("Сохранить страницу  "));
    Button1->SetHint(QStringLiteral("Подтвердить сохранение"));
    Button1->SetShowHint(true);

    Button2 = CreateControl<TButton>(this, this, "Button2");
    Button2->SetBounds(174, 120, 140, 27);
    Button2->SetCaption(QStringLiteral("  Назад"));
    Button2->SetHint(backHint);
    Button2->SetShowHint(true);
    Button1->OnClick = [this](TComponent*) { Button1Click(); };
    Button2->OnClick = [this](TComponent*) { Button2Click(); };
}

void TExportNameForm::Button1Click()
{
    // Only an exactly empty text is refused; a name of spaces passes. The field is refilled with
    // the default but nothing is saved, so the operator must press again.
    if (Edit1->Text().isEmpty()) {
        Edit1->SetText(defaultName_);
        ShowMessage(QStringLiteral("Необходимо задать имя сохраняемой страницы.\r\nПо умолчанию сохраняется под именем  - ")
                    + defaultName_);
        return;
    }
    SaveUnderName();
}

void TExportNameForm::Button2Click()
{
    // Closes without saving.
    Close();
}
