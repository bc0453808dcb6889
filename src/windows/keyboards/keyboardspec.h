#pragma once

#include <QString>
#include <vector>

class TComboBox;
class TForm1;

// How one of the five on-screen keyboards differs from the others.
struct KeyboardSpec {
    using Field = TComboBox* TForm1::*;

    int number = 0;                 // the window's number: Form27, Form28 ...
    bool cyrillic = false;          // the 32-letter Cyrillic grid, else Latin letters and digits
    QChar extraKey;                 // the Latin grid's 37th key, "/" or "-"
    Field target = nullptr;         // the field the keys type into
    std::vector<Field> afterShow;   // focused in turn after "Показать"
    Field afterContinue = nullptr;  // focused after the callsign field when continuing
    Field anchor = nullptr;         // the field the window is placed by
    int anchorLeft = 0, anchorTop = 0;
    int clientWidth = 0, clientHeight = 0;
    QString showCaption, deleteCaption;
    int deleteLeft = 0, deleteWidth = 0;
    int continueLeft = 0, continueWidth = 0;
    bool handCursor = false;
    QString showHint, continueHint;
    QString hintWord, hintWordAgain;   // the two words of the instruction hint
};

// The table of instances; `number` is 27, 28, 29, 31 or 32.
const KeyboardSpec& KeyboardSpecOf(int number);

// The instruction shown as the " ? " label's hint.
QString KeyboardInstruction(const KeyboardSpec& spec);
