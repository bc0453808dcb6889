/*
 * Builds the awards window and handles its window events, hints, printing, export and memo
 * commands. The window is a top panel holding a row of command buttons and four labelled fields.
 * The bold caption, popup menu, blink timer and file dialogs are made only on first show or first
 * use. The page itself lives in Form17's grid, reached through Page(), and most commands first ask
 * AwardPageOpen about it. They then either act on the page or refuse with a message. Showing,
 * activating and closing the window hide and restore Form5's grid, confine and release the
 * pointer, and open or close the page window.
 */
#include "windows/awards/tform9.h"

#include "windows/awards/tform17.h"
#include "windows/awards/tform19.h"
#include "windows/awards/tform22.h"
#include "windows/awards/tform3.h"
#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"
#include "awards/awardpage.h"
#include "awards/awardpoints.h"
#include "logpage/selectedcontact.h"
#include "platform/pointer.h"
#include "platform/sound.h"
#include "toolkit/dialogs.h"
#include "toolkit/formbuilder.h"
#include "toolkit/tapplication.h"
#include "toolkit/tstringgrid.h"

FormInstance<TForm9> Form9;

namespace {

// FormShow puts this caption in Label11 when no callsign is selected. Panel1MouseMove compares
// Label11 against it to pick the view-mode hint.
const QString kViewMode = QStringLiteral("Просмотр данных по дипломам");

// The window's buttons sit in one row on their panel.
template <class Button>
Button* RowButton(TForm9* form, TWinControl* parent, const char* name, const QString& caption, int left, int width,
                  std::function<void()> handler)
{
    // Every row button sits at top 34 and is 28 high, so only left and width vary. The handler is
    // moved into the click lambda, which ignores the sender.
    auto* b = CreateControl<Button>(form, parent, name);
    b->SetBounds(left, 34, width, 28);
    b->SetCaption(caption);
    b->OnClick = [handler = std::move(handler)](TComponent*) { handler(); };
    return b;
}

// Puts the caption label at y 68, 14 high, just above the edit at y 84, with the same left and
// width. The label is handed back through the reference; only the edit gets a name.
TEdit* Field(TForm9* form, TWinControl* parent, const char* name, TLabel*& label, const QString& caption, int left,
             int width)
{
    label = new TLabel(form);
    label->SetParent(parent);
    label->SetBounds(left, 68, width, 14);
    label->SetCaption(caption);
    auto* e = new TEdit(form);
    e->SetName(QString::fromLatin1(name));
    e->SetParent(parent);
    e->SetBounds(left, 84, width, 22);
    return e;
}

} // namespace

TForm9::TForm9(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form9"));
    SetCaption(QStringLiteral("<TRV>   Дипломы"));
    SetBounds(0, 0, 1024, 150);

    // Docked at the top and 112 high, this panel holds the whole button row and every field;
    // FormShow sizes the window from its height.
    AutoPanel1 = CreateControl<TAutoPanel>(this, this, "AutoPanel1");
    AutoPanel1->SetAutoChildren(true);
    AutoPanel1->SetAlign(alTop);
    AutoPanel1->SetHeight(112);
    AutoPanel1->SetColor(clMoneyGreen);

    Panel1 = CreateControl<TPanel>(this, AutoPanel1, "Panel1");
    Panel1->SetBounds(4, 2, 1000, 28);
    Panel1->SetBevelOuter(bvLowered);
    // Moving over the caption panel confines the pointer, and FormCloseQuery releases it again.
    Panel1->OnMouseMove = [this](TComponent*, TShiftState, int, int) { Panel1MouseMove(); };

    // The buttons are mostly laid out 2 pixels apart: 4 + 70 + 2 = 76 for "Открыть", then 76 + 70
    // + 2 = 148 for "Сохранить".
    SpeedButton3 = RowButton<TSpeedButton>(this, AutoPanel1, "SpeedButton3", QStringLiteral("Создать"), 4, 70, [this] { SpeedButton3Click(); });
    SpeedButton6 = RowButton<TSpeedButton>(this, AutoPanel1, "SpeedButton6", QStringLiteral("Открыть"), 76, 70, [this] { SpeedButton6Click(); });
    SpeedButton7 = RowButton<TSpeedButton>(this, AutoPanel1, "SpeedButton7", QStringLiteral("Сохранить"), 148, 76, [this] { SpeedButton7Click(); });
    SpeedButton9 = RowButton<TSpeedButton>(this, AutoPanel1, "SpeedButton9", QStringLiteral("ОК"), 226, 44, [this] { SpeedButton9Click(); });
    BitBtn3 = RowButton<TButton>(this, AutoPanel1, "BitBtn3", QStringLiteral("Выход"), 272, 64, [this] { BitBtn3Click(); });
    BitBtn4 = RowButton<TButton>(this, AutoPanel1, "BitBtn4", QStringLiteral("Закрыть "), 338, 70, [this] { BitBtn4Click(); });
    // The close button starts black on purpose, because Timer4Timer tests for clBlack to decide
    // which way to toggle.
    BitBtn4->Font()->SetColor(clBlack);
    BitBtn1 = RowButton<TButton>(this, AutoPanel1, "BitBtn1", QStringLiteral("Добавить в список"), 420, 130, [this] { BitBtn1Click(); });
    BitBtn1->OnMouseMove = [this](TComponent*, TShiftState, int, int) { BitBtn1MouseMove(); };
    SpeedButton2 = RowButton<TSpeedButton>(this, AutoPanel1, "SpeedButton2", QStringLiteral("Удалить из списка"), 552, 130, [this] { SpeedButton2Click(); });
    SpeedButton4 = RowButton<TSpeedButton>(this, AutoPanel1, "SpeedButton4", QStringLiteral("▲"), 684, 28, [this] { SpeedButton4Click(); });
    SpeedButton4->SetHint(QStringLiteral("К началу таблицы"));
    SpeedButton5 = RowButton<TSpeedButton>(this, AutoPanel1, "SpeedButton5", QStringLiteral("▼"), 714, 28, [this] { SpeedButton5Click(); });
    SpeedButton5->SetHint(QStringLiteral("К последней записи"));
    SpeedButton8 = RowButton<TSpeedButton>(this, AutoPanel1, "SpeedButton8", QStringLiteral("Печать"), 752, 70, [this] { SpeedButton8Click(); });
    BitBtn2 = RowButton<TButton>(this, AutoPanel1, "BitBtn2", QStringLiteral("Памятка"), 824, 80, [this] { BitBtn2Click(); });
    // The points sum is run by the other commands, never by the operator.
    SpeedButton1 = RowButton<TSpeedButton>(this, AutoPanel1, "SpeedButton1", QString(), 906, 20, [this] { SpeedButton1Click(); });
    SpeedButton1->SetVisible(false);

    // The path field spans 4 to 424. The name, points-needed and points-gained fields follow at
    // 430, 696 and 812.
    Edit3 = Field(this, AutoPanel1, "Edit3", Label1, QStringLiteral("Страница диплома"), 4, 420);
    Edit3->SetReadOnly(true);
    Edit3->OnMouseMove = [this](TComponent*, TShiftState, int, int) { Edit3MouseMove(); };
    Edit4 = Field(this, AutoPanel1, "Edit4", Label2, QStringLiteral("Название диплома"), 430, 260);
    Edit4->OnMouseMove = [this](TComponent*, TShiftState, int, int) { Edit4MouseMove(); };
    Edit2 = Field(this, AutoPanel1, "Edit2", Label3, QStringLiteral("Необходимо очков"), 696, 110);
    // Both points fields start at "0" because AwardFulfilled and BitBtn1Click pass their text to
    // StrToInt, which raises on text that is no number.
    Edit2->SetText(QStringLiteral("0"));
    // Keys that PointsNeededKeyDropped rejects are dropped; on leaving the field its text is
    // copied into the grid.
    Edit2->OnKeyPress = [this](TComponent*, QChar& key) { Edit2KeyPress(key); };
    Edit2->OnExit = [this](TComponent*) { Edit2Exit(); };
    Edit1 = Field(this, AutoPanel1, "Edit1", Label4, QStringLiteral("Набрано очков"), 812, 110);
    Edit1->SetText(QStringLiteral("0"));
    Edit1->SetReadOnly(true);

    // Page-dependent controls stay off until a page is created, opened, or found still open by
    // FormShow.
    EnablePageControls(false);

    // The panel's own children stand from the start: the panel records their places when the
    // window is loaded. The rest (the bold caption, whose measuring loads its font, the menu, the
    // timer and the dialogs) is made when the window first shows or is first reached.
    BuildControlsOnShow([this] { BuildLateParts(); });

    OnShow = [this](TComponent*) { FormShow(); };
    OnActivate = [this](TComponent*) { FormActivate(); };
    OnCloseQuery = [this](TComponent*, bool& canClose) { FormCloseQuery(canClose); };
}

// Label11 goes inside Panel1, which sits on the upper panel.
void TForm9::BuildLateParts()
{
    Label11 = CreateControl<TLabel>(this, Panel1, "Label11");
    Label11->SetBounds(8, 6, 980, 16);
    Label11->Font()->SetStyle(fsBold);
    Label11->SetCaption(QStringLiteral("Выбрана информация для позывного - "));

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    // The menu items reuse the button handlers. Renaming, export and the magnifier are reached
    // only from this menu, and Excel1 has no handler of its own; it only holds Excel2.
    N1 = CreateMenuItem(this, "N1", QStringLiteral("Создать"), [this] { SpeedButton3Click(); });
    N2 = CreateMenuItem(this, "N2", QStringLiteral("Открыть"), [this] { SpeedButton6Click(); });
    N5 = CreateMenuItem(this, "N5", QStringLiteral("Добавить в список"), [this] { BitBtn1Click(); });
    N4 = CreateMenuItem(this, "N4", QStringLiteral("Удалить из списка"), [this] { SpeedButton2Click(); });
    N8 = CreateMenuItem(this, "N8", QStringLiteral("Переименовать диплом"), [this] { N8Click(); });
    N6 = CreateMenuItem(this, "N6", QStringLiteral("Печать"), [this] { SpeedButton8Click(); });
    N7 = CreateMenuItem(this, "N7", QStringLiteral("Памятка"), [this] { BitBtn2Click(); });
    Excel1 = CreateMenuItem(this, "Excel1", QStringLiteral("Экспорт   "));
    Excel2 = CreateMenuItem(this, "Excel2", QStringLiteral("Экспорт страницы в Excel формат"), [this] { Excel2Click(); });
    Excel1->Add(Excel2);
    N3 = CreateMenuItem(this, "N3", QStringLiteral("Экранная лупа"), [this] { N3Click(); });
    // Page commands come first, then output commands, then the magnifier, each group set off by a
    // separator. The same menu is attached to both panels.
    for (TMenuItem* item : {N1, N2, N5, N4, N8})
        PopupMenu1->Add(item);
    PopupMenu1->AddSeparator();
    for (TMenuItem* item : {N6, N7, Excel1})
        PopupMenu1->Add(item);
    PopupMenu1->AddSeparator();
    PopupMenu1->Add(N3);
    AutoPanel1->SetPopupMenu(PopupMenu1);
    Panel1->SetPopupMenu(PopupMenu1);

    // Timer4 stays off and is switched on only while RefuseSecondPage's warning is up; every 270
    // ms it flips the close button's colour.
    Timer4 = new TTimer(this);
    Timer4->SetName(QStringLiteral("Timer4"));
    Timer4->SetEnabled(false);
    Timer4->SetInterval(270);
    Timer4->OnTimer = [this](TComponent*) { Timer4Timer(); };

    OpenDialog1 = new TOpenDialog(this);
    SaveDialog1 = new TSaveDialog(this);
    // The open and save dialogs get the same page filter, default extension and starting folder.
    for (TOpenDialog* d : {static_cast<TOpenDialog*>(OpenDialog1), static_cast<TOpenDialog*>(SaveDialog1)}) {
        d->Filter = QStringLiteral("Страницы Дипломов (*.rvd)|*.rvd");
        d->DefaultExt = QStringLiteral("rvd");
        d->InitialDir = QStringLiteral("C:\\TRV");
    }
}

// The grid belongs to the page window Form17, so every page command here acts on another form's
// control.
TStringGrid& TForm9::Page() const
{
    return *Form17->StringGrid2;
}

// New, Open, OK, Exit, Close and the page path and name fields are left out of this list, so they
// stay usable with no page.
void TForm9::EnablePageControls(bool enabled)
{
    for (TControl* c : std::initializer_list<TControl*>{SpeedButton7, BitBtn1, SpeedButton2, SpeedButton4,
                                                         SpeedButton5, SpeedButton8, BitBtn2, Edit2, Edit1})
        c->SetEnabled(enabled);
}

// The caption ends with the page path from Edit3.
void TForm9::ShowPageCaption()
{
    SetCaption(QStringLiteral("<TRV> Дипломы ... Открыта страница -  ") + Edit3->Text());
}

void TForm9::FormShow()
{
    // The client height is the panel height plus 25, so 112 + 25 = 137; the width is then
    // stretched to the full screen width.
    SetClientSize(ClientWidth(), AutoPanel1->Height() + 25);
    SetWidth(Screen->Width());
    Form1->StopAwardBlink(false);
    Label11->SetCaption(SelectedCallsign.isEmpty()
                            ? kViewMode
                            : QStringLiteral("Выбрана информация для позывного - ") + SelectedCallsign);
    if (!Edit3->Text().isEmpty())
        ShowPageCaption();
    else
        SetCaption(QStringLiteral("<TRV> Дипломы "));
    // OK writes an open page but does not clear the grid, so a page left there comes back on the
    // next show. Its controls are enabled, its window shown and its sum recomputed.
    if (AwardPageOpen(Page())) {
        EnablePageControls(true);
        Form17->Show();
        SpeedButton1Click();
    }
}

void TForm9::FormActivate()
{
    // The window goes back to the top-left corner at its current size. Form5's grid is hidden
    // until FormCloseQuery shows it again.
    SetBounds(0, 0, Width(), Height());
    Form5->StringGrid1->Hide();
}

// canClose is never changed, so closing always goes ahead. The pointer confinement and the
// selected callsign are dropped here.
void TForm9::FormCloseQuery(bool&)
{
    platform::pointer().release();
    SelectedCallsign.clear();
    Form5->StringGrid1->Show();
    // The page window has no frame of its own: it must not outlive the window it belongs to.
    Form17->Close();
}

void TForm9::Timer4Timer()
{
    // Each tick flips the close button's colour and plays a 50 ms tone: 800 when it turns red,
    // 1200 when it turns black.
    if (BitBtn4->Font()->Color() == clBlack) {
        platform::sound().tone(800, 50);
        BitBtn4->Font()->SetColor(clRed);
    } else {
        BitBtn4->Font()->SetColor(clBlack);
        platform::sound().tone(1200, 50);
    }
}

// The blink runs only while the modal warning is open. Afterwards the font is reset to black so
// the next blink starts from the colour Timer4Timer expects.
void TForm9::RefuseSecondPage()
{
    Timer4->SetEnabled(true);
    Application->MessageBox(QStringLiteral("Необходимо закрыть существующую страницу."),
                            QStringLiteral("<TRV> ВНИМАНИЕ !!!"), MB_OK | MB_ICONWARNING);
    Timer4->SetEnabled(false);
    BitBtn4->Font()->SetColor(clBlack);
}

// Assigning a null character cancels the key press.
void TForm9::Edit2KeyPress(QChar& key)
{
    if (PointsNeededKeyDropped(key))
        key = QChar();
}

// Row 1 holds the page-wide values; SpeedButton6Click reads the points needed and the award name
// back from it.
void TForm9::Edit2Exit()
{
    Page().SetCell(acPointsNeeded, 1, Edit2->Text());
}

void TForm9::BitBtn1MouseMove()
{
    BitBtn1->SetHint(SelectedCallsign.isEmpty() ? QStringLiteral("Данные не выбраны.")
                                                : QStringLiteral(" Добавить данные для позывного  ") + SelectedCallsign);
}

void TForm9::Edit3MouseMove()
{
    // A page still on the default path gets the warning hint; any other page shows its full path
    // as the hint.
    if (Edit3->Text() == DefaultAwardPagePath())
        Edit3->SetHint(QStringLiteral("ВНИМАНИЕ! Имя страницы задано по умолчанию, желательно сохранить ее под "
                                      "собственным именем. Выбирите Cохранить."));
    else
        Edit3->SetHint(Edit3->Text());
}

void TForm9::Edit4MouseMove()
{
    // The hint is only ever set here, never cleared, so once set it stays after the name matches
    // again.
    if (Page().Cells(acAward, 1) != Edit4->Text())
        Edit4->SetHint(QStringLiteral("Будте внимательны при смене названия в процессе работы, изменения заносятся в "
                                      "последнюю строчку на странице. Для автопереименования нажмите правую клавишу "
                                      "мыши и выбирите переименовать."));
}

// For a 1920 by 1080 screen this gives the rectangle from (0, 35) to (1919, 1079).
QRect TForm9::PointerArea()
{
    // Below the title bars at the top of the screen, as wide and as low as the screen.
    return QRect(QPoint(0, 35), QPoint(Screen->Width() - 1, Screen->Height() - 1));
}

void TForm9::Panel1MouseMove()
{
    // The pointer is confined again on every move over the panel, until FormCloseQuery releases
    // it.
    platform::pointer().confine(PointerArea());
    Panel1->SetHint(Label11->Caption() == kViewMode
                        ? QStringLiteral("Включен режим просмотра данных по дипломам. Все изменения на страницах "
                                         "делаются вручную.")
                        : QStringLiteral("Выбранный Вами позывной для внесения в диплом."));
}

void TForm9::N3Click()
{
    Form1->StartMagnifier();
}

void TForm9::SpeedButton8Click()
{
    // The print window opens modally only when a page is open; otherwise a warning explains that
    // nothing can be printed.
    if (AwardPageOpen(Page())) {
        Form19->ShowModal();
        return;
    }
    dialogs::MessageBox(QStringLiteral("Нет данных для печати, необходимо открыть страницу диплома \n\rили создать новую "
                                       "страницу и заполнить её !"),
                        QStringLiteral("<TRV> ВНИМАНИЕ !!!"), MB_ICONWARNING);
}

void TForm9::BitBtn2Click()
{
    // The button is disabled without a page, but the menu item N7 reaches this handler in any
    // state.
    Form3->ShowModal();
}

void TForm9::Excel2Click()
{
    // Export uses the same open-page check as printing.
    if (AwardPageOpen(Page()))
        Form22->ShowModal();
    else
        ShowMessage(QStringLiteral("Нет данных для сохранения. Необходимо создать или открыть страницу Диплома!"));
}
