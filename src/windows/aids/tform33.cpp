#include "windows/aids/tform33.h"

#include "aids/splashpicture.h"
#include "platform/clock.h"
#include "toolkit/formbuilder.h"

FormInstance<TForm33> Form33;

TForm33::TForm33(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form33"));
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);
    SetPosition(poDesktopCenter);
    const QSize size = SplashPictureSize();
    SetClientSize(size.width(), size.height());

    Image1 = CreateControl<TImage>(this, this, "Image1");
    Image1->SetAlign(alClient);
    Image1->SetStretch(true);

    DclProgress1 = CreateControl<TDclProgress>(this, this, "DclProgress1");
    DclProgress1->SetBounds(384, 336, 129, 9);
    DclProgress1->SetStyle(pgXPBar);
    DclProgress1->SetBarColor(clMaroon);
    DclProgress1->SetColor(clBlack);
    DclProgress1->Bevel()->SetStyleOuter(TDclBevelStyle::bvLowered);
    DclProgress1->Bevel()->SetMode(bmCustom);
    DclProgress1->SmallBar()->SetBarColor(0x0080FF);
    DclProgress1->SmallBar()->Set(0, 42);
    DclProgress1->SmallBar()->Set(1, 1);
    DclProgress1->SmallBar()->Set(2, 2);

    // The picture is drawn for the window's first showing: the instance of the creation list never shows.
    OnShow = [this](TComponent*) {
        if (Image1->Picture().isNull())
            Image1->SetPicture(TakeSplashPicture());
    };
    OnActivate = [this](TComponent*) { FormActivate(); };
}

void TForm33::FormActivate()
{
    // The exposure paints the whole window, so it is repainted once it is on the screen; each
    // step then reaches the screen at once, inside the blocking run.
    WaitUntilOnScreen();
    for (int position = 0; position <= 100; ++position) {
        DclProgress1->SetPosition(position);   // the meter paints and flushes each step itself
        platform::clock().sleep(5);
    }
}
