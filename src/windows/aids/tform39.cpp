/*
 * The window that asks where the backup goes, built on first use. Each showing fills the edit from
 * the stored BackupFolder setting, and "Создать" writes the edit's text back to that setting
 * through Form1 and closes.
 */
#include "windows/aids/tform39.h"

#include "windows/main/tform1.h"
#include "toolkit/formbuilder.h"

FormInstance<TForm39> Form39;

TForm39::TForm39(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form39"));
    SetCaption(QStringLiteral(" Установка  резервного  копирования"));
    SetFormStyle(fsStayOnTop);
    SetPosition(poScreenCenter);
    SetClientSize(360, 110);
    BuildControlsOnShow([this] { BuildControls(); });
    OnShow = [this](TComponent*) { FormShow(); };
}

void TForm39::BuildControls()
{
    Label1 = CreateControl<TLabel>(this, this, "Label1");
    Label1->SetBounds(12, 10, 336, 16);
    Label1->SetCaption(QStringLiteral("Укажите место для сохранения резервной копии Базы TRV"));

    Edit1 = CreateControl<TEdit>(this, this, "Edit1");
    Edit1->SetBounds(12, 36, 336, 24);
    // This default is seen only until FormShow, which overwrites the text with the stored setting
    // at every showing.
    Edit1->SetText(QStringLiteral("D:\\"));
    Edit1->SetHint(QStringLiteral("Пример (  D:\\  )"));

    Button1 = CreateControl<TButton>(this, this, "Button1");
    Button1->SetBounds(248, 72, 100, 28);
    Button1->SetCaption(QStringLiteral("Создать"));
    Button1->SetHint(QStringLiteral("Создать путь для копирования базы"));
    Button1->OnClick = [this](TComponent*) { Button1Click(); };
}

void TForm39::FormShow()
{
    Edit1->SetText(Form1->Settings().line(SettingsLine::BackupFolder));
}

void TForm39::Button1Click()
{
    // Form1 owns the settings, so it must exist whenever this button is pressed. The window closes
    // only after the value is stored.
    Form1->Settings().setLine(SettingsLine::BackupFolder, Edit1->Text());
    Close();
}
