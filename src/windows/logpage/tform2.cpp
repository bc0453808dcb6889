/*
 * A stay-on-top notice that a log page needs at least one filled line to be saved; its OK button
 * closes Form6 when that window is showing, and then the notice itself.
 */
#include "windows/logpage/tform2.h"

#include "windows/logpage/tform6.h"
#include "toolkit/formbuilder.h"

FormInstance<TForm2> Form2;

TForm2::TForm2(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form2"));
    SetCaption(QStringLiteral("<TRV>  ВНИМАНИЕ !"));
    SetFormStyle(fsStayOnTop);
    SetPosition(poMainFormCenter);
    SetClientSize(330, 120);
    // The label and the OK button are made only when the notice is first shown.
    BuildControlsOnShow([this] { BuildControls(); });
}

void TForm2::BuildControls()
{
    Label1 = CreateControl<TLabel>(this, this, "Label1");
    Label1->SetAutoSize(false);
    Label1->SetWordWrap(true);
    Label1->SetBounds(12, 10, 306, 64);
    Label1->Font()->SetStyle(fsBold);
    Label1->SetCaption(QStringLiteral(" Для сохранения страницы журнала необходимо заполнить хотябы одну      строчку, пустая страница будет        занимать просто место на диске!!!"));

    Button1 = CreateControl<TButton>(this, this, "Button1");
    Button1->SetBounds(128, 84, 75, 25);
    Button1->SetCaption(QStringLiteral("OK"));
    Button1->OnClick = [this](TComponent*) { Button1Click(); };
}

void TForm2::Button1Click()
{
    // Form6 is closed together with the notice, but only while it is visible.
    if (Form6->Visible())
        Form6->Close();
    Close();
}
