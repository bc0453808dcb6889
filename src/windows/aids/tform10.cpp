#include "windows/aids/tform10.h"

#include "aids/phoneticpicture.h"
#include "windows/main/tform1.h"
#include "toolkit/formbuilder.h"
#include "toolkit/tapplication.h"

FormInstance<TForm10> Form10;

TForm10::TForm10(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form10"));
    SetCaption(QStringLiteral("Фонетический алфавит"));
    SetBorderStyle(bsSizeToolWin);
    SetFormStyle(fsStayOnTop);
    SetBounds(0, 3, kDesignWidth, 600);
    BuildControlsOnShow([this] { BuildControls(); });
    OnShow = [this](TComponent*) { FormShow(); };
}

void TForm10::BuildControls()
{
    Image1 = CreateControl<TImage>(this, this, "Image1");
    Image1->SetAlign(alClient);
    Image1->SetStretch(true);
    Image1->SetCenter(true);
}

void TForm10::FormShow()
{
    // Drawn at the first showing: most sessions never show the window.
    if (Image1->Picture().isNull())
        Image1->SetPicture(PhoneticAlphabetPicture());
    // Narrower at 120 pixels per inch, by the same 20 pixels at every showing.
    const bool large = Form1 && Form1->Label10->Caption() == QLatin1String("120");
    const int width = large ? kDesignWidth - 20 : kDesignWidth;
    SetBounds(Screen->Width() - width - 3, 3, width, Screen->Height() - 20);
}
