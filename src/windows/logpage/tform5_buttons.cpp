#include "windows/logpage/tform5.h"

#include "windows/logpage/tform20.h"
#include "windows/main/tform1.h"
#include "logpage/gridrows.h"
#include "windows/logpage/printjob.h"
#include "logpage/spreadsheetimport.h"
#include "logpage/spreadsheetwriter.h"
#include "logpage/selectedcontact.h"
#include "platform/sound.h"
#include "toolkit/dialogs.h"
#include "toolkit/filedialogs.h"
#include "toolkit/tapplication.h"

void TForm5::Button1Click()
{
    PrintLogPage(*StringGrid1, Form1->Caption(), 0);
}

void TForm5::Button2Click()
{
    const QString name = Form20->Edit1->Text();
    const auto path = ExcelExportPath(name);
    if (!path || !SaveGridAsExcel(*StringGrid1, *path))
        return;
    ShowMessage(QStringLiteral("Cтраница журнала ") + name + QStringLiteral(" - в формате Excel сохранена."));   // Latin "C"
    Form20->Close();
}

void TForm5::Button3Click()
{
    if (Form1->PageOpen()) {
        Form1->RefuseWhilePageOpen(0);
        return;
    }
    for (TSpeedButton* b : {Form1->SpeedButton1, Form1->SpeedButton2, Form1->SpeedButton3, Form1->SpeedButton4,
                            Form1->SpeedButton5, Form1->SpeedButton9, Form1->SpeedButton6, Form1->SpeedButton7})
        b->SetEnabled(true);
    Show();
    TOpenDialog dialog(nullptr);
    dialog.Filter = QStringLiteral("Страницы в формате Excel |*.xls");
    dialog.InitialDir = QString::fromLatin1(TForm1::kDataFolder);
    dialog.Title = QStringLiteral("<TRV> Импорт страницы журнала...");
    if (!dialog.Execute()) {
        Close();
        return;
    }
    const QString file = dialog.FileName;
    QString error;
    if (!ImportPageFromExcel(*StringGrid1, file, &error)) {
        // A half-read sheet must not look like a page.
        Application->ShowException(error);
        Close();
        return;
    }
    // The window may have been open already (an empty new page): a cell selected there is gone.
    ForgetSelectedCell();
    ShowMessage(QStringLiteral("Импорт страницы >> ") + file + QStringLiteral(" завершен."));
    StringGrid1->SetRowCount(StringGrid1->RowCount() - 2);
    // A page sheet saved without its empty entry row gets one, so the next contact cannot
    // overwrite its last record.
    if (StringGrid1->ColCount() == 14 && StringGrid1->Rows(StringGrid1->RowCount() - 1) != QStringList(14, QString()))
        StringGrid1->SetRowCount(StringGrid1->RowCount() + 1);
    Button4Click();
    Form1->SetCaption(QStringLiteral("Открыта страница  -  ") + file);
    // The sheet is no page file of its own: a later save asks for a name.
    Form1->Label0->SetCaption(QString::fromLatin1(TForm1::kWorkingCopy));
}

void TForm5::Button4Click()
{
    if (StringGrid1->ColCount() == 14) {
        SetColumnWidths(*StringGrid1, 1, {45, 50, 100, 50, 50, 100, 150, 80, 70, 70, 70, 80, 350});
        platform::sound().tone(1500, 50);
        return;
    }
    for (int c = 1; c < StringGrid1->ColCount(); ++c)
        AutoSizeColumn(*StringGrid1, c);
    Application->MessageBox(
        QStringLiteral("БУДЬТЕ ВНИМАТЕЛЬНЫ ! Вами открыта страница Диплома либо страница не созданная в программе TRV.\r\n"
                       "Возможен только просмотр открытого документа. После просмотра выбирите <Закрыть>."),
        QStringLiteral("<TRV> ПРЕДУПРЕЖДЕНИЕ!!!"), MB_OK);
    for (TSpeedButton* b : {Form1->SpeedButton1, Form1->SpeedButton2, Form1->SpeedButton3, Form1->SpeedButton4,
                            Form1->SpeedButton7, Form1->SpeedButton6, Form1->SpeedButton5, Form1->SpeedButton10,
                            Form1->SpeedButton11})
        b->SetEnabled(false);
}

void TForm5::Button5Click()
{
    if (!Form1->N46->Checked())
        return;
    const int row = LastRowWithCallsign(*StringGrid1, Form1->ComboBox4->Text());
    if (row < 0)
        return;
    Form1->ComboBox5->SetText(StringGrid1->Cells(6, row));
    Form1->ComboBox6->SetText(StringGrid1->Cells(7, row));
    Form1->ComboBox7->SetText(StringGrid1->Cells(8, row));
    Form1->ComboBox8->SetText(StringGrid1->Cells(9, row));
}

// The row commands act on the row the operator selected last. The grid's current cell is no
// guide: paste, the match display and leaving selection mode move it to cell (1, 1) on their own.
void TForm5::Button6Click()
{
    const int row = SelectedRow;
    // Only a record row of this page goes, never the header or the entry row.
    if (StringGrid1->RowCount() < 3 || !IsRecordRow(*StringGrid1, row)) {
        platform::sound().beep();
        return;
    }
    const QString number = StringGrid1->Cells(0, row);
    DeleteGridRow(*StringGrid1, row);
    Button7Click();
    Form1->StatusBar1->SetPanelText(5, QStringLiteral("Последняя удаленная строка № ") + number);
    Form1->Button1Click();
}

void TForm5::Button7Click()
{
    RenumberRows(*StringGrid1);
    // Rows have moved: the selected cell's place may now hold another contact, so no cell command
    // may write into it before the operator selects again.
    ForgetSelectedCell();
}

void TForm5::Button8Click()
{
    InsertAtSelectedRow(1);
}

void TForm5::Button9Click()
{
    InsertAtSelectedRow(0);
}

void TForm5::InsertAtSelectedRow(int below)
{
    // A record row or the entry row; none is selected after the rows last moved.
    if (SelectedRow < 1 || SelectedRow >= StringGrid1->RowCount()) {
        platform::sound().beep();
        return;
    }
    InsertRowAt(*StringGrid1, SelectedRow + below);
    Button7Click();
    Form1->Button1Click();
}
