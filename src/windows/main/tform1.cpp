/*
 * Builds the main window in its constructor. The build steps run in order: top toolbar strip,
 * contact entry panel, page tools row, client area with the map picture and hidden helpers, status
 * bar, then menus, popup menu and hints. After them come three timers, the clock, contact entry,
 * page commands, grid tools and window components. Later steps use members set by earlier ones, so
 * the steps cannot be reordered freely. Mouse movement over the parts of the window drives two
 * shared pieces of feedback: SpeedButton5's caption colour, and the award button's blink, which
 * Timer6 runs and StopAwardBlink ends.
 */
#include "windows/main/tform1.h"

#include "app/backgroundpicture.h"
#include "windows/keyboards/tscreenkeyboard.h"
#include "windows/logpage/tform11.h"
#include "app/programroutines.h"
#include "app/screenclass.h"
#include "app/toolpictures.h"
#include "toolkit/formbuilder.h"
#include "platform/paths.h"
#include "platform/sound.h"

// The main window's single instance, created first by CreateAllForms.
FormInstance<TForm1> Form1;

namespace {

// Every button made here has top 6, height 25 and a flat face. Callers that need another shape
// reset the bounds afterwards, as SpeedButton10 and SpeedButton11 do.
TSpeedButton* MakeSpeedButton(TForm1* form, TWinControl* parent, const char* name, int left, int width,
                              const QString& caption)
{
    auto* b = CreateControl<TSpeedButton>(form, parent, name);
    b->SetBounds(left, 6, width, 25);
    b->SetCaption(caption);
    b->SetFlat(true);
    return b;
}

} // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form1"));
    SetCaption(QStringLiteral("Аппаратный журнал - TRV -  "));
    SetBounds(0, 0, 1024, 740);
    Font()->SetName(QStringLiteral("MS Sans Serif"));
    StartPictureReads();

    BuildToolBar();
    BuildEntryPanel();
    BuildPageTools();
    BuildClientArea();
    BuildStatusBar();
    BuildMenus();
    BuildPopupMenu();
    // BuildPopupMenu must already have set PopupMenu1, or a null menu would be attached.
    SetPopupMenu(PopupMenu1);
    // ApplyHints must follow BuildMenus and BuildEntryPanel, since it sets hints on Excel2, Label4
    // to Label8 and LabeledEdit8 and LabeledEdit11.
    ApplyHints();

    // Timer1 gets no handler and is not disabled here; only Timer2 and Timer6 start disabled.
    Timer1 = new TTimer(this);
    Timer1->SetInterval(1000);
    Timer2 = new TTimer(this);
    Timer2->SetInterval(270);
    Timer2->SetEnabled(false);
    Timer2->OnTimer = [this](TComponent*) { Timer2Timer(); };
    // Timer6 exists before any mouse-move handler can run StopAwardBlink, which disables it.
    Timer6 = new TTimer(this);
    Timer6->SetInterval(200);
    Timer6->SetEnabled(false);
    Timer6->OnTimer = [this](TComponent*) { Timer6Timer(); };
    BuildClock();
    BuildContactEntry();
    BuildPageCommands();
    BuildGridTools();
    BuildWindowComponents();

    OnCreate = [this](TComponent*) { FormCreate(); };
    OnActivate = [this](TComponent*) { FormActivate(); };
    OnCanResize = [this](TComponent*, int& w, int& h, bool& r) { FormCanResize(w, h, r); };
    OnCloseQuery = [this](TComponent*, bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this](TComponent*, TCloseAction& action) { FormClose(action); };
    // Moving over the bare form, like moving over the control bar, Edit1 or most page buttons,
    // turns SpeedButton5's caption back to black.
    OnMouseMove = [this](TComponent*, TShiftState, int, int) { SetPointerFeedback(false); };
}

void TForm1::BuildToolBar()
{
    ControlBar1 = CreateControl<TControlBar>(this, this, "ControlBar1");
    ControlBar1->SetHeight(44);
    ControlBar1->SetAlign(alTop);
    ControlBar1->OnMouseMove = [this](TComponent*, TShiftState, int, int) { SetPointerFeedback(false); };

    ToolBar1 = CreateControl<TToolBar>(this, ControlBar1, "ToolBar1");
    ToolBar1->SetBounds(11, 2, 520, 40);
    ToolBar1->SetButtonSize(60, 38);
    auto button = [this](const char* name, const QString& caption) {
        auto* b = CreateControl<TToolButton>(this, ToolBar1, name);
        b->SetCaption(caption);
        return b;
    };
    // Separators are only named; no member keeps them.
    auto separator = [this](const char* name) {
        auto* s = CreateControl<TToolButton>(this, ToolBar1, name);
        s->SetSeparator(true);
    };
    ToolButton3 = button("ToolButton3", QStringLiteral("Создать "));
    ToolButton1 = button("ToolButton1", QStringLiteral("Открыть "));
    ToolButton2 = button("ToolButton2", QStringLiteral("Сохранить "));
    separator("ToolButton7");
    ToolButton6 = button("ToolButton6", QStringLiteral(" Печать "));
    separator("ToolButton8");
    ToolButton4 = button("ToolButton4", QStringLiteral("Ru/En"));
    separator("ToolButton9");
    ToolButton5 = button("ToolButton5", QStringLiteral("В диплом"));
    ToolButton5->OnClick = [this](TComponent*) { ToolButton5Click(); };
    // ToolButton4 is left without a picture; the other five buttons get one each.
    const std::pair<TToolButton*, ToolPictureId> pictures[] = {
        {ToolButton3, ToolPictureId::Create}, {ToolButton1, ToolPictureId::Open}, {ToolButton2, ToolPictureId::Save},
        {ToolButton6, ToolPictureId::Print}, {ToolButton5, ToolPictureId::Award}};
    for (const auto& [b, picture] : pictures)
        b->SetImage(ToolPicture(picture));
    // Uses the default argument, so moving over the toolbar also turns SpeedButton5's caption
    // black.
    ToolBar1->OnMouseMove = [this](TComponent*, TShiftState, int, int) { StopAwardBlink(); };
}

void TForm1::BuildEntryPanel()
{
    AutoPanel2 = CreateControl<TAutoPanel>(this, this, "AutoPanel2");
    AutoPanel2->SetAutoChildren(true);
    AutoPanel2->SetHeight(92);
    AutoPanel2->SetAlign(alTop);
    AutoPanel2->OnMouseMove = [this](TComponent*, TShiftState, int, int) { StopAwardBlink(); };

    // The last-contact line keeps the width it is given: fitted to its still empty text, it
    // would show nothing of the line set later.
    Label11 = CreateControl<TLabel>(this, AutoPanel2, "Label11");
    // AutoSize is off before SetBounds, so the 900-pixel width is not shrunk to fit the empty
    // caption.
    Label11->SetAutoSize(false);
    Label11->SetBounds(8, 4, 900, 16);
    Label11->Font()->SetColor(clMaroon);
    Label11->Font()->SetStyle(fsBold);

    Gauge1 = CreateControl<TProgressBar>(this, AutoPanel2, "Gauge1");
    Gauge1->SetBounds(8, 22, 900, 6);
    // The Highlight role is changed on this bar's own palette copy; other widgets keep theirs.
    QPalette gauge = Gauge1->Widget()->palette();
    gauge.setColor(QPalette::Highlight, ToQColor(clRed));
    Gauge1->Widget()->setPalette(gauge);

    struct Field { TLabel** label; const char* labelName; QString caption; TComboBox** combo; const char* comboName; int width; };
    const Field fields[] = {
        {&Label3, "Label3", QStringLiteral("BAND "), &ComboBox3, "ComboBox3", 70},
        {&Label9, "Label9", QStringLiteral("MODE"), &ComboBox9, "ComboBox9", 70},
        {&Label4, "Label4", QStringLiteral("ПОЗЫВНОЙ"), &ComboBox4, "ComboBox4", 120},
        {&Label1, "Label1", QStringLiteral("RST мне"), &ComboBox1, "ComboBox1", 60},
        {&Label2, "Label2", QStringLiteral("RST ему"), &ComboBox2, "ComboBox2", 60},
        {&Label5, "Label5", QStringLiteral("Имя оператора"), &ComboBox5, "ComboBox5", 120},
        {&Label6, "Label6", QStringLiteral("QTH оператора"), &ComboBox6, "ComboBox6", 140},
        {&Label7, "Label7", QStringLiteral("QTH локатор"), &ComboBox7, "ComboBox7", 100},
        {&Label8, "Label8", QStringLiteral("RDA"), &ComboBox8, "ComboBox8", 90},
    };
    // Each label sits at top 36 and its combo at 56 on the same x. Then x moves past the combo
    // plus an 8-pixel gap: BAND at 8, MODE at 86, ПОЗЫВНОЙ at 164, RST мне at 292. The last combo,
    // RDA, ends at 902.
    int x = 8;
    for (const Field& f : fields) {
        *f.label = CreateControl<TLabel>(this, AutoPanel2, f.labelName);
        (*f.label)->SetCaption(f.caption);
        (*f.label)->SetLeft(x);
        (*f.label)->SetTop(36);
        *f.combo = CreateControl<TComboBox>(this, AutoPanel2, f.comboName);
        (*f.combo)->SetBounds(x, 56, f.width, 24);
        x += f.width + 8;
    }

    // These edits are read-only and hidden; if one still takes focus, the entry only beeps.
    auto hiddenEdit = [this](TLabeledEdit*& edit, const char* name, const QString& caption) {
        edit = CreateControl<TLabeledEdit>(this, AutoPanel2, name);
        edit->EditLabel()->SetCaption(caption);
        edit->SetReadOnly(true);
        edit->SetVisible(false);
        edit->OnEnter = [](TComponent*) { platform::sound().beep(); };
    };
    hiddenEdit(LabeledEdit7, "LabeledEdit7", QStringLiteral(" Время ПК "));
    hiddenEdit(LabeledEdit8, "LabeledEdit8", QStringLiteral(" Время GMT"));
    hiddenEdit(LabeledEdit11, "LabeledEdit11", QStringLiteral("      Дата"));

    // Label4 has its own handler; Label5 to Label8 each open one screen keyboard (Form28, Form29,
    // Form31, Form32). All five show a pointing-hand cursor.
    Label4->OnClick = [this](TComponent*) { Label4Click(); };
    Label5->OnClick = [this](TComponent*) { KeyboardLabelClick(Form28); };
    Label6->OnClick = [this](TComponent*) { KeyboardLabelClick(Form29); };
    Label7->OnClick = [this](TComponent*) { KeyboardLabelClick(Form31); };
    Label8->OnClick = [this](TComponent*) { KeyboardLabelClick(Form32); };
    for (TLabel* opensKeyboard : {Label4, Label5, Label6, Label7, Label8})
        opensKeyboard->Widget()->setCursor(Qt::PointingHandCursor);
}

void TForm1::BuildPageTools()
{
    AutoPanel1 = CreateControl<TAutoPanel>(this, this, "AutoPanel1");
    AutoPanel1->SetAutoChildren(true);
    AutoPanel1->SetHeight(37);
    AutoPanel1->SetAlign(alTop);
    // Passing false stops the blink but leaves SpeedButton5's colour to the handlers of the
    // buttons on this panel.
    AutoPanel1->OnMouseMove = [this](TComponent*, TShiftState, int, int) { StopAwardBlink(false); };

    // The buttons given an empty caption get a glyph below instead.
    SpeedButton7 = MakeSpeedButton(this, AutoPanel1, "SpeedButton7", 8, 25, QString());
    Edit1 = CreateControl<TEdit>(this, AutoPanel1, "Edit1");
    Edit1->SetBounds(36, 8, 120, 21);
    SpeedButton8 = MakeSpeedButton(this, AutoPanel1, "SpeedButton8", 160, 25, QString());
    SpeedButton6 = MakeSpeedButton(this, AutoPanel1, "SpeedButton6", 188, 110, QStringLiteral("Сделать выборку"));
    SpeedButton5 = MakeSpeedButton(this, AutoPanel1, "SpeedButton5", 300, 100, QStringLiteral("Редактировать"));
    SpeedButton10 = MakeSpeedButton(this, AutoPanel1, "SpeedButton10", 404, 20, QString());
    // SpeedButton10 and SpeedButton11 share left 404 and stack as 14-pixel halves at tops 4 and 19
    // inside the 37-pixel panel.
    SpeedButton10->SetBounds(404, 4, 20, 14);
    SpeedButton11 = MakeSpeedButton(this, AutoPanel1, "SpeedButton11", 404, 20, QString());
    SpeedButton11->SetBounds(404, 19, 20, 14);
    SpeedButton4 = MakeSpeedButton(this, AutoPanel1, "SpeedButton4", 428, 25, QString());
    SpeedButton3 = MakeSpeedButton(this, AutoPanel1, "SpeedButton3", 456, 25, QString());
    SpeedButton1 = MakeSpeedButton(this, AutoPanel1, "SpeedButton1", 490, 90, QStringLiteral("Добавить "));
    SpeedButton2 = MakeSpeedButton(this, AutoPanel1, "SpeedButton2", 584, 80, QStringLiteral("Удалить"));
    SpeedButton12 = MakeSpeedButton(this, AutoPanel1, "SpeedButton12", 668, 110, QStringLiteral(" Очистить поля"));
    SpeedButton9 = MakeSpeedButton(this, AutoPanel1, "SpeedButton9", 782, 80, QStringLiteral("Закрыть"));

    const std::pair<TSpeedButton*, ToolPictureId> glyphs[] = {
        {SpeedButton7, ToolPictureId::Statistics}, {SpeedButton8, ToolPictureId::Matches},
        {SpeedButton4, ToolPictureId::Top}, {SpeedButton3, ToolPictureId::LastRow},
        {SpeedButton10, ToolPictureId::Enlarge}, {SpeedButton11, ToolPictureId::StandardSize}};
    for (const auto& [b, picture] : glyphs)
        b->SetGlyph(ToolPicture(picture));

    // Of the page buttons, only SpeedButton12 is left enabled, and Edit1 also stays usable.
    for (TSpeedButton* b : {SpeedButton7, SpeedButton8, SpeedButton6, SpeedButton5, SpeedButton10, SpeedButton11,
                            SpeedButton4, SpeedButton3, SpeedButton1, SpeedButton2, SpeedButton9})
        b->SetEnabled(false);

    // Only SpeedButton5 turns its own caption red. SpeedButton6, SpeedButton10, SpeedButton11 and
    // SpeedButton12 get no move handler here, so the colour stays as it was while over them.
    SpeedButton5->OnMouseMove = [this](TComponent*, TShiftState, int, int) { SetPointerFeedback(true); };
    auto black = [this](TComponent*, TShiftState, int, int) { SetPointerFeedback(false); };
    Edit1->OnMouseMove = black;
    for (TSpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton7, SpeedButton8, SpeedButton9})
        b->OnMouseMove = black;
    SpeedButton7->OnClick = [](TComponent*) { Form11->ShowModal(); };
}

void TForm1::BuildClientArea()
{
    AutoPanel3 = CreateControl<TAutoPanel>(this, this, "AutoPanel3");
    AutoPanel3->SetAutoChildren(true);
    AutoPanel3->SetAlign(alClient);
    AutoPanel3->SetBevelOuter(bvNone);

    ScrollBox1 = CreateControl<TScrollBox>(this, AutoPanel3, "ScrollBox1");
    ScrollBox1->SetAlign(alClient);
    Image1 = CreateControl<TImage>(this, ScrollBox1, "Image1");
    Image1->SetAlign(alClient);
    Image1->SetStretch(true);
    Image1Pan.emplace(Image1, PicturePan::Growth{0, 0, 2});
    // The map is read from the program folder in the background while the rest of the window is
    // built.
    LoadPictureInBackground(Image1, ProgramFolder() + QStringLiteral("/CallsignMap.png"));

    Label10 = CreateControl<TLabel>(this, ScrollBox1, "Label10");
    Label12 = CreateControl<TLabel>(this, ScrollBox1, "Label12");
    Label0 = CreateControl<TLabel>(this, ScrollBox1, "Label0");
    // Label0 stays hidden; its caption holds the working-copy folder path.
    Label0->SetCaption(QString::fromLatin1(kWorkingCopy));
    RichEdit1 = CreateControl<TRichEdit>(this, ScrollBox1, "RichEdit1");
    Button1 = CreateControl<TButton>(this, ScrollBox1, "Button1");
    for (TControl* hidden : std::initializer_list<TControl*>{Label10, Label12, Label0, RichEdit1, Button1})
        hidden->SetVisible(false);
}

void TForm1::BuildStatusBar()
{
    StatusBar1 = CreateControl<TStatusBar>(this, this, "StatusBar1");
    // Six panels, indexed 0 to 5 and 942 pixels wide in all; panel 3 starts with the no-correction
    // text, and panel 5 is the last-action panel.
    const int widths[] = {195, 190, 130, 152, 155, 120};
    for (int w : widths)
        StatusBar1->AddPanel(w);
    StatusBar1->SetPanelText(3, QStringLiteral("  Без поправки GMT"));
}

void TForm1::ApplyHints()
{
    // Both the hint text and ShowHint are set, since a control shows its hint only with ShowHint
    // on.
    auto hint = [](TControl* c, const QString& text) { c->SetHint(text); c->SetShowHint(true); };
    hint(ToolButton3, QStringLiteral("Создать новую страницу журнала"));
    hint(ToolButton1, QStringLiteral("Открыть страницу"));
    hint(ToolButton2, QStringLiteral("Сохранить открытую страницу журнала"));
    hint(ToolButton6, QStringLiteral("Печать открытой страницы журнала."));
    hint(ToolButton4, QStringLiteral("Смена языка ввода"));
    hint(ToolButton5, QStringLiteral("Добавить данные для выбранного позывного в диплом"));
    hint(SpeedButton7, QStringLiteral("Статистика"));
    hint(SpeedButton8, QStringLiteral("Показать  совпадения"));
    // The '\r' splits the delete hint into a short line and a bracketed explanation.
    hint(SpeedButton2, QStringLiteral("Удалить последнюю добавленную строку из списка.") + QLatin1Char('\r')
                           + QStringLiteral("[Для удаления нужной вам строки выделите ее (достаточно одного щелчка мышкой в строке) нажмите правую клавишу и выбирите удалить.]  "));
    hint(SpeedButton1, QStringLiteral("Добавить строку в журнал"));
    hint(SpeedButton3, QStringLiteral("Просмотр последней записи"));
    hint(SpeedButton4, QStringLiteral("Начало  таблицы"));
    hint(SpeedButton5, QStringLiteral("Редактирование таблицы вручную"));
    hint(SpeedButton9, QStringLiteral("Закрыть текущую страницу  журнала."));
    hint(SpeedButton10, QStringLiteral("Увеличить страницу журнала"));
    hint(SpeedButton11, QStringLiteral("Стандартный размер страницы журнала"));
    hint(Edit1, QStringLiteral("Введите данные для выборки, данные могут быть любого вида - совпадения  подсвечиваются . (Соблюдайте регистр и язык ввода). По умолчанию подсвечиваются совпадения последнего введенного позывного."));
    hint(Label4, QStringLiteral("Клик левой кнопкой мышки - экранная клавиатура"));
    for (TLabel* l : {Label5, Label6, Label7, Label8})
        hint(l, QStringLiteral("Клик левой кнопкой мышки - экранная клавиатура."));
    Excel2->SetHint(QStringLiteral("Возможен только просмотр."));
    // Hints set at run time in the original: the GMT and date fields and the last-contact line.
    hint(LabeledEdit8, QStringLiteral("Время c поправкой GMT"));
    hint(LabeledEdit11, QStringLiteral("Текущая дата сеанса"));
}

void TForm1::StopAwardBlink(bool resetEditButton)
{
    // The timer is stopped before the button is shown, so no further tick can change the button
    // once it is visible, whatever phase the blink was in.
    Timer6->SetEnabled(false);
    ToolButton5->SetVisible(true);
    if (resetEditButton)
        SetPointerFeedback(false);
}

void TForm1::SetPointerFeedback(bool overEditButton)
{
    // SpeedButton5's caption is red only while the pointer is over it and black everywhere else.
    SpeedButton5->Font()->SetColor(overEditButton ? clRed : clBlack);
}
