/*
 * The print window of the log page: on its first showing it builds the printer fields, four
 * buttons, two range fields and a numbering check box. Each showing refreshes the printer list and
 * resets both range fields to record 1, with their maximum set to the page's record count. The
 * whole-page button runs the progress window, then the log page's own print procedure, and then
 * closes this window. The range button checks that the two fields are in order, clamps both into
 * the page's records and passes them to the range window, which is shown modally only when its
 * rows have loaded.
 */
#include "windows/logpage/tform15.h"

#include "windows/logpage/tform36.h"
#include "windows/logpage/tform37.h"
#include "windows/logpage/tform5.h"
#include "windows/logpage/printjob.h"
#include "toolkit/dialogs.h"
#include "toolkit/formbuilder.h"

#include <algorithm>

FormInstance<TForm15> Form15;

TForm15::TForm15(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form15"));
    SetCaption(QStringLiteral("Печать  страницы журнала"));
    SetPosition(poDesktopCenter);
    SetBorderStyle(bsDialog);
    SetClientSize(424, 330);
    BuildControlsOnShow([this] { BuildControls(); });

    OnShow = [this](TComponent*) { FormShow(); };
    OnHide = [this](TComponent*) { FormHide(); };
}

void TForm15::BuildControls()
{
    // The printer fields object keeps its own edit and list box, and Refresh fills those same
    // controls, so this window only borrows them.
    printers_ = PrinterFields::Build(this);
    Edit1 = printers_.Edit1;
    ListBox1 = printers_.ListBox1;

    // Every button is 26 pixels high; only the place, the width and the caption differ.
    auto button = [this](const char* name, const QString& caption, int left, int top, int width) {
        auto* b = CreateControl<TSpeedButton>(this, this, name);
        b->SetBounds(left, top, width, 26);
        b->SetCaption(caption);
        return b;
    };
    SpeedButton1 = button("SpeedButton1", QStringLiteral("Обновить список"), 12, 176, 196);
    SpeedButton1->OnClick = [this](TComponent*) { SpeedButton1Click(); };
    SpeedButton2 = button("SpeedButton2", QStringLiteral("Сменить принтер"), 216, 176, 196);
    SpeedButton2->OnClick = [this](TComponent*) { SpeedButton2Click(); };
    SpeedButton3 = button("SpeedButton3", QStringLiteral(" Печатать все содержание страницы журнала"), 12, 208, 400);
    SpeedButton3->SetHint(QStringLiteral("На печать выводится все содержимое  открытой страницы журнала"));
    // The whole page prints on mouse up rather than on click.
    SpeedButton3->OnMouseUp = [this](TComponent*, TMouseButton, TShiftState, int, int) { SpeedButton3MouseUp(); };

    // Each field gets its label 26 pixels to its left on the same line: the "с" field at 40 has
    // its label at 14. Its range of 1 to 100000000 lasts only until FormShow narrows the maximum
    // to the page's record count.
    auto spin = [this](const char* name, const char* labelText, int left) {
        auto* label = new TLabel(this);
        label->SetParent(this);
        label->SetBounds(left - 26, 248, 20, 16);
        label->SetCaption(QString::fromUtf8(labelText));
        auto* s = CreateControl<TDclSpinEdit>(this, this, name);
        s->SetBounds(left, 244, 137, 25);
        s->Bevel()->SetMode(bmWindows);
        s->Caret()->SetBlinkRate(530);
        s->Font()->SetName(QStringLiteral("MS Sans Serif"));
        s->Font()->SetSize(10);   // 13 pixels high at 96 dots per inch
        s->Font()->SetStyle(fsBold);
        s->SetBounds(left, 244, 137, 25);
        s->AutoSelect = true;
        s->SetMinValue(1);
        s->SetMaxValue(100000000);
        s->SetValue(1);
        return s;
    };
    DclSpinEdit1 = spin("DclSpinEdit1", "с", 40);
    DclSpinEdit2 = spin("DclSpinEdit2", "по", 248);

    CheckBox1 = CreateControl<TCheckBox>(this, this, "CheckBox1");
    CheckBox1->SetBounds(12, 272, 400, 20);
    CheckBox1->SetCaption(QStringLiteral(" Нумеровать выбранные строки страницы  с  № 1 "));

    SpeedButton4 = button("SpeedButton4", QStringLiteral("Печать выбранного диапазона строк страницы"), 12, 298, 400);
    SpeedButton4->SetHint(QStringLiteral("Выборочная печать по заданному диапазону строк."));
    SpeedButton4->OnClick = [this](TComponent*) { SpeedButton4Click(); };
}

// Runs the deferred control build before handing out the fields, so a refresh that comes before
// the build, such as the one at the start of FormShow, still finds them made.
const PrinterFields& TForm15::Printers()
{
    controlsOnShow_.Run();
    return printers_;
}

void TForm15::FormHide()
{
    // The fields take their value from the text only when they lose the focus; hiding counts as
    // that, so the next showing's SetValue(1) is not taken for the value already stored.
    for (TDclSpinEdit* s : {DclSpinEdit1, DclSpinEdit2})
        s->Perform(WM_KILLFOCUS);
}

void TForm15::FormShow()
{
    // The printer list is read afresh each time the window is shown.
    SpeedButton1Click();
    // Two rows are not records, the header and the empty entry row: a grid of 12 rows gives 10
    // records, so both fields then stop at 10.
    const int records = Form5->StringGrid1->RowCount() - 2;
    for (TDclSpinEdit* s : {DclSpinEdit1, DclSpinEdit2}) {
        s->SetMaxValue(records);
        s->SetValue(1);
    }
}

void TForm15::SpeedButton1Click()
{
    Printers().Refresh();
}

void TForm15::SpeedButton2Click()
{
    ChangePrinter();
    Printers().Refresh();
}

void TForm15::SpeedButton3MouseUp()
{
    // ShowProgress blocks until its bar and its pause are over; only then does the page go to
    // print.
    Form37->ShowProgress();
    Form5->Button1Click();
    Close();
}

namespace {

// A row field's value as a record of the log page: a value left from a longer page, or typed
// past the end, stops at the last record.
int RecordRow(const TDclSpinEdit& field)
{
    // The clamp keeps the value within the page: with 10 records a value of 15 gives 10 and a
    // value of 0 gives 1. On a page without records the upper bound is max(1, 0) = 1, so the
    // result is 1.
    return std::clamp(field.Value(), 1, std::max(1, Form5->StringGrid1->RowCount() - 2));
}

} // namespace

int TForm15::FirstRow() const
{
    return RecordRow(*DclSpinEdit1);
}

int TForm15::LastRow() const
{
    return RecordRow(*DclSpinEdit2);
}

void TForm15::SpeedButton4Click()
{
    // The order is checked on the raw field values, before clamping: 5 to 3 is refused here, and
    // so is 20 to 15 on a 10-record page.
    if (DclSpinEdit1->Value() > DclSpinEdit2->Value()) {
        dialogs::MessageBox(QStringLiteral("Номер первой выбранной строки для печати не может\n\rбыть больше номера "
                                           "последней выбранной строки."),
                            QStringLiteral("ВНИМАНИЕ! Ошибка диапазона печати."), MB_ICONWARNING);
        return;
    }
    // LoadRows has already reported its own failure, so on false the range window simply stays
    // hidden.
    if (Form36->LoadRows(FirstRow(), LastRow()))
        Form36->ShowModal();
}
