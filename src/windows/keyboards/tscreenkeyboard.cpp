/*
 * One window class serves all five on-screen keyboards. The constructor sets the window up from
 * its KeyboardSpec, and the keys are built on first show or on the first Keys() call.
 * BuildControls picks the Latin or the Cyrillic grid. Each grid fills keys_ and then calls
 * BuildCommandKeys for "Показать", "Удалить", the continue key and the " ? " label. Every click
 * edits the Form1 field the spec's member pointers name, so Form1 must exist before any key is
 * pressed. Showing a keyboard hides the other keyboards and places it by its anchor field.
 */
#include "windows/keyboards/tscreenkeyboard.h"

#include "windows/main/tform1.h"
#include "keyboards/keyboardentry.h"
#include "toolkit/formbuilder.h"
#include "toolkit/tapplication.h"

// One global instance per keyboard number.
FormInstance<TForm27> Form27;
FormInstance<TForm28> Form28;
FormInstance<TForm29> Form29;
FormInstance<TForm31> Form31;
FormInstance<TForm32> Form32;

namespace {

constexpr TColor kKeyboardColour = 14010547;
// Keys are kKey pixels square on a kStep pitch, leaving a 5-pixel gap. Column c starts at 8 + 32c,
// so column 8 starts at 264.
constexpr int kKey = 27;
constexpr int kStep = 32;

} // namespace

// spec_ is a reference, so the spec must outlive the window. KeyboardSpecOf returns entries of a
// static table, which does.
TScreenKeyboard::TScreenKeyboard(TComponent* owner, const KeyboardSpec& spec) : TForm(owner), spec_(spec)
{
    SetName(QStringLiteral("Form%1").arg(spec.number));
    SetCaption(QStringLiteral("Экранная клавиатура"));
    SetBorderStyle(bsToolWindow);
    SetBorderIcons(biSystemMenu);
    SetFormStyle(fsStayOnTop);
    SetColor(kKeyboardColour);
    SetShowHint(true);
    SetClientSize(spec.clientWidth, spec.clientHeight);
    if (spec.handCursor)
        Widget()->setCursor(Qt::PointingHandCursor);
    // Most sessions open one keyboard or none: each makes its keys when it first shows.
    BuildControlsOnShow([this] { BuildControls(); });
    OnShow = [this](TComponent*) { PlaceKeyboard(); };
}

void TScreenKeyboard::BuildControls()
{
    if (spec_.cyrillic)
        BuildCyrillicKeys();
    else
        BuildLatinKeys();
}

const std::vector<TSpeedButton*>& TScreenKeyboard::Keys() const
{
    // Asking for the keys is a first use: it makes them.
    const_cast<DeferredBuild&>(controlsOnShow_).Run();
    return keys_;
}

TSpeedButton* TScreenKeyboard::AddButton(const QString& name, int left, int top, int width, int height,
                                         const QString& caption)
{
    auto* b = new TSpeedButton(this);
    b->SetName(name);
    b->SetParent(this);
    b->SetBounds(left, top, width, height);
    b->SetCaption(caption);
    b->Font()->SetName(QStringLiteral("MS Sans Serif"));
    b->Font()->SetStyle(fsBold);
    return b;
}

void TScreenKeyboard::BuildLatinKeys()
{
    // The rows hold 9, 9, 9 (eight letters plus extraKey), 9 digits and "0", which makes 37 keys.
    // The jump in tops from 72 to 112 leaves room for the bevel at 103.
    const QString rows[] = {QStringLiteral("ABCDEFGHI"), QStringLiteral("JKLMNOPQR"),
                            QStringLiteral("STUVWXYZ") + spec_.extraKey, QStringLiteral("123456789"),
                            QStringLiteral("0")};
    const int tops[] = {8, 40, 72, 112, 144};
    int number = 1;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            const QChar ch = rows[r][c];
            // number rises once per key across all rows, so the keys are named SpeedButton1 to
            // SpeedButton37.
            auto* key = AddButton(QStringLiteral("SpeedButton%1").arg(number++), 8 + c * kStep, tops[r], kKey, kKey, ch);
            key->OnClick = [this, ch](TComponent*) { TypeKeyChar(ch); };
            keys_.push_back(key);
        }
    Bevel1 = CreateControl<TBevel>(this, this, "Bevel1");
    // The bevel spans the client width less an 8-pixel margin on each side.
    Bevel1->SetBounds(8, 103, spec_.clientWidth - 16, 2);
    BuildCommandKeys(144, 176);
    // BuildCommandKeys named this key "ContinueKey". It is renamed here because 1–37 belong to the
    // letters and 38 and 39 to the command keys, leaving 40.
    ContinueKey->SetName(QStringLiteral("SpeedButton40"));
}

void TScreenKeyboard::BuildCyrillicKeys()
{
    const QString rows[] = {QStringLiteral("АБВГДЕЖЗ"), QStringLiteral("ИЙКЛМНОП"),
                            QStringLiteral("РСТУФХЦЧ"), QStringLiteral("ШЩЪЫЬЭЮЯ")};
    // The numbers 17, 38, 39 and 40 belong to the command keys and to "Й".
    int number = 1;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c) {
            const QChar ch = rows[r][c];
            // Tracing the 32 letters: А–З take 1–8, И takes 9, К–П take 10–15, and Р takes 16.
            // Then 17 is skipped, so С–Я take 18–32. Numbers 33–37 go unused.
            if (number == 17)
                ++number;
            // Й takes 40 without advancing number, so the letters after it continue from where И
            // left off.
            const int own = ch == QChar(u'Й') ? 40 : number++;
            auto* key = AddButton(QStringLiteral("SpeedButton%1").arg(own), 8 + c * kStep, 8 + r * kStep, kKey, kKey, ch);
            key->OnClick = [this, ch](TComponent*) { TypeKeyChar(ch); };
            keys_.push_back(key);
        }
    Bevel1 = CreateControl<TBevel>(this, this, "Bevel1");
    Bevel1->SetBounds(8, 138, spec_.clientWidth - 16, 2);
    BuildCommandKeys(152, 184);
    ContinueKey->SetName(QStringLiteral("SpeedButton17"));
}

void TScreenKeyboard::BuildCommandKeys(int commandTop, int continueTop)
{
    // "Показать" is 113 wide on the Cyrillic grid and 129 on the Latin grid. It always starts at x
    // 40, clear of the " ? " label at x 8.
    const int showWidth = spec_.cyrillic ? 113 : 129;
    SpeedButton38 = AddButton(QStringLiteral("SpeedButton38"), 40, commandTop, showWidth, 25, spec_.showCaption);
    SpeedButton38->Font()->SetColor(clGreen);
    SpeedButton38->SetHint(spec_.showHint);
    SpeedButton38->OnClick = [this](TComponent*) { ShowNearestMatch(); };

    SpeedButton39 = AddButton(QStringLiteral("SpeedButton39"), spec_.deleteLeft, commandTop, spec_.deleteWidth, 25,
                              spec_.deleteCaption);
    SpeedButton39->Font()->SetColor(clMaroon);
    SpeedButton39->SetHint(QStringLiteral("Очистить поле ввода."));
    SpeedButton39->OnClick = [this](TComponent*) { SpeedButton39Click(); };

    ContinueKey = AddButton(QStringLiteral("ContinueKey"), spec_.continueLeft, continueTop, spec_.continueWidth, 33,
                            QStringLiteral("   Продолжить ввод данных "));
    ContinueKey->Font()->SetColor(clNavy);
    ContinueKey->SetHint(spec_.continueHint);
    ContinueKey->OnClick = [this](TComponent*) { ContinueEntry(); };

    Label1 = CreateControl<TLabel>(this, this, "Label1");
    Label1->SetAutoSize(false);
    // On the Cyrillic grid the label sits on the "Показать" row. On the Latin grid it sits on the
    // continue row, left of that key at 38 or 40.
    Label1->SetBounds(8, spec_.cyrillic ? commandTop : continueTop, 25, 25);
    Label1->SetCaption(QStringLiteral(" ? "));
    Label1->Font()->SetStyle(fsBold);
    Label1->Font()->SetColor(clRed);
    Label1->SetHint(KeyboardInstruction(spec_));
}

TSpeedButton* TScreenKeyboard::Key(QChar character) const
{
    // A linear search through Keys(), which builds the keys if needed. It compares the whole
    // caption with the single character and returns the first match.
    for (TSpeedButton* key : Keys())
        if (key->Caption() == QString(character))
            return key;
    return nullptr;
}

TComboBox* TScreenKeyboard::Field(KeyboardSpec::Field field) const
{
    // The member pointer is applied to the main window, so every spec field names a combo box of
    // Form1.
    return Form1->*field;
}

void TScreenKeyboard::TypeKeyChar(QChar key)
{
    TComboBox* field = Field(spec_.target);
    // The field's new text is whatever TypedText makes of its present text and this key.
    field->SetText(TypedText(field->Text(), key));
}

void TScreenKeyboard::ShowNearestMatch()
{
    TComboBox* field = Field(spec_.target);
    // Each afterShow field is focused in turn, so the last one keeps focus. For callsign that is
    // ComboBox1.
    field->SetText(NearestEntry(field->Items(), field->Text()));
    for (KeyboardSpec::Field next : spec_.afterShow)
        Field(next)->SetFocus();
}

void TScreenKeyboard::SpeedButton39Click()
{
    TComboBox* field = Field(spec_.target);
    field->SetText(QString());
    field->SetFocus();
}

void TScreenKeyboard::ContinueEntry()
{
    // Through the callsign field, so that leaving it runs its exit actions.
    Form1->ComboBox4->SetFocus();
    // For callsign, afterContinue is ComboBox1, so focus passes from ComboBox4 to ComboBox1 before
    // the window closes.
    Field(spec_.afterContinue)->SetFocus();
    Close();
}

void TScreenKeyboard::PlaceKeyboard()
{
    // Only one keyboard is visible at a time: every other TScreenKeyboard among the application's
    // forms is hidden first.
    for (TForm* form : Application->Forms())
        if (auto* other = dynamic_cast<TScreenKeyboard*>(form); other && other != this)
            other->Hide();
    const TComboBox* anchor = Field(spec_.anchor);
    // The size is kept and only the position moves. An anchor at (300, 50) with the callsign
    // offsets (10, 110) puts the window at (310, 160).
    SetBounds(anchor->Left() + spec_.anchorLeft, anchor->Top() + spec_.anchorTop, Width(), Height());
}
