/*
 * Gives the main window's popup menu and page speed buttons their commands on Form5's log page
 * grid. These are cut, copy and paste of one cell through CellBuffer, a second clipboard
 * TrvClipboard that survives a paste, row insertion and deletion handed to Form5, a selection
 * mode, an editing switch and two grid layouts. Commands that change a cell end with Button1Click,
 * which writes the page's working copy. BuildGridTools appends to PopupMenu1, so BuildPopupMenu
 * must have created that menu first; PopupMenu1Popup shows these items only while Form5 is the
 * active window.
 */
#include "windows/logpage/tform2.h"
#include "windows/logpage/tform20.h"
#include "windows/logpage/tform30.h"
#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"

#include "logpage/gridrows.h"
#include "logpage/selectedcontact.h"
#include "platform/sound.h"
#include "toolkit/formbuilder.h"

namespace {

// SpeedButton6's caption is the selection mode's only state: this text means the mode is off, and
// any other text means it is on.
const QString kStartSelection = QStringLiteral("Сделать выборку");
const QString kEdit = QStringLiteral("Редактировать");

TStringGrid& PageGrid()
{
    return *Form5->StringGrid1;
}

// The cell commands act only on a cell of a record row of the page now shown; on any other
// selection they beep.
bool SelectedRecordCellOrBeep()
{
    // IsRecordRow judges the row; the column must lie within 0 to ColCount - 1.
    if (IsRecordRow(PageGrid(), SelectedRow) && SelectedCol >= 0 && SelectedCol < PageGrid().ColCount())
        return true;
    platform::sound().beep();
    return false;
}

// The selected cell's text as it stands now (it may have been edited or pasted into since it was
// selected) goes into `clipboard`; while the clipboard holds text its paste item is enabled and
// its copy item disabled.
bool CopySelectedCell(QString& clipboard, TMenuItem* copyItem, TMenuItem* pasteItem)
{
    if (!SelectedRecordCellOrBeep())
        return false;
    clipboard = PageGrid().Cells(SelectedCol, SelectedRow);
    pasteItem->SetEnabled(!clipboard.isEmpty());
    copyItem->SetEnabled(clipboard.isEmpty());
    return true;
}

// Writes `text` into the selected cell and then writes the working copy; on any other selection it
// only beeps and returns false, so callers skip their follow-up steps.
bool PasteIntoSelectedCell(const QString& text)
{
    if (!SelectedRecordCellOrBeep())
        return false;
    PageGrid().SetCell(SelectedCol, SelectedRow, text);
    Form1->Button1Click();
    return true;
}

} // namespace

void TForm1::BuildGridTools()
{
    N56 = CreateMenuItem(this, "N56", QStringLiteral("Вырезать"), [this] { N56Click(); });
    N57 = CreateMenuItem(this, "N57", QStringLiteral("Копировать"), [this] { N57Click(); });
    N58 = CreateMenuItem(this, "N58", QStringLiteral("Вставить"), [this] { N58Click(); });
    TRV1 = CreateMenuItem(this, "TRV1", QStringLiteral("Копировать в буфер обмена TRV"), [this] { TRV1Click(); });
    TRV2 = CreateMenuItem(this, "TRV2", QStringLiteral("Вставить из буфера обмена TRV"), [this] { TRV2Click(); });
    N64 = CreateMenuItem(this, "N64", QStringLiteral("Очистить буфер обмена TRV"), [this] { N64Click(); });
    // N73 has no handler: it only opens the submenu that holds N74 and N75.
    N73 = CreateMenuItem(this, "N73", QStringLiteral("Вставить пустую строку в журнал"));
    N74 = CreateMenuItem(this, "N74", QStringLiteral("Ниже выделенной"), [this] { N74Click(); });
    N75 = CreateMenuItem(this, "N75", QStringLiteral("Выше выделенной"), [this] { N75Click(); });
    N73->Add(N74);
    N73->Add(N75);
    N48 = CreateMenuItem(this, "N48", QStringLiteral("Удалить выделенную строку в журнале"), [this] { N48Click(); });
    PopupMenu1->AddSeparator();
    for (TMenuItem* item : {N56, N57, N58})
        PopupMenu1->Add(item);
    PopupMenu1->AddSeparator();
    for (TMenuItem* item : {TRV1, TRV2, N64})
        PopupMenu1->Add(item);
    PopupMenu1->AddSeparator();
    for (TMenuItem* item : {N73, N48})
        PopupMenu1->Add(item);
    PopupMenu1->OnPopup = [this](TComponent*) { PopupMenu1Popup(); };

    // Each handler is a member-function pointer copied by value into its lambda, so a click still
    // reaches it after `buttons` is gone once BuildGridTools returns.
    const std::pair<TSpeedButton*, void (TForm1::*)()> buttons[] = {
        {SpeedButton6, &TForm1::SpeedButton6Click}, {SpeedButton8, &TForm1::SpeedButton8Click},
        {SpeedButton5, &TForm1::SpeedButton5Click}, {SpeedButton3, &TForm1::SpeedButton3Click},
        {SpeedButton4, &TForm1::SpeedButton4Click}, {SpeedButton10, &TForm1::SpeedButton10Click},
        {SpeedButton11, &TForm1::SpeedButton11Click}};
    for (const auto& entry : buttons) {
        const auto handler = entry.second;
        entry.first->OnClick = [this, handler](TComponent*) { (this->*handler)(); };
    }
    SpeedButton6->OnMouseMove = [this](TComponent*, TShiftState, int, int) { SpeedButton6MouseMove(); };
}

void TForm1::PopupMenu1Popup()
{
    // When Form5 is not the active window, all eight grid items are hidden and only the popup's
    // other items show.
    const bool onPage = Form5->Active();
    for (TMenuItem* item : {N58, N56, N57, N48, TRV1, TRV2, N64, N73})
        item->SetVisible(onPage);
    N58->SetEnabled(!CellBuffer.isEmpty());
    TRV2->SetEnabled(!TrvClipboard.isEmpty());
}

void TForm1::SpeedButton6Click()
{
    const std::initializer_list<TControl*> pageTools{SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4,
                                                     SpeedButton5, SpeedButton9, SpeedButton10, SpeedButton11};
    // Any caption other than kStartSelection means the mode is on: this click ends it, unlocks the
    // page tools and repaints with Edit1 now emptied.
    if (SpeedButton6->Caption() != kStartSelection) {
        LeaveSelectionMode();
        for (TControl* c : pageTools)
            c->SetEnabled(true);
        RepaintBySelecting(PageGrid());
        return;
    }
    // Turning the mode on locks the page tools and ComboBox4, and enables SpeedButton8 and Edit1,
    // through which a selection is applied.
    SpeedButton6->SetCaption(QStringLiteral("Закончить выборку"));
    for (TControl* c : pageTools)
        c->SetEnabled(false);
    ComboBox4->SetEnabled(false);
    SpeedButton8->SetEnabled(true);
    Edit1->SetEnabled(true);
}

void TForm1::LeaveSelectionMode()
{
    if (SpeedButton6->Caption() == kStartSelection)
        return;
    SpeedButton6->SetCaption(kStartSelection);
    ComboBox4->SetEnabled(true);
    SpeedButton8->SetEnabled(false);
    Edit1->SetEnabled(false);
    Edit1->SetText(QString());
}

void TForm1::SpeedButton6MouseMove()
{
    SpeedButton6->SetHint(SpeedButton6->Caption() == kStartSelection
                              ? QStringLiteral("Включить режим выборки данных на странице")
                              : QStringLiteral("Отключить режим выборки данных"));
    SetPointerFeedback(false);
}

void TForm1::SpeedButton8Click()
{
    if (!Edit1->Text().isEmpty())
        RepaintBySelecting(PageGrid());
}

void TForm1::SpeedButton5Click()
{
    SetPointerFeedback(false);
    TStringGrid& grid = PageGrid();
    // The caption is the editing state: kEdit means editing is off, so this click sets goEditing;
    // otherwise it clears the bit. SpeedButton6 stays disabled while editing is on.
    const bool starting = SpeedButton5->Caption() == kEdit;
    grid.SetOptions(starting ? grid.Options() | goEditing : grid.Options() & ~goEditing);
    SpeedButton5->SetCaption(starting ? QStringLiteral("Запретить") : kEdit);
    SpeedButton5->SetHint(starting ? QStringLiteral("Запретить редактирование таблицы")
                                   : QStringLiteral("Разрешить редактирование таблицы"));
    SpeedButton6->SetEnabled(!starting);
    // The working copy is written on either switch, and this also ends any cell edit in progress.
    Button1Click();
}

void TForm1::SpeedButton3Click()
{
    TStringGrid& grid = PageGrid();
    // With 30 rows the top row becomes 28; a grid of fewer than 28 rows only beeps.
    if (grid.RowCount() < 28)
        platform::sound().beep();
    else
        grid.SetTopRow(grid.RowCount() - 2);
}

void TForm1::SpeedButton4Click()
{
    PageGrid().SetTopRow(1);
}

void TForm1::SpeedButton10Click()
{
    TStringGrid& grid = PageGrid();
    grid.Font()->SetSize(12);
    SetColumnWidths(grid, 0, {70, 70, 70, 150, 100, 100, 175, 205, 135, 135, 115, 125, 125, 520});
    grid.SetDefaultRowHeight(30);
}

void TForm1::SpeedButton11Click()
{
    TStringGrid& grid = PageGrid();
    SetColumnWidths(grid, 0, {50, 45, 50, 100, 55, 55, 100, 150, 80, 70, 70, 70, 80, 350});
    grid.SetDefaultRowHeight(16);
    Form5->ApplyGridFontSize();
}

void TForm1::N56Click()
{
    // Cut empties the cell and writes the working copy only when the copy into CellBuffer
    // succeeded.
    if (!CopySelectedCell(CellBuffer, N56, N58))
        return;
    PageGrid().SetCell(SelectedCol, SelectedRow, QString());
    Button1Click();
}

void TForm1::N57Click()
{
    CopySelectedCell(CellBuffer, N57, N58);
}

void TForm1::N58Click()
{
    // CellBuffer pastes once: after a paste it is emptied and cut and copy are enabled again, so
    // the next paste needs a new cut or copy.
    if (!PasteIntoSelectedCell(CellBuffer))
        return;
    N56->SetEnabled(true);
    N57->SetEnabled(true);
    CellBuffer.clear();
    SelectFirstCell(PageGrid());
}

void TForm1::TRV1Click()
{
    CopySelectedCell(TrvClipboard, TRV1, TRV2);
}

void TForm1::TRV2Click()
{
    // A paste does not empty TrvClipboard, so the same text can go into many cells until N64
    // clears it.
    PasteIntoSelectedCell(TrvClipboard);
    TRV2->SetEnabled(true);
    SelectFirstCell(PageGrid());
}

void TForm1::N64Click()
{
    TrvClipboard.clear();
    TRV2->SetEnabled(false);
    TRV1->SetEnabled(true);
    Form30->Label1->SetCaption(QString());
}

void TForm1::TRV3Click()
{
    Form30->ShowModal();
}

void TForm1::N74Click()
{
    Form5->Button8Click();
}

void TForm1::N75Click()
{
    Form5->Button9Click();
}

void TForm1::N48Click()
{
    // An empty SelectedRowNumber means no row is chosen, so nothing is deleted.
    if (SelectedRowNumber.isEmpty())
        platform::sound().beep();
    else
        Form5->Button6Click();
}

void TForm1::Excel1Click()
{
    // Export needs an open page; without one, it gives the same beep and Form2 box as saving
    // without a page.
    if (PageOpen()) {
        Form20->ShowModal();
        return;
    }
    platform::sound().beep();
    Form2->ShowModal();
}

void TForm1::Excel2Click()
{
    Form5->Button3Click();
}
