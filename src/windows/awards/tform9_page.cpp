/*
 * Handles the page commands: new, open, save, OK, exit, close, delete the last record, scroll and
 * rename. New and Open are refused while a page is open. Otherwise they enable the page controls
 * and show Form17, and Open fills its grid from a chosen file. Edit3 holds the page's path, and OK
 * writes the grid back to it before closing both windows. Exit and Close clear the page through
 * DropPage without saving.
 */
#include "windows/awards/tform9.h"

#include "windows/awards/tform17.h"
#include "windows/main/tform1.h"
#include "windows/logpage/tform2.h"
#include "awards/awardpage.h"
#include "logpage/pagelayout.h"
#include "logpage/selectedcontact.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "toolkit/tapplication.h"
#include "toolkit/tstringgrid.h"

void TForm9::SpeedButton3Click()
{
    // Only one page may be open at a time; a second New or Open gets the blinking warning.
    if (AwardPageOpen(Page())) {
        RefuseSecondPage();
        return;
    }
    EnablePageControls(true);
    // A new page takes the default path, so OK writes it there unless it is first saved under
    // another name.
    Edit3->SetText(DefaultAwardPagePath());
    Edit4->SetText(DefaultAwardName());
    Edit2->SetText(QStringLiteral("0"));
    Edit1->SetText(QStringLiteral("0"));
    ShowPageCaption();
    Form17->Show();
}

void TForm9::SpeedButton6Click()
{
    if (AwardPageOpen(Page())) {
        RefuseSecondPage();
        return;
    }
    // Form17 is shown before the dialog. On cancel or a failed read it is closed again and the
    // controls go back off.
    Form17->Show();
    EnablePageControls(true);
    OpenDialog1->Title = QStringLiteral("<TRV> Открыть страницу диплома...");
    QString error;
    if (!OpenDialog1->Execute()) {
        Form17->Close();
        EnablePageControls(false);
        return;
    }
    QByteArray bytes;
    // The grid is filled using the award headers, and the raw file bytes come back for the layout
    // check; they are released at 492.
    if (!ReadPageFile(Page(), platform::hostPath(OpenDialog1->FileName), AwardHeaders(), &error, &bytes)) {
        // Nothing was read: back to no page, as if the dialog had been cancelled.
        Form17->Close();
        EnablePageControls(false);
        Application->ShowException(error);
        return;
    }
    // A log page or any file of records of another length reads shifted: the operator is told
    // before "ОК" would write it back.
    if (!HasPageLayout(bytes, Page().ColCount()))
        Form1->WarnOfForeignPage();
    bytes = QByteArray();
    Edit3->SetText(OpenDialog1->FileName);
    Edit2->SetText(Page().Cells(acPointsNeeded, 1));
    Edit4->SetText(Page().Cells(acAward, 1));
    ShowPageCaption();
    // The sum must come first, because CheckFulfilment reads the points gained from Edit1, which
    // SpeedButton1Click fills.
    SpeedButton1Click();
    CheckFulfilment();
}

// Converts the program path to a host path before writing. A failure is shown to the operator and
// reported as false.
bool TForm9::WritePage(const QString& programPath)
{
    QString error;
    if (WritePageFile(Page(), platform::hostPath(programPath), &error))
        return true;
    Application->ShowException(error);
    return false;
}

void TForm9::SpeedButton7Click()
{
    SaveDialog1->Title = QStringLiteral("<TRV> Сохранить страницу диплома...");
    // A cancelled dialog returns silently. With no page, the save only beeps and opens Form2.
    if (!SaveDialog1->Execute())
        return;
    if (!AwardPageOpen(Page())) {
        platform::sound().beep();
        Form2->ShowModal();
        return;
    }
    if (!WritePage(SaveDialog1->FileName))
        return;
    Edit3->SetText(SaveDialog1->FileName);
    // The name reaches the grid only after the file is written: the file keeps the name it had.
    Page().SetCell(acAward, 1, Edit4->Text());
    ShowPageCaption();
}

void TForm9::DropPage()
{
    // The points fields go back to "0" rather than empty so the StrToInt callers keep working.
    Edit3->SetText(QString());
    Edit4->SetText(QString());
    ClearAwardPage(Page());
    EnablePageControls(false);
    Edit2->SetText(QStringLiteral("0"));
    Edit1->SetText(QStringLiteral("0"));
}

void TForm9::SpeedButton9Click()
{
    if (AwardPageOpen(Page())) {
        // A page that could not be written stays open, so nothing is lost.
        if (!WritePage(Edit3->Text()))
            return;
    } else {
        DropPage();
    }
    Label11->SetCaption(QStringLiteral("Выбрана информация для позывного - "));
    Form17->Close();
    Close();
}

void TForm9::BitBtn3Click()
{
    DropPage();
    SetCaption(QStringLiteral("<TRV> Дипломы"));
    Label11->SetCaption(QStringLiteral("Нет информации по позывному для внесения в журнал ... "));
    Form17->Close();
    Close();
}

void TForm9::BitBtn4Click()
{
    SelectedCallsign.clear();
    DropPage();
    SetCaption(QStringLiteral("<TRV> Дипломы"));
    // In view mode the caption is kept and only a short tone plays; otherwise it says there is
    // nothing to enter.
    if (Label11->Caption() != QStringLiteral("Просмотр данных по дипломам"))
        Label11->SetCaption(QStringLiteral("Нет информации по позывному для внесения в диплом ... "));
    else
        platform::sound().tone(10, 1);
    Form17->Close();
}

void TForm9::SpeedButton2Click()
{
    // The sum is recomputed so Edit1 reflects the shortened page.
    DeleteLastAwardRecord(Page());
    SpeedButton1Click();
}

void TForm9::SpeedButton4Click()
{
    Page().SetTopRow(1);
}

void TForm9::SpeedButton5Click()
{
    // Scrolls only when there are more than 21 rows; with 30 rows the top row becomes 28.
    if (Page().RowCount() > 21)
        Page().SetTopRow(Page().RowCount() - 2);
}

void TForm9::N8Click()
{
    RenameAward(Page(), Edit4->Text());
}
