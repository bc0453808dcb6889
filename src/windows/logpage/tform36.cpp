/*
 * The range-print window. LoadRows sets up a 14-column grid with the log page's headers and column
 * widths, writes the chosen records of the log page to the print copy file, reads that file back
 * and decodes it into the grid. When the print window's check box is ticked it then numbers the
 * records from 1. Printing shows the progress window and then prints the grid under the title in
 * Edit1. Closing blanks every cell, and the close button also closes the print window.
 */
#include "windows/logpage/tform36.h"

#include "windows/logpage/tform15.h"
#include "windows/logpage/tform37.h"
#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"
#include "logpage/pagelayout.h"
#include "windows/logpage/printjob.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "toolkit/formbuilder.h"
#include "toolkit/tapplication.h"

FormInstance<TForm36> Form36;

namespace {

// The same 14 columns as the log page grid set up in TForm5.
constexpr int kColumns = 14;

} // namespace

TForm36::TForm36(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form36"));
    SetCaption(QStringLiteral("Выборочная печать"));
    SetPosition(poDesktopCenter);
    SetFormStyle(fsStayOnTop);
    SetClientSize(900, 520);
    BuildControlsOnShow([this] { BuildControls(); });

    OnClose = [this](TComponent*, TCloseAction&) { FormClose(); };
}

void TForm36::BuildControls()
{
    Label1 = CreateControl<TLabel>(this, this, "Label1");
    Label1->SetBounds(12, 8, 400, 16);
    Label1->SetCaption(QStringLiteral("Заголовок страницы выводимой на печать"));
    Edit1 = CreateControl<TEdit>(this, this, "Edit1");
    Edit1->SetBounds(12, 26, 876, 22);
    Edit1->SetHint(QStringLiteral(
        "Введите заголовок который будет напечатан на первом листе  вашей страницы в левом верхнем углу  (Пример: "
        "Отчет RDA ),  по умолчанию - будет название  открытой вами страницы журнала  "));

    StringGrid1 = CreateControl<TStringGrid>(this, this, "StringGrid1");
    StringGrid1->SetBounds(12, 56, 876, 410);

    auto button = [this](const char* name, const QString& caption, int left) {
        auto* b = CreateControl<TSpeedButton>(this, this, name);
        b->SetBounds(left, 478, 200, 30);
        b->SetCaption(caption);
        return b;
    };
    SpeedButton1 = button("SpeedButton1", QStringLiteral("Печатать страницу"), 12);
    SpeedButton1->SetHint(QStringLiteral("Печатать выбранные данные"));
    SpeedButton1->OnMouseUp = [this](TComponent*, TMouseButton, TShiftState, int, int) { SpeedButton1MouseUp(); };
    SpeedButton2 = button("SpeedButton2", QStringLiteral("Отмена"), 224);
    SpeedButton2->OnClick = [this](TComponent*) { SpeedButton2Click(); };
    SpeedButton3 = button("SpeedButton3", QStringLiteral(" Закрыть"), 688);
    SpeedButton3->SetHint(QStringLiteral("Выйти из режима печати и вернутся к основному окну программы"));
    SpeedButton3->OnClick = [this](TComponent*) { SpeedButton3Click(); };
}

bool TForm36::LoadRows(int firstRow, int lastRow)
{
    // The title starts as the main window's caption, and the operator may edit it before printing.
    Edit1->SetText(Form1->Caption());
    // The same font rule as the log page's ApplyGridFontSize: 7 when Label10 reads "120",
    // otherwise 9.
    StringGrid1->Font()->SetSize(Form1->Label10->Caption() == QLatin1String("120") ? 7 : 9);
    StringGrid1->SetColCount(kColumns);
    // The grid is cut back to the header and one row, so records from an earlier load cannot
    // linger; row 1 is blanked in the loop below.
    StringGrid1->SetRowCount(2);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetFixedCols(1);
    // The printout takes its column edges from these widths, so they follow the log page's.
    for (int c = 0; c < kColumns && c < Form5->StringGrid1->ColCount(); ++c)
        StringGrid1->SetColWidth(c, Form5->StringGrid1->ColWidths(c));
    const QStringList headers = LogPageHeaders();
    for (int c = 0; c < kColumns; ++c) {
        // value(c) gives an empty string past the end of the list, so a shorter header list leaves
        // the remaining headers blank.
        StringGrid1->SetCell(c, 0, headers.value(c));
        StringGrid1->SetCell(c, 1, QString());
    }

    // The records go to the grid by a round trip through the print copy. A failure in either the
    // write or the read is reported and gives false, leaving only the headers and one blank row.
    const QString copy = platform::hostPath(QString::fromLatin1(TForm1::kPrintCopy));
    QString error;
    if (!platform::writeFileAtomically(copy, EncodeGridRows(*Form5->StringGrid1, firstRow, lastRow), &error)) {
        Application->ShowException(error);
        return false;
    }
    const std::optional<QByteArray> bytes = platform::readWholeFile(copy, &error);
    if (!bytes) {
        Application->ShowException(error);
        return false;
    }
    const std::vector<QStringList> records = DecodePage(*bytes, kColumns);
    // The header row plus one row per record, and never fewer than 2: 5 records give 6 rows, and 0
    // records give 2 rows with row 1 blank.
    StringGrid1->SetRowCount(std::max<int>(2, int(records.size()) + 1));
    for (int r = 0; r < int(records.size()); ++r)
        for (int c = 0; c < kColumns; ++c)
            StringGrid1->SetCell(c, r + 1, records[size_t(r)].value(c));

    // Column 0 is overwritten with 1 to n, so records 40 to 44 of the page print as 1 to 5. With
    // no records, the blank row 1 still gets "1".
    if (Form15->CheckBox1->Checked())
        for (int r = 1; r < StringGrid1->RowCount(); ++r)
            StringGrid1->SetCell(0, r, QString::number(r));
    return true;
}

void TForm36::SpeedButton1MouseUp()
{
    Form37->ShowProgress();
    PrintLogPage(*StringGrid1, Edit1->Text(), 0);
}

void TForm36::SpeedButton2Click()
{
    Close();
}

void TForm36::SpeedButton3Click()
{
    Close();
    // Closes the print window as well, so the operator returns straight to the main window.
    Form15->Close();
}

void TForm36::FormClose()
{
    // Blanks every cell, headers included; LoadRows writes the headers again on each load.
    for (int r = 0; r < StringGrid1->RowCount(); ++r)
        for (int c = 0; c < StringGrid1->ColCount(); ++c)
            StringGrid1->SetCell(c, r, QString());
}
