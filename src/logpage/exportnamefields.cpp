/*
 * Creates the export name dialog's controls on the given form through CreateControl and returns
 * pointers to them. The labels, the edit and the two buttons sit at fixed pixel positions in a 330
 * by 170 client area of a dialog-style form.
 */
#include "logpage/exportnamefields.h"

#include "toolkit/formbuilder.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

ExportNameFields ExportNameFields::Build(TForm* form, const QString& firstLine, const QString& defaultName,
                                         const QString& backHint)
{
    // Value-initialised, so every pointer starts null before its control is created.
    ExportNameFields f{};
    form->SetBorderStyle(bsDialog);
    form->SetClientSize(330, 170);
    // Pairs each label's slot in f with its caption; only Label1's caption comes from the caller.
    const std::pair<TLabel**, QString> labels[] = {
        {&f.Label1, firstLine},
        {&f.Label2, QStringLiteral("в формате Excel на вашем диске C:\\ в папке  ")},
        {&f.Label3, QStringLiteral("TRV.")},
        {&f.Label4, QStringLiteral("Введите имя экспортируемой страницы")},
    };
    // Label3 sits at x 262 on Label2's line, so it continues that line and is the one set in bold.
    const QPoint places[] = {{16, 10}, {16, 28}, {262, 28}, {16, 56}};
    // Labels are named "Label1" to "Label4"; the loop relies on labels and places holding four
    // entries in the same order.
    for (int i = 0; i < 4; ++i) {
        *labels[i].first = CreateControl<TLabel>(form, form, QStringLiteral("Label%1").arg(i + 1).toLatin1().constData());
        (*labels[i].first)->SetCaption(labels[i].second);
        (*labels[i].first)->SetLeft(places[i].x());
        (*labels[i].first)->SetTop(places[i].y());
    }
    f.Label3->Font()->SetStyle(fsBold);

    f.Edit1 = CreateControl<TEdit>(form, form, "Edit1");
    f.Edit1->SetBounds(16, 76, 298, 21);
    // The edit starts with defaultName, and its hint text is fixed.
    f.Edit1->SetText(defaultName);
    f.Edit1->SetHint(QStringLiteral("Введите имя экспортируемой страницы. Под эти именем она будет сохранена по указанному пути. Имя заданное  по умолчанию  - ОТЧЕТ."));
    f.Edit1->SetShowHint(true);

    f.Button1 = CreateControl<TButton>(form, form, "Button1");
    f.Button1->SetBounds(16, 120, 140, 27);
    f.Button1->SetCaption(QStringLiteral("Сохранить страницу  "));
    f.Button1->SetHint(QStringLiteral("Подтвердить сохранение"));
    f.Button1->SetShowHint(true);

    f.Button2 = CreateControl<TButton>(form, form, "Button2");
    f.Button2->SetBounds(174, 120, 140, 27);
    f.Button2->SetCaption(QStringLiteral("  Назад"));
    // Only Button2's hint comes from the caller.
    f.Button2->SetHint(backHint);
    f.Button2->SetShowHint(true);
    return f;
}
