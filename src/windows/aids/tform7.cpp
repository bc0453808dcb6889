/*
 * The low-resolution warning. It is a centred, always-on-top window with no border icons, built
 * when first shown. It holds a read-only text and two buttons, and both buttons close the main
 * window Form1 as well as this one. The first button also launches the Windows display settings
 * through the platform shell before anything closes. The window has no OnShow handler, so nothing
 * in it changes between showings.
 */
#include "windows/aids/tform7.h"

#include "windows/main/tform1.h"
#include "platform/shell.h"
#include "toolkit/formbuilder.h"

FormInstance<TForm7> Form7;

TForm7::TForm7(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form7"));
    SetCaption(QStringLiteral(" ВНИМАНИЕ !!! "));
    SetFormStyle(fsStayOnTop);
    // With no border icons the title bar has no close box, so the window is left through its
    // buttons.
    SetBorderIcons(0);
    SetPosition(poScreenCenter);
    SetClientSize(400, 190);
    // Shown only on a screen too small to work on.
    BuildControlsOnShow([this] { BuildControls(); });
}

void TForm7::BuildControls()
{
    Memo1 = CreateControl<TMemo>(this, this, "Memo1");
    Memo1->SetBounds(8, 8, 384, 120);
    Memo1->SetReadOnly(true);
    Memo1->SetLines({QString(),
                     QStringLiteral(" Необходимо установить разрешение экрана  минимум "),
                     QStringLiteral(" 800X600   -  иначе работать с  программой  будет "),
                     QStringLiteral(" неудобно.  Выбирите  [Настройка разрешения зкрана],"),
                     QStringLiteral(" выполните  настройку  и  перезапустите программу.  "),
                     QStringLiteral(" Извините за предоставленные  неудобства.")});

    Button1 = CreateControl<TButton>(this, this, "Button1");
    Button1->SetBounds(8, 144, 240, 30);
    Button1->SetCaption(QStringLiteral("  Настройка  разрешения экрана"));
    Button1->SetHint(QStringLiteral("Открывает панель настроeк экрана"));
    Button1->OnClick = [this](TComponent*) { Button1Click(); };

    Button2 = CreateControl<TButton>(this, this, "Button2");
    Button2->SetBounds(292, 144, 100, 30);
    Button2->SetCaption(QStringLiteral("ОК"));
    Button2->SetHint(QStringLiteral("Закрыть"));
    Button2->OnClick = [this](TComponent*) { Button2Click(); };
}

void TForm7::Button1Click()
{
    // Started first, so that a missing settings tool is told while the program still runs.
    platform::shell().runCommand(QStringLiteral("rundll32 shell32,Control_RunDLL desk.cpl"));
    // Form1 is closed before this window here, while Button2Click closes them in the opposite
    // order; both paths end with both windows closed.
    Form1->Close();
    Close();
}

void TForm7::Button2Click()
{
    Close();
    Form1->Close();
}
