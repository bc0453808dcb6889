/*
 * Shows the main window's TRV clipboard text in a bold, word-wrapped label that fills the window.
 * The text is read again at each showing, and a fixed notice stands in its place when the
 * clipboard is empty.
 */
#include "windows/logpage/tform30.h"

#include "windows/main/tform1.h"
#include "toolkit/formbuilder.h"

FormInstance<TForm30> Form30;

TForm30::TForm30(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form30"));
    SetCaption(QStringLiteral("Буфер обмена TRV "));
    SetPosition(poDesktopCenter);
    SetClientSize(420, 160);
    SetColor(0xF0FBFF);   // cream
    BuildControlsOnShow([this] { BuildControls(); });

    OnShow = [this](TComponent*) { FormShow(); };
}

void TForm30::BuildControls()
{
    Label1 = CreateControl<TLabel>(this, this, "Label1");
    // The label fills the whole client area and is transparent, so the window's colour shows
    // behind the text.
    Label1->SetAlign(alClient);
    Label1->SetAutoSize(false);
    Label1->SetWordWrap(true);
    Label1->SetTransparent(true);
    Label1->Font()->SetStyle(fsBold);
}

void TForm30::FormShow()
{
    // Being read at each showing, a change to the clipboard appears the next time the window is
    // opened.
    Label1->SetCaption(Form1->TrvClipboard.isEmpty() ? QStringLiteral(" Буфер обмена TRV не содержит информации. ")
                                                     : Form1->TrvClipboard);
}
