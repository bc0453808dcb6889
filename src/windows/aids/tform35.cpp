/*
 * Shows a stay-on-top web browser for correspondent information, with a hidden address bar opened
 * from a title-bar button. The browser, the address bar, and a hidden callsign field with its
 * search button are made at the first showing; the title-bar button is made in the constructor.
 * Each showing places the window over Form1's lower panel or at a remembered rectangle.
 */
#include "windows/aids/tform35.h"

#include "aids/lookupaddress.h"
#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"
#include "app/toolpictures.h"
#include "toolkit/formbuilder.h"
#include "toolkit/tapplication.h"

FormInstance<TForm35> Form35;

TForm35::TForm35(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form35"));
    SetCaption(QStringLiteral(" Информация о корреспонденте"));
    SetBorderStyle(bsSizeToolWin);
    SetFormStyle(fsStayOnTop);
    SetBounds(2, 400, 800, 300);

    // The title-bar button stays here: it changes the window's frame, which is read before it shows.
    CaptionButton1 = new TCaptionButton(this);
    CaptionButton1->SetName(QStringLiteral("CaptionButton1"));
    CaptionButton1->SetRightMargin(40);
    CaptionButton1->SetGlyph(ToolPicture(ToolPictureId::AddressBar));
    CaptionButton1->OnClick = [this](TComponent*) { CaptionButton1Click(); };

    BuildControlsOnShow([this] { BuildControls(); });
    OnShow = [this](TComponent*) { FormShow(); };
}

void TForm35::BuildControls()
{
    // Edit1 and Button1 are never made visible here; their text and click only feed Button1Click.
    Edit1 = CreateControl<TEdit>(this, this, "Edit1");
    Edit1->SetVisible(false);
    Button1 = CreateControl<TButton>(this, this, "Button1");
    Button1->SetCaption(QStringLiteral("Найти"));
    Button1->SetVisible(false);
    Button1->OnClick = [this](TComponent*) { Button1Click(); };

    AutoPanel1 = CreateControl<TAutoPanel>(this, this, "AutoPanel1");
    // The address bar stays hidden until CaptionButton1 shows it, and SpeedButton2 hides it again.
    AutoPanel1->SetAutoChildren(true);
    AutoPanel1->SetHeight(30);
    AutoPanel1->SetAlign(alTop);
    AutoPanel1->SetVisible(false);
    Edit2 = CreateControl<TEdit>(this, AutoPanel1, "Edit2");
    Edit2->SetBounds(4, 4, 560, 22);
    Edit2->SetText(QStringLiteral("https://"));
    SpeedButton1 = CreateControl<TSpeedButton>(this, AutoPanel1, "SpeedButton1");
    SpeedButton1->SetBounds(568, 3, 80, 24);
    SpeedButton1->SetCaption(QStringLiteral("Перейти"));
    SpeedButton1->SetHint(QStringLiteral("Перейти по указанному адресу"));
    SpeedButton1->OnClick = [this](TComponent*) { SpeedButton1Click(); };
    SpeedButton2 = CreateControl<TSpeedButton>(this, AutoPanel1, "SpeedButton2");
    SpeedButton2->SetBounds(652, 3, 24, 24);
    SpeedButton2->SetCaption(QStringLiteral("X"));
    SpeedButton2->SetHint(QStringLiteral("Закрыть адресную строку"));
    SpeedButton2->OnClick = [this](TComponent*) { SpeedButton2Click(); };

    AutoPanel2 = CreateControl<TAutoPanel>(this, this, "AutoPanel2");
    AutoPanel2->SetAlign(alClient);
    WebBrowser1 = CreateControl<TWebBrowser>(this, AutoPanel2, "WebBrowser1");
    WebBrowser1->SetAlign(alClient);
}

void TForm35::FormShow()
{
    // The window is placed over the lower panel only while Form5 is hidden; otherwise it keeps its
    // bounds.
    if (!Form5->Visible()) {
        // For example, Form1 800 high with AutoPanel3 300 and StatusBar1 20 gives top 475 and
        // height 295, with the width being the screen's less 4.
        const int top = Form1->Height() - (Form1->AutoPanel3->Height() + Form1->StatusBar1->Height() + 5);
        SetBounds(2, top, Screen->Width() - 4, Form1->AutoPanel3->Height() - 5);
    }
    // A damaged remembered rectangle keeps the place above.
    if (Form1->N93->Checked())
        if (const auto kept = Form1->Settings().windowRectangle(SettingsLine::CorrespondentWindow))
            SetBounds(kept->left, kept->top, kept->width, kept->height);
}

void TForm35::Button1Click()
{
    // The page of a callsign loads at once, shown or not. Leaving the callsign field empty asks
    // for nothing worth starting the browser engine for: that page waits for the window to show.
    const QString callsign = Edit1->Text();
    // The text is trimmed only for this test; LookupAddress gets it untrimmed either way.
    if (callsign.trimmed().isEmpty())
        WebBrowser1->NavigateWithoutStarting(LookupAddress(callsign));
    else
        WebBrowser1->Navigate(LookupAddress(callsign));
}

void TForm35::SpeedButton1Click()
{
    // The address bar's text goes to the browser exactly as typed.
    WebBrowser1->Navigate(Edit2->Text());
}

void TForm35::SpeedButton2Click()
{
    AutoPanel1->SetVisible(false);
}

void TForm35::CaptionButton1Click()
{
    AutoPanel1->SetVisible(true);
}
