/*
 * The save prompt asked before an edited log page is closed. Activation sets a two-line question
 * and starts Timer1, which flips the label between black and red until the prompt closes. The save
 * button takes a name from Form1's save dialog, refuses with a beep and Form2 when Form1 finds no
 * open page, and writes the page through Form1's gauge. Only a write that succeeds goes on to
 * ClosePage. The other button goes straight to ClosePage, which empties and closes Form5, resets
 * the main caption and closes this prompt.
 */
#include "windows/logpage/tform6.h"

#include "windows/logpage/tform2.h"
#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"
#include "platform/sound.h"
#include "toolkit/filedialogs.h"
#include "toolkit/formbuilder.h"

FormInstance<TForm6> Form6;

TForm6::TForm6(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form6"));
    SetCaption(QStringLiteral("<TRV>  Внимание ! "));
    SetFormStyle(fsStayOnTop);
    SetPosition(poDesktopCenter);
    SetClientSize(330, 110);
    // BuildControls is handed over here rather than run, so Label1, the buttons and Timer1 are set
    // only once it runs; FormActivate and the timer handler use them.
    BuildControlsOnShow([this] { BuildControls(); });

    OnActivate = [this](TComponent*) { FormActivate(); };
    OnClose = [this](TComponent*, TCloseAction& action) { FormClose(action); };
}

void TForm6::BuildControls()
{
    Label1 = CreateControl<TLabel>(this, this, "Label1");
    Label1->SetBounds(16, 12, 300, 40);
    Label1->Font()->SetColor(clBlack);

    BitBtn1 = CreateControl<TButton>(this, this, "BitBtn1");
    BitBtn1->SetBounds(16, 70, 160, 28);
    BitBtn1->SetCaption(QStringLiteral("  Сохранить  страницу"));
    BitBtn1->OnClick = [this](TComponent*) { BitBtn1Click(); };

    BitBtn2 = CreateControl<TButton>(this, this, "BitBtn2");
    BitBtn2->SetBounds(192, 70, 120, 28);
    BitBtn2->SetCaption(QStringLiteral("Не сохранять"));
    BitBtn2->OnClick = [this](TComponent*) { BitBtn2Click(); };

    Timer1 = new TTimer(this);
    // Each 700 ms tick flips the colour once, so one black-red-black cycle takes 1400 ms; the
    // timer runs only from activation to close.
    Timer1->SetInterval(700);
    Timer1->SetEnabled(false);
    Timer1->OnTimer = [this](TComponent*) { Timer1Timer(); };
}

void TForm6::FormActivate()
{
    // The line break and the 16 spaces set the second half of the question on its own, indented
    // line.
    Label1->SetCaption(QStringLiteral("Сохранить сделанные Вами изменения") + QStringLiteral("\n\r")
                       + QString(16, QLatin1Char(' ')) + QStringLiteral("на странице журнала?"));
    Label1->Font()->SetStyle(fsBold);
    Timer1->SetEnabled(true);
}

void TForm6::FormClose(TCloseAction&)
{
    Timer1->SetEnabled(false);
}

void TForm6::Timer1Timer()
{
    // Black turns red, and any other colour turns black, so the label always settles back into the
    // two-colour cycle.
    Label1->Font()->SetColor(Label1->Font()->Color() == clBlack ? clRed : clBlack);
}

void TForm6::BitBtn1Click()
{
    Form1->SaveDialog1->Title = QStringLiteral("<TRV> Сохранить страницу журнала...");
    // A cancelled dialog leaves the prompt open and the page untouched, so the operator can still
    // choose either button.
    if (!Form1->SaveDialog1->Execute())
        return;
    // The open-page check comes after the dialog, so without a page the chosen name is dropped and
    // the prompt stays.
    if (!Form1->PageOpen()) {
        platform::sound().beep();
        Form2->ShowModal();
        return;
    }
    const QString path = Form1->SaveDialog1->FileName;
    // Passing false selects the gauge mode that shows each pass and drops back. The caption names
    // the path only once the file is written.
    if (!Form1->WritePageWithGauge(path, false, QStringLiteral("Аппаратный журнал < TRV > ... Страница  ") + path))
        return;   // the page stays open under its caption, nothing is lost
    ClosePage();
}

void TForm6::BitBtn2Click()
{
    ClosePage();
}

void TForm6::ClosePage()
{
    // The page is emptied before Form5 closes, and the prompt closes last, after the main caption
    // has been reset.
    Form5->EmptyPage();
    Form1->SetCaption(QStringLiteral("Аппаратный журнал - TRV -  "));
    Form5->Close();
    Close();
}
