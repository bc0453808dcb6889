#pragma once

#include "windows/keyboards/keyboardspec.h"
#include "toolkit/buttons.h"
#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

#include <vector>

// An on-screen keyboard that types into one entry field of the main window. The five keyboards
// share this class; their table entry says what each types, where it stands and what it focuses.
class TScreenKeyboard : public TForm {
public:
    TScreenKeyboard(TComponent* owner, const KeyboardSpec& spec);

    // The typing keys, in their order on the grid.
    const std::vector<TSpeedButton*>& Keys() const;
    // The key captioned `character`, or nullptr.
    TSpeedButton* Key(QChar character) const;

    BuiltOnUse<TSpeedButton> SpeedButton38{controlsOnShow_};   // "Показать"
    BuiltOnUse<TSpeedButton> SpeedButton39{controlsOnShow_};   // "Удалить"
    // SpeedButton40 on the Latin keyboards, SpeedButton17 on the Cyrillic
    BuiltOnUse<TSpeedButton> ContinueKey{controlsOnShow_};
    BuiltOnUse<TLabel> Label1{controlsOnShow_};                // " ?" with the instruction as its hint
    BuiltOnUse<TBevel> Bevel1{controlsOnShow_};

    void TypeKeyChar(QChar key);
    void ShowNearestMatch();       // "Показать"
    void SpeedButton39Click();     // clear the field
    void ContinueEntry();
    void PlaceKeyboard();          // the show handler

private:
    void BuildControls();
    TComboBox* Field(KeyboardSpec::Field field) const;
    TSpeedButton* AddButton(const QString& name, int left, int top, int width, int height, const QString& caption);
    void BuildLatinKeys();
    void BuildCyrillicKeys();
    void BuildCommandKeys(int commandTop, int continueTop);

    const KeyboardSpec& spec_;
    std::vector<TSpeedButton*> keys_;
};

// One window class per keyboard, so the program block creates them like any other window.
template <int N>
class TKeyboardForm : public TScreenKeyboard {
public:
    explicit TKeyboardForm(TComponent* owner) : TScreenKeyboard(owner, KeyboardSpecOf(N)) {}
};

using TForm27 = TKeyboardForm<27>;   // callsign
using TForm28 = TKeyboardForm<28>;   // name
using TForm29 = TKeyboardForm<29>;   // town
using TForm31 = TKeyboardForm<31>;   // locator
using TForm32 = TKeyboardForm<32>;   // RDA district
extern FormInstance<TForm27> Form27;
extern FormInstance<TForm28> Form28;
extern FormInstance<TForm29> Form29;
extern FormInstance<TForm31> Form31;
extern FormInstance<TForm32> Form32;
