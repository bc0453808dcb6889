/*
 * A stay-on-top dialog about the GMT correction held by Form1. It shows an explanation, a check
 * box to keep the chosen correction, a button that resets the correction to zero, and a close
 * button. The controls are created on demand through controlsOnShow_. The handlers read and write
 * Form1's GmtCorrectionHours, status bar and settings store, so Form1 must exist before the form
 * is created or a button is used.
 */
#include "windows/main/tform4.h"

#include "windows/main/tform1.h"
#include "platform/sound.h"
#include "toolkit/formbuilder.h"

FormInstance<TForm4> Form4;

TForm4::TForm4(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form4"));
    SetCaption(QStringLiteral("Проверка поправки времени согласно GMT"));
    SetFormStyle(fsStayOnTop);
    SetPosition(poScreenCenter);
    SetBorderStyle(bsDialog);
    SetClientSize(440, 250);
    BuildControlsOnShow([this] { BuildControls(); });

    // The dialog borrows Form1's popup menu, so a right click here offers the same corrections;
    // without Form1 the form gets no popup menu.
    if (Form1)
        SetPopupMenu(Form1->PopupMenu1);

    OnCreate = [this](TComponent*) { FormCreate(); };
    OnCloseQuery = [this](TComponent*, bool& canClose) { FormCloseQuery(canClose); };
}

void TForm4::BuildControls()
{
    Label1 = CreateControl<TLabel>(this, this, "Label1");
    Label1->SetAutoSize(false);
    Label1->SetWordWrap(true);
    Label1->SetBounds(12, 10, 416, 130);
    Label1->SetCaption(QStringLiteral(
        "По умолчанию время GMT журнала  и время Вашего ПК совпадают, для выбора поправки GMT нажмите правую "
        "клавишу мыши и выбирите нужное отклонение согласно GMT в списке поправок.  Если Вас устраивает установка "
        "по умолчанию то подтвердите, если необходимо сохранить поправку для последующих сеансов работы то "
        "поставьте галочку и поправка будет сохранена. В процессе работы поправку можно менять по Вашему желанию."));

    CheckBox1 = CreateControl<TCheckBox>(this, this, "CheckBox1");
    CheckBox1->SetBounds(12, 148, 416, 20);
    CheckBox1->SetCaption(QStringLiteral("  Сохранять выбранную поправку для последующих сеансов работы."));

    BitBtn1 = CreateControl<TButton>(this, this, "BitBtn1");
    BitBtn1->SetBounds(12, 180, 270, 28);
    BitBtn1->SetCaption(QStringLiteral("Оставить поправку GMT по умолчанию "));
    BitBtn1->SetHint(QStringLiteral("Время GMT = Времени Вашего ПК"));
    BitBtn1->SetShowHint(true);

    SpeedButton1 = CreateControl<TSpeedButton>(this, this, "SpeedButton1");
    SpeedButton1->SetBounds(300, 180, 128, 28);
    SpeedButton1->SetCaption(QStringLiteral(" Закрыть окно"));
    SpeedButton1->SetHint(QStringLiteral("Закрыть окно "));
    SpeedButton1->SetShowHint(true);

    // Only the buttons are wired here. The check box is wired in FormCreate's queued step after
    // its mark is set, so setting the mark never runs CheckBox1Click.
    BitBtn1->OnClick = [this](TComponent*) { BitBtn1Click(); };
    SpeedButton1->OnClick = [this](TComponent*) { SpeedButton1Click(); };
}

void TForm4::FormCreate()
{
    // The mark shows the choice stored at start-up; wiring the click afterwards keeps start-up
    // from rewriting the store.
    controlsOnShow_.Add([this, kept = Form1->Settings().isYes(SettingsLine::KeepGmtCorrection)] {
        CheckBox1->SetChecked(kept);
        CheckBox1->OnClick = [this](TComponent*) { CheckBox1Click(); };
    });
}

void TForm4::BitBtn1Click()
{
    // Resets everything to the default at once: the live correction, status-bar panel 3, the
    // stored correction "0" and the keep flag "no".
    Form1->GmtCorrectionHours = 0;
    Form1->StatusBar1->SetPanelText(3, QStringLiteral(" Без поправки GMT"));
    Form1->Settings().setLine(SettingsLine::GmtCorrection, QStringLiteral("0"));
    Form1->Settings().setLine(SettingsLine::KeepGmtCorrection, QStringLiteral("no"));
    // The mark follows the store, so it never claims a correction is kept when it is not.
    if (CheckBox1->Checked())
        CheckBox1->SetChecked(false);
    // Close passes through FormCloseQuery, which then finds the flag "no" and stores the status
    // text.
    Close();
}

void TForm4::CheckBox1Click()
{
    // Stores the current correction whether the mark was set or cleared, and the keep flag follows
    // the mark; a correction of 3 with the mark cleared is stored as "3" and "no".
    Form1->Settings().setLine(SettingsLine::GmtCorrection, QString::number(Form1->GmtCorrectionHours));
    Form1->Settings().setLine(SettingsLine::KeepGmtCorrection,
                              CheckBox1->Checked() ? QStringLiteral("yes") : QStringLiteral("no"));
}

void TForm4::SpeedButton1Click()
{
    Close();
}

void TForm4::FormCloseQuery(bool&)
{
    // canClose is never changed, so the window always closes. Only the exact value "no" stores the
    // status text; any other value beeps instead.
    if (Form1->Settings().line(SettingsLine::KeepGmtCorrection) == QLatin1String("no"))
        Form1->Settings().setLine(SettingsLine::GmtStatusText, QStringLiteral("Без поправки GMT"));
    else
        platform::sound().beep();
}
