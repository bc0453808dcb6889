/*
 * Builds a window holding one read-only Courier New memo, with its text, colour, wrapping and
 * margins given by the subclass, then sizes the window and memo to the screen at each showing.
 */
#include "windows/aids/referencewindow.h"

#include "toolkit/formbuilder.h"
#include "toolkit/tapplication.h"

TReferenceWindow::TReferenceWindow(TComponent* owner, const QString& name, const QString& caption,
                                   const QString& text, TColor colour, bool wrap, Layout layout)
    : TForm(owner), layout_(layout)
{
    SetName(name);
    SetCaption(caption);
    // A design size until FormShow fits the window to the screen.
    SetBounds(35, layout.top, 700, 500);
    // The long text is laid out only for a window that shows.
    BuildControlsOnShow([this, text, colour, wrap] { BuildControls(text, colour, wrap); });
    OnShow = [this](TComponent*) { FormShow(); };
}

void TReferenceWindow::BuildControls(const QString& text, TColor colour, bool wrap)
{
    Memo1 = CreateControl<TMemo>(this, this, "Memo1");
    Memo1->SetBounds(0, 0, 695, 470);
    Memo1->SetReadOnly(true);
    Memo1->SetWordWrap(wrap);
    Memo1->SetColor(colour);
    Memo1->Font()->SetName(QStringLiteral("Courier New"));
    Memo1->Font()->SetSize(10);
    Memo1->SetCaption(text);
}

void TReferenceWindow::FormShow()
{
    // With TForm13's layout {70, 3, 37} on a 1920×1080 screen, the window is 1850×1010 at top 3
    // and the memo is 1845×973.
    const int width = Screen->Width() - 70;
    const int height = Screen->Height() - layout_.heightMargin;
    SetBounds(Left(), layout_.top, width, height);
    Memo1->SetBounds(0, 0, width - 5, height - layout_.textHeightMargin);
}
