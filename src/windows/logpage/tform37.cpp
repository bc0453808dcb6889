#include "windows/logpage/tform37.h"

#include "platform/clock.h"
#include "toolkit/formbuilder.h"

FormInstance<TForm37> Form37;

TForm37::TForm37(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form37"));
    SetCaption(QStringLiteral("Печать"));
    SetPosition(poDesktopCenter);
    SetBorderStyle(bsDialog);
    SetClientSize(320, 80);
    BuildControlsOnShow([this] { BuildControls(); });
}

void TForm37::BuildControls()
{
    Label1 = CreateControl<TLabel>(this, this, "Label1");
    Label1->SetBounds(16, 12, 288, 18);
    Label1->Font()->SetStyle(fsBold);
    ProgressBar1 = CreateControl<TProgressBar>(this, this, "ProgressBar1");
    ProgressBar1->SetBounds(16, 40, 288, 18);
    ProgressBar1->SetMin(0);
    ProgressBar1->SetMax(100);
}

void TForm37::ShowProgress()
{
    Show();
    // The run blocks the loop: a window the window manager has not mapped yet would stay off the
    // screen until the run is over, and the operator would see a frozen program.
    WaitUntilOnScreen();
    Label1->SetCaption(QStringLiteral("Передача данных на принтер"));
    Repaint();
    for (int step = 0; step <= 100; ++step) {
        ProgressBar1->SetPosition(step);
        Label1->SetCaption(QStringLiteral("Готово"));
        ProgressBar1->Repaint();
        platform::sleepMs(7);
    }
    Label1->SetCaption(QStringLiteral("Готово"));
    Label1->Repaint();
    for (int i = 0; i < 101; ++i)
        platform::sleepMs(15);
}
