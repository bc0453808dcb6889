/*
 * Page information window. Its four labels are built on first show. Each activation refills them
 * from Form1's caption and from the rows of Form5's grid, or with "Нет данных" when no page is
 * open.
 */
#include "windows/logpage/tform11.h"

#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"

FormInstance<TForm11> Form11;

TForm11::TForm11(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form11"));
    SetCaption(QStringLiteral("Информация о странице"));
    SetClientSize(420, 110);
    BuildControlsOnShow([this] { BuildControls(); });

    OnActivate = [this](TComponent*) { FormActivate(); };
}

void TForm11::BuildControls()
{
    BuiltOnUse<TLabel>* labels[] = {&Label1, &Label2, &Label3, &Label4};
    for (int i = 0; i < 4; ++i) {
        auto* l = new TLabel(this);
        l->SetName(QStringLiteral("Label%1").arg(i + 1));
        l->SetParent(this);
        l->SetBounds(12, 10 + i * 24, 20, 16);
        *labels[i] = l;
    }
    Label1->Font()->SetStyle(fsBold);
}

void TForm11::FormActivate()
{
    SetLeft(100);
    Label1->SetCaption(Form1->Caption());
    const bool pageOpen = Form1->PageOpen();
    // The width follows the caption: a 300-pixel caption gives 470 with a page open and 330
    // without one.
    SetClientSize(Label1->Width() + (pageOpen ? 170 : 30), ClientHeight());
    if (!pageOpen) {
        Label2->SetCaption(QStringLiteral("Количество записей на странице - Нет данных"));
        Label3->SetCaption(QStringLiteral("Первая запись сделана в - Нет данных"));
        Label4->SetCaption(QStringLiteral("Последняя запись сделана в - Нет данных"));
        return;
    }
    const TStringGrid* grid = Form5->StringGrid1;
    // Rows 1 to RowCount - 2 are counted as records. With RowCount 12 that is 10 records, and row
    // 10 supplies the last entry's cells.
    const int records = grid->RowCount() - 2;
    Label2->SetCaption(QStringLiteral("Количество записей на странице -  ") + QString::number(records));
    // Columns 10 and 12 of the first record row give the two parts of the first entry's time.
    Label3->SetCaption(QStringLiteral("Первая запись сделана в -  ") + grid->Cells(10, 1) + QStringLiteral(" (Время ПК)")
                       + QStringLiteral(" - ") + grid->Cells(12, 1));
    Label4->SetCaption(QStringLiteral("Последняя запись сделана в - ") + grid->Cells(10, records)
                       + QStringLiteral(" (Время ПК)") + QStringLiteral(" - ") + grid->Cells(12, records));
}
