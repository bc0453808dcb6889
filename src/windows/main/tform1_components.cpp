/*
 * Creates the hint manager and the tray icon in code, setting their properties one by one. It also
 * applies stored colours to the nine entry combo boxes and to the hint manager. ApplyStoredColours
 * reads four RGB triples from settings, each lookup with its own default. It checks stHintManager1
 * for null, so it can run whether or not BuildWindowComponents has run before it.
 */
#include "windows/main/tform1.h"

#include "components/hintmanager.h"
#include "components/trayicon.h"

namespace {
constexpr TColor clHotLight = SystemColor(26);
} // namespace

void TForm1::BuildWindowComponents()
{
    // The hint manager gets its stored values in their published order, as loading sets them.
    stHintManager1 = new TstHintManager(this);
    stHintManager1->SetName(QStringLiteral("stHintManager1"));
    TstPassivePaintStyle* st = stHintManager1->stStyle();
    st->Background()->SetListenMSG(false);
    st->Background()->SetMode(bgsTransparent);
    st->Background()->Gradient()->SetColor1(12566013);
    st->Background()->Gradient()->SetColor2(11072187);
    st->Background()->Gradient()->SetLayout(gtTopBottom);
    st->Shadow()->SetTransparency(41);
    st->Shadow()->SetOffset(13);
    st->Shadow()->SetBlur(0);
    st->Painting()->SetBevel(bvNone);
    st->Painting()->SetTransparency(0);
    st->Painting()->SetColor(0, clBlack);
    st->Painting()->SetColor(2, 16758711);
    st->Painting()->SetColor(3, clHotLight);
    st->SetGroupIndex(-101);
    stHintManager1->SetRadius(25);
    stHintManager1->SetBlur(0);
    stHintManager1->SetExOffset(24);
    stHintManager1->SetPauseHide(9000);
    stHintManager1->SetMarginH(9);
    stHintManager1->SetMarginV(9);
    stHintManager1->SetMaxWidth(230);
    stHintManager1->SetStyle(hsSimply);
    // A local font is configured and handed over whole through SetFont.
    TFont font;
    font.SetName(QStringLiteral("MS Sans Serif"));
    font.SetSize(8);
    font.SetStyle(fsBold);
    font.SetColor(clBlack);
    stHintManager1->SetFont(font);
    stHintManager1->SetPreDefinitions(shCustom);
    stHintManager1->SetHintsDesigner(0);

    WcTrayIcon1 = new TWcTrayIcon(this);
    WcTrayIcon1->SetName(QStringLiteral("WcTrayIcon1"));
    WcTrayIcon1->SetHint(QStringLiteral("Аппаратный журнал TRV ..."));
    WcTrayIcon1->SetRestoreOn(ticLeftClick);
}

void TForm1::ApplyStoredColours()
{
    // Each colour is a three-part RGB value; the second argument is the value used for the
    // lookup's default.
    const auto text = settings_.rgb(SettingsLine::EntryTextColor, {0, 0, 0});
    const auto background = settings_.rgb(SettingsLine::EntryBackColor, {166, 202, 240});
    const auto hintBack = settings_.rgb(SettingsLine::HintColor, {196, 196, 255});
    const auto hintText = settings_.rgb(SettingsLine::HintTextColor, {0, 0, 0});
    const std::array<TComboBox*, 9> fields = {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5,
                                              ComboBox6, ComboBox7, ComboBox8, ComboBox9};
    for (TComboBox* c : fields)
        c->Font()->SetColor(RGB(text[0], text[1], text[2]));
    // The hint manager is recoloured only once it has been created.
    if (stHintManager1) {
        stHintManager1->Font()->SetColor(RGB(hintText[0], hintText[1], hintText[2]));
        // Painting colour slot 2 is the same slot set at creation, so the stored hint background
        // replaces that value.
        stHintManager1->stStyle()->Painting()->SetColor(2, RGB(hintBack[0], hintBack[1], hintBack[2]));
    }
    for (TComboBox* c : fields)
        c->SetColor(RGB(background[0], background[1], background[2]));
}
