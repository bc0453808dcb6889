#include "logpage/tform20.h"

#include "app/forms.h"
#include "toolkit/dialogs.h"
#include "toolkit/formbuilder.h"

TForm20* Form20 = nullptr;

TForm20::TForm20(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form20"));
    SetCaption(QStringLiteral("Экспорт страницы журнала"));
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetClientSize(330, 170);

    const std::pair<TLabel**, QString> labels[] = {
        {&Label1, QStringLiteral("Открытая страница журнала будет сохранена")},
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
    Edit1->SetText(QString::fromUtf8(kDefaultName));
    Edit1->SetHint(QStringLiteral("Введите имя экспортируемой страницы. Под эти именем она будет сохранена по указанному пути. Имя заданное  по умолчанию  - ОТЧЕТ."));
    Edit1->SetShowHint(true);

    Button1 = CreateControl<TButton>(this, this, "Button1");
    Button1->SetBounds(16, 120, 140, 27);
    Button1->SetCaption(QStringLiteral("Сохранить страницу  "));
    Button1->SetHint(QStringLiteral("Подтвердить сохранение"));
    Button1->SetShowHint(true);
    Button1->OnClick = [this](TComponent*) { Button1Click(); };
    Button1->OnMouseMove = [this](TComponent*, TShiftState, int, int) { Button1MouseMove(); };

    Button2 = CreateControl<TButton>(this, this, "Button2");
    Button2->SetBounds(174, 120, 140, 27);
    Button2->SetCaption(QStringLiteral("  Назад"));
    Button2->SetHint(QStringLiteral("Вернуться  к основному окну программы TRV без изменений"));
    Button2->SetShowHint(true);
    Button2->OnClick = [this](TComponent*) { Button2Click(); };
}

void TForm20::Button1Click()
{
    if (Edit1->Text().isEmpty()) {
        Edit1->SetText(QString::fromUtf8(kDefaultName));
        ShowMessage(QStringLiteral("Необходимо задать имя сохраняемой страницы.\r\nПо умолчанию сохраняется под именем  - ОТЧЕТ"));
        return;
    }
    Form5->Button2Click();
}

void TForm20::Button1MouseMove()
{
    Button1->SetHint(QStringLiteral("Сохранение страницы по указанному пути C:\\TRV\\") + Edit1->Text());
}

void TForm20::Button2Click()
{
    Close();
}
