/*
 * Edits seven colours, each kept as red, green and blue settings lines read and written through
 * Form1's settings. BuildControls makes three groups of labels and colour boxes, and FormShow
 * loads each box from its lines or from a fallback. Any box change writes its colour back at once.
 * Both buttons rewrite all seven colours, then Form1 applies the stored colours and the window
 * closes. SetTodayColour can arrive before the boxes exist; until then it is queued onto the
 * build.
 */
#include "windows/aids/tform24.h"

#include "windows/main/tform1.h"
#include "toolkit/formbuilder.h"

#include <utility>

FormInstance<TForm24> Form24;

// Entry n-1 belongs to box n, and Box, ColorBoxChange and FormShow all index it that way. Box 4,
// for example, keeps its colour at EntryBackColor and the two lines after it, and blank lines give
// RGB(166, 202, 240).
const std::array<TForm24::BoxLines, 7>& TForm24::Lines()
{
    static const std::array<BoxLines, 7> lines = {{
        {1, SettingsLine::FilterTextColor, RGB(255, 255, 255)},
        {2, SettingsLine::FilterBackColor, RGB(128, 0, 0)},
        {3, SettingsLine::EntryTextColor, RGB(0, 0, 0)},
        {4, SettingsLine::EntryBackColor, RGB(166, 202, 240)},
        {5, SettingsLine::HintColor, RGB(196, 196, 255)},
        {6, SettingsLine::HintTextColor, RGB(0, 0, 0)},
        {7, SettingsLine::TodayRowColor, RGB(166, 202, 240)},
    }};
    return lines;
}

TForm24::TForm24(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form24"));
    SetCaption(QStringLiteral("Настройки цветовой схемы "));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(420, 456);
    BuildControlsOnShow([this] { BuildControls(); });
    OnShow = [this](TComponent*) { FormShow(); };
}

void TForm24::BuildControls()
{
    GroupBox1 = CreateControl<TGroupBox>(this, this, "GroupBox1");
    GroupBox1->SetBounds(8, 8, 404, 112);
    GroupBox1->SetCaption(QStringLiteral("  Цвета для режима выборки и совпадения данных  "));
    GroupBox2 = CreateControl<TGroupBox>(this, this, "GroupBox2");
    GroupBox2->SetBounds(8, 126, 404, 160);
    GroupBox2->SetCaption(QStringLiteral("  Общая цветовая схема   "));
    GroupBox3 = CreateControl<TGroupBox>(this, this, "GroupBox3");
    GroupBox3->SetBounds(8, 292, 404, 112);
    GroupBox3->SetCaption(QStringLiteral("  Цвета всплывающих подсказок  "));

    struct Field {
        BuiltOnUse<TLabel>* label;
        const char* labelName;
        const char* caption;
        BuiltOnUse<TColorBox>* box;
        const char* boxName;
        TGroupBox* group;
        int top;
        TColor design;
    };
    // The design colours here are only starting values; FormShow puts in the stored ones.
    const Field fields[] = {
        {&Label1, "Label1", "Цвет текста при совпадении на странице ", &ColorBox1, "ColorBox1", GroupBox1, 22, clWhite},
        {&Label2, "Label2", "Цвет ячейки при совпадении на странице", &ColorBox2, "ColorBox2", GroupBox1, 66, clMaroon},
        {&Label3, "Label3", "Цвет текста ввода данных основного окна  ", &ColorBox3, "ColorBox3", GroupBox2, 22, clBlack},
        {&Label4, "Label4", "Цвет полей ввода данных основного окна ", &ColorBox4, "ColorBox4", GroupBox2, 66, clSkyBlue},
        {&Label7, "Label7", "Цвет полей журнала на сегодняшнюю дату ", &ColorBox7, "ColorBox7", GroupBox2, 110, RGB(179, 209, 143)},
        {&Label5, "Label5", "Цвет фона всплывающих подсказок", &ColorBox5, "ColorBox5", GroupBox3, 22, RGB(196, 196, 255)},
        {&Label6, "Label6", "Цвет текста всплывающих подсказок", &ColorBox6, "ColorBox6", GroupBox3, 66, clBlack},
    };
    for (const Field& f : fields) {
        *f.label = CreateControl<TLabel>(this, f.group, f.labelName);
        (*f.label)->SetBounds(10, f.top + 3, 230, 16);
        (*f.label)->SetCaption(QString::fromUtf8(f.caption));
        *f.box = CreateControl<TColorBox>(this, f.group, f.boxName);
        (*f.box)->SetBounds(244, f.top, 150, 22);
        (*f.box)->SetSelected(f.design);
    }
    // Handlers are wired after the loop because Box reads all seven boxes, so they must all exist.
    for (int n = 1; n <= 7; ++n)
        Box(n)->OnChange = [this, n](TComponent*) { ColorBoxChange(n); };

    SpeedButton1 = CreateControl<TSpeedButton>(this, this, "SpeedButton1");
    SpeedButton1->SetBounds(8, 416, 130, 30);
    SpeedButton1->SetCaption(QStringLiteral("Отмена"));
    SpeedButton1->SetHint(QStringLiteral("Цвета по умолчанию"));
    SpeedButton1->OnClick = [this](TComponent*) { SpeedButton1Click(); };
    SpeedButton2 = CreateControl<TSpeedButton>(this, this, "SpeedButton2");
    SpeedButton2->SetBounds(182, 416, 230, 30);
    SpeedButton2->SetCaption(QStringLiteral("Сохранить изменения и выйти"));
    SpeedButton2->SetHint(QStringLiteral("Сохраняет выбранные цвета для последующих сеансов  работы."));
    SpeedButton2->OnClick = [this](TComponent*) { SpeedButton2Click(); };
}

void TForm24::SetTodayColour(TColor colour)
{
    // Once the controls are built, the box takes the colour at once and nothing is queued.
    if (controlsOnShow_.Done()) {
        ColorBox7->SetSelected(colour);
        return;
    }
    // Every activation of the main window sets it again: the last colour is the one the box gets.
    const bool queued = todayColour_.has_value();
    todayColour_ = colour;
    if (!queued)
        controlsOnShow_.Add([this] { ColorBox7->SetSelected(*std::exchange(todayColour_, std::nullopt)); });
}

TColorBox* TForm24::Box(int number) const
{
    TColorBox* const boxes[] = {ColorBox1, ColorBox2, ColorBox3, ColorBox4, ColorBox5, ColorBox6, ColorBox7};
    // Numbers outside 1..7 give nullptr.
    return number >= 1 && number <= 7 ? boxes[number - 1] : nullptr;
}

void TForm24::ColorBoxChange(int number)
{
    // ColorToRGB turns the selection into plain red, green and blue, which fill the box's three
    // lines starting at firstLine.
    const TColor c = ColorToRGB(Box(number)->Selected());
    Form1->Settings().setRgb(Lines()[number - 1].firstLine, GetRValue(c), GetGValue(c), GetBValue(c));
}

void TForm24::FormShow()
{
    // The hint boxes load too, so that saving never puts back colours the store no longer holds.
    for (int number : {3, 4, 1, 2, 7, 5, 6}) {
        const BoxLines& l = Lines()[number - 1];
        const auto rgb = Form1->Settings().rgb(l.firstLine, {GetRValue(l.fallback), GetGValue(l.fallback), GetBValue(l.fallback)});
        Box(number)->SetSelected(RGB(rgb[0], rgb[1], rgb[2]));
    }
}

void TForm24::WriteAllBoxes()
{
    // Writes every box's current colour, so the store holds all seven even when a box was never
    // changed.
    for (int number : {3, 4, 1, 2, 5, 6, 7})
        ColorBoxChange(number);
}

void TForm24::SpeedButton1Click()
{
    // The defaults come from the table's fallbacks; for box 7 this differs from the design colour
    // in BuildControls.
    for (int number : {3, 4, 1, 2, 5, 6, 7})
        Box(number)->SetSelected(Lines()[number - 1].fallback);
    WriteAllBoxes();
    // Form1 reapplies the colours from the store, so this must come after the writes.
    Form1->ApplyStoredColours();
    Close();
}

void TForm24::SpeedButton2Click()
{
    WriteAllBoxes();
    Form1->ApplyStoredColours();
    Close();
}
