/*
 * Builds the about dialog with the about text, a close button and a button that opens a mail
 * letter through the platform shell. The controls are made only when the window first shows.
 */
#include "windows/aids/tform12.h"

#include "aids/referencetexts.h"
#include "platform/shell.h"
#include "toolkit/formbuilder.h"

FormInstance<TForm12> Form12;

TForm12::TForm12(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form12"));
    SetCaption(QStringLiteral(" О программе !"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(400, 230);
    BuildControlsOnShow([this] { BuildControls(); });
}

void TForm12::BuildControls()
{
    Memo1 = CreateControl<TMemo>(this, this, "Memo1");
    Memo1->SetBounds(8, 8, 384, 170);
    Memo1->SetReadOnly(true);
    Memo1->SetCaption(AboutText());

    BitBtn1 = CreateControl<TButton>(this, this, "BitBtn1");
    BitBtn1->SetBounds(272, 190, 120, 30);
    BitBtn1->SetCaption(QStringLiteral("  Закрыть"));
    BitBtn1->SetHint(QStringLiteral("Закрыть окно"));
    BitBtn1->OnClick = [this](TComponent*) { BitBtn1Click(); };

    BitBtn2 = CreateControl<TButton>(this, this, "BitBtn2");
    BitBtn2->SetBounds(8, 190, 40, 30);
    BitBtn2->SetCaption(QStringLiteral("@"));
    BitBtn2->SetHint(QStringLiteral("Отправить письмо"));
    BitBtn2->OnClick = [this](TComponent*) { BitBtn2Click(); };
}

void TForm12::BitBtn1Click()
{
    Close();
}

QString TForm12::SupportAddress()
{
    // qEnvironmentVariable gives an empty string when the variable is unset, so the letter then
    // opens with no recipient.
    return qEnvironmentVariable("TRV_SUPPORT_ADDRESS").trimmed();
}

void TForm12::BitBtn2Click()
{
    // Opens a mailto URL made of the support address and a fixed subject, which the shell passes
    // on to the mail client.
    platform::shell().openUrl(QStringLiteral("mailto:") + SupportAddress()
                              + QStringLiteral("?Subject=О%20программе%20 <TRV>"));
}
