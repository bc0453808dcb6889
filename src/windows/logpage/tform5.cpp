/*
 * The log page window. Its first showing builds a 14-column grid, a hidden date label and nine
 * hidden buttons, whose clicks run the page procedures. Each showing places the window by the main
 * window's menu checks and stored settings, writes today's date into the label and resets the grid
 * to its header and an entry row numbered 1. Closing empties the page, disables the main window's
 * page buttons, clears the entry fields and resets the caption and the working file name. Cell
 * painting uses a cached style that is rebuilt only when the settings, the filter text or the date
 * change. Mouse moves set the hints, and selecting a cell records the selected contact.
 */
#include "windows/logpage/tform5.h"

#include "windows/aids/tform35.h"
#include "windows/daynightmap/tform34.h"
#include "windows/main/tform1.h"
#include "logpage/logcellpaint.h"
#include "logpage/pagelayout.h"
#include "logpage/selectedcontact.h"
#include "platform/clock.h"
#include "platform/locale.h"
#include "toolkit/sysutils.h"
#include "toolkit/tapplication.h"
#include "toolkit/formbuilder.h"


FormInstance<TForm5> Form5;

namespace {

// goEditing is left out, and FormShow also clears it explicitly, so the grid starts without
// in-place editing.
constexpr TGridOptions kGridOptions = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine
    | goRangeSelect | goColSizing | goTabs | goThumbTracking;

} // namespace

TForm5::TForm5(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form5"));
    SetCaption(QStringLiteral(" Страница журнала"));
    SetBorderStyle(bsToolWindow);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetFormStyle(fsStayOnTop);
    SetBounds(0, 120, 798, 568);
    BuildControlsOnShow([this] { BuildControls(); });

    OnShow = [this](TComponent*) { FormShow(); };
    OnCloseQuery = [this](TComponent*, bool& canClose) { FormCloseQuery(canClose); };
}

void TForm5::BuildControls()
{
    StringGrid1 = CreateControl<TStringGrid>(this, this, "StringGrid1");
    StringGrid1->SetAlign(alClient);
    StringGrid1->SetColor(clCream);
    StringGrid1->SetFixedColor(clMoneyGreen);
    StringGrid1->SetDefaultColWidth(50);
    StringGrid1->SetDefaultRowHeight(16);
    StringGrid1->Font()->SetName(QStringLiteral("MS Sans Serif"));
    StringGrid1->SetOptions(kGridOptions);
    // Row 0 holds the headers and row 1 is the entry row.
    StringGrid1->SetColCount(14);
    StringGrid1->SetRowCount(2);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetFixedCols(1);
    StringGrid1->SetRows(0, LogHeaders());
    StringGrid1->SetShowHint(true);
    StringGrid1->Widget()->setCursor(Qt::PointingHandCursor);
    // The popup menu is attached only when the main window already exists.
    if (Form1)
        StringGrid1->SetPopupMenu(Form1->PopupMenu1);
    StringGrid1->OnDrawCell = [this](TComponent*, int col, int row, TRect rect, TGridDrawState state) {
        StringGrid1DrawCell(col, row, rect, state);
    };
    StringGrid1->OnMouseMove = [this](TComponent*, TShiftState, int x, int y) { StringGrid1MouseMove(x, y); };
    StringGrid1->OnSelectCell = [this](TComponent*, int col, int row, bool& canSelect) {
        StringGrid1SelectCell(col, row, canSelect);
    };

    Label1 = CreateControl<TLabel>(this, this, "Label1");
    Label1->SetVisible(false);

    BuiltOnUse<TButton>* buttons[] = {&Button1, &Button2, &Button3, &Button4, &Button5,
                                      &Button6, &Button7, &Button8, &Button9};
    // The buttons are never shown; they exist only as click targets, and slot i receives Button(i
    // + 1).
    for (int i = 0; i < 9; ++i) {
        auto* b = new TButton(this);
        b->SetName(QStringLiteral("Button%1").arg(i + 1));
        b->SetParent(this);
        b->SetVisible(false);
        *buttons[i] = b;
    }
    // Each button is paired with its own member procedure; the lambda keeps the member pointer by
    // value, so each button calls only its own procedure.
    const std::pair<TButton*, void (TForm5::*)()> handlers[] = {
        {Button1, &TForm5::Button1Click}, {Button2, &TForm5::Button2Click}, {Button3, &TForm5::Button3Click}, {Button4, &TForm5::Button4Click},
        {Button5, &TForm5::Button5Click}, {Button6, &TForm5::Button6Click}, {Button7, &TForm5::Button7Click},
        {Button8, &TForm5::Button8Click}, {Button9, &TForm5::Button9Click}};
    for (const auto& entry : handlers) {
        const auto handler = entry.second;
        entry.first->OnClick = [this, handler](TComponent*) { (this->*handler)(); };
    }
}

QStringList TForm5::LogHeaders()
{
    return LogPageHeaders();
}

void TForm5::EmptyPage()
{
    // Only the header row and a cleared row 1 are left.
    StringGrid1->SetRowCount(2);
    StringGrid1->SetRows(1, {});
}

void TForm5::ApplyGridFontSize()
{
    StringGrid1->Font()->SetSize(Form1->Label10->Caption() == QLatin1String("120") ? 7 : 9);
}

void TForm5::PlaceWindow()
{
    // The page sits just above the main window's AutoPanel3 and status bar, with a 5-pixel margin:
    // a main height of 700, a panel of 200 and a status bar of 20 give a top of 475 and a height
    // of 195.
    const int lowerTop = Form1->Height() - (Form1->AutoPanel3->Height() + Form1->StatusBar1->Height() + 5);
    const int lowerHeight = Form1->AutoPanel3->Height() - 5;
    // With N87 checked the page spans the screen less 2 pixels at each side, and returns before
    // the companion windows are shown.
    if (Form1->N87->Checked()) {
        SetBounds(2, lowerTop, Screen->Width() - 4, lowerHeight);
        return;
    }
    // A damaged remembered position gives the default place rather than a half-set-up page.
    const auto kept = Form1->N93->Checked() ? Form1->Settings().windowRectangle(SettingsLine::LogPageWindow) : std::nullopt;
    if (kept) {
        SetBounds(kept->left, kept->top, kept->width, kept->height);
    } else {
        // The default width is half the screen plus 133: on a screen 1366 wide that gives 683 +
        // 133 = 816.
        SetBounds(2, lowerTop, int(Round(Screen->Width() / 2.0)) + 133, lowerHeight);
    }
    ShowCompanionWindows();
}

void TForm5::ShowCompanionWindows()
{
    if (Form1->N210->Checked())
        Form34->Show();
    if (Form1->N110->Checked())
        Form35->Show();
}

void TForm5::FormShow()
{
    PlaceWindow();
    // The painter compares cells with this date string to mark today's records.
    Label1->SetCaption(platform::shortDate(platform::clock().now().date()));
    ApplyGridFontSize();
    Form1->LeaveSelectionMode();   // the page buttons themselves are enabled by New, Open and import
    Form1->SpeedButton5->SetCaption(QStringLiteral("Редактировать"));

    StringGrid1->SetColCount(14);
    // Editing is switched off at each showing, whatever state the last page left it in.
    StringGrid1->SetOptions(StringGrid1->Options() & ~goEditing);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetFixedCols(1);
    StringGrid1->SetRows(0, LogHeaders());
    // The entry row is numbered 1.
    StringGrid1->SetCell(0, 1, QStringLiteral("1"));

    Form1->SetKeyPreview(true);
    Form1->Label11->SetCaption(QString());
    // A selection on an earlier page must not steer a command on this one.
    ForgetSelectedCell();
}

void TForm5::CloseByOperator()
{
    if (Form1->PageOpen())
        Form1->SpeedButton9Click();
    else
        Close();
}

void TForm5::FormCloseQuery(bool& canClose)
{
    // The close is always allowed, and the whole cleanup is done here.
    canClose = true;
    EmptyPage();
    StringGrid1->SetDefaultRowHeight(16);

    // Ten buttons are disabled, including SpeedButton10 and SpeedButton11, which import does not
    // enable.
    for (TSpeedButton* b : {Form1->SpeedButton1, Form1->SpeedButton2, Form1->SpeedButton3, Form1->SpeedButton4,
                            Form1->SpeedButton5, Form1->SpeedButton9, Form1->SpeedButton6, Form1->SpeedButton7,
                            Form1->SpeedButton10, Form1->SpeedButton11})
        b->SetEnabled(false);
    // Selection mode ends with its page: otherwise the callsign field stays locked with no page.
    Form1->LeaveSelectionMode();
    for (TComboBox* c : {Form1->ComboBox4, Form1->ComboBox5, Form1->ComboBox6, Form1->ComboBox7, Form1->ComboBox8,
                         Form1->ComboBox3, Form1->ComboBox9, Form1->ComboBox1, Form1->ComboBox2})
        c->SetText(QString());

    StringGrid1->SetRowCount(2);
    StringGrid1->SetColCount(14);
    // Undoes the key preview that FormShow turned on.
    Form1->SetKeyPreview(false);
    Form1->SetCaption(QStringLiteral("Аппаратный журнал - TRV -  "));
    Form1->Label11->SetCaption(QString());
    // The closed page's file is forgotten, so a later Save (of an imported sheet, say) can never
    // write over it.
    Form1->Label0->SetCaption(QString::fromLatin1(TForm1::kWorkingCopy));
    ForgetSelectedCell();
}

void TForm5::StringGrid1DrawCell(int col, int row, const TRect& rect, TGridDrawState state)
{
    // Looked at for every cell, so a changed filter or colour shows at the next paint; taken
    // afresh only when one has changed.
    const SettingsStore& settings = Form1->Settings();
    const QString filter = Form1->Edit1->Text();
    const QString today = Label1->Caption();
    // A rebuild happens only when the settings revision, the filter text or the date differs from
    // the ones the style was taken from. The old cache is carried into the new style, so it
    // survives the rebuild.
    if (settings.revision() != paintStyleRevision_ || filter != paintStyle_.filterText || today != paintStyle_.todayText) {
        LogCellStyle fresh = LogCellStyleFromSettings(settings, filter, today);
        fresh.cache = paintStyle_.cache;
        paintStyle_ = fresh;
        paintStyleRevision_ = settings.revision();
    }
    PaintLogCell(*StringGrid1, *StringGrid1->Canvas(), col, row, rect, state, paintStyle_);
}

void TForm5::StringGrid1MouseMove(int x, int y)
{
    int col = -1, row = -1;
    StringGrid1->MouseToCell(x, y, col, row);
    // On entering another cell the old hint is cancelled, the award hint is set, the button font
    // turns black and Timer6 starts. mouseCol_ and mouseRow_ start at 0, so the first move over
    // cell (0, 0) does not count as a change.
    if (col != mouseCol_ || row != mouseRow_) {
        mouseCol_ = col;
        mouseRow_ = row;
        Application->CancelHint();   // so the new cell's text shows, not the old one's
        StringGrid1->SetHint(QString::fromUtf8(kHintAward));
        Form1->SpeedButton5->Font()->SetColor(clBlack);
        Form1->Timer6->SetEnabled(true);
    }
    // Every column but 3 replaces this with the edit hint, a red font and Timer6 stopped, so the
    // award hint stays only over column 3.
    if (col != 3) {
        StringGrid1->SetHint(QString::fromUtf8(kHintEdit));
        Form1->SpeedButton5->Font()->SetColor(clRed);
        Form1->ToolButton5->SetVisible(true);
        Form1->Timer6->SetEnabled(false);
    }
    // Over column 13 the header row gets the remarks hint, and a record row shows its own remark
    // text as the hint.
    if (col == 13 && row == 0)
        StringGrid1->SetHint(QString::fromUtf8(kHintRemarks));
    if (col == 13 && row != 0)
        StringGrid1->SetHint(StringGrid1->Cells(13, row));
}

void TForm5::StringGrid1SelectCell(int col, int row, bool& canSelect)
{
    // Every cell may be selected, and each selection is recorded for the row and cell commands.
    canSelect = true;
    RecordSelectedCell(*StringGrid1, col, row);
}
