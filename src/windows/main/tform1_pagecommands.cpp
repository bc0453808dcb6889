/*
 * Handles the log page's file commands from the main window: new page, open, save, save as, print
 * and close, with a gauge shown while saving. Label0's caption holds the page's path, or the
 * working copy's name while the page has never been saved, and the window caption follows it.
 * Creating and opening are refused while a page is open, which means while the grid has three or
 * more rows. Both write the working copy at once, and closing compares that copy with the saved
 * file to decide whether to show Form6 first.
 */
#include "windows/logpage/tform15.h"
#include "windows/logpage/tform2.h"
#include "windows/logpage/tform5.h"
#include "windows/logpage/tform6.h"
#include "windows/main/tform1.h"

#include "app/programroutines.h"
#include "logpage/gridrows.h"
#include "logpage/pagefiles.h"
#include "logpage/pagelayout.h"
#include "logpage/selectedcontact.h"
#include "platform/filewrites.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "toolkit/filedialogs.h"
#include "toolkit/tapplication.h"

#include <algorithm>

namespace {

const QString kPageCaption = QStringLiteral("Аппаратный журнал < TRV > ... Cтраница  ");   // Latin "C"
const QString kNewPageCaption = QStringLiteral("Аппаратный журнал < TRV > ... Hовая страница...");   // Latin "H"
// The gauge runs passes 0 through 100; only pass 0 writes the file.
constexpr int kPasses = 101;

bool IsNeverSaved(const QString& path)
{
    // Label0 holding the working copy's name marks a page never saved under a name of its own.
    return path == QLatin1String(TForm1::kWorkingCopy);
}

} // namespace

void TForm1::BuildPageCommands()
{
    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->InitialDir = QString::fromLatin1(kDataFolder);
    OpenDialog1->DefaultExt = QStringLiteral("trv|txt");
    OpenDialog1->Filter = QStringLiteral("Страницы журнала (*.trv)|*.trv|Страницы TRV в текстовом формате (*.txt) |*.txt");
    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->InitialDir = QString::fromLatin1(kDataFolder);
    SaveDialog1->DefaultExt = QStringLiteral("trv|txt");
    SaveDialog1->Filter = QStringLiteral("Страницы журнала (*.trv)|*.trv|Страницы  TRV в текстовом формате (*.txt) |*.txt");

    Gauge1->SetMin(0);
    Gauge1->SetMax(100);
    Gauge1->SetPosition(0);

    // These are the handlers for the items that BuildMenus created without one, so BuildMenus must
    // have run first.
    N19->OnClick = [this](TComponent*) { N19Click(); };
    ToolButton3->OnClick = [this](TComponent*) { ToolButton3Click(); };
    N2->OnClick = [this](TComponent*) { N2Click(); };
    ToolButton1->OnClick = [this](TComponent*) { ToolButton1Click(); };
    ToolButton2->OnClick = [this](TComponent*) { ToolButton2Click(); };
    ToolButton6->OnClick = [this](TComponent*) { N7Click(); };
    N3->OnClick = [this](TComponent*) { N3Click(); };
    N16->OnClick = [this](TComponent*) { N16Click(); };
    SpeedButton9->OnClick = [this](TComponent*) { SpeedButton9Click(); };
    Button1->OnClick = [this](TComponent*) { Button1Click(); };
}

bool TForm1::PageOpen() const
{
    return LogPageRowCount() >= 3;
}

void TForm1::EnablePageButtons()
{
    for (TSpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton9,
                            SpeedButton6, SpeedButton7, SpeedButton10, SpeedButton11})
        b->SetEnabled(true);
}

void TForm1::RefuseWhilePageOpen(int icon)
{
    // Timer2 runs only while the box is up. Afterwards SpeedButton9 is set back to a black font
    // and close9Red_ is cleared.
    Timer2->SetEnabled(true);
    Application->MessageBox(QStringLiteral("Необходимо закрыть существующую страницу."),
                            QStringLiteral("<TRV> ВНИМАНИЕ !!!"), MB_OK | icon);
    Timer2->SetEnabled(false);
    close9Red_ = false;
    SpeedButton9->Font()->SetColor(clBlack);
}

void TForm1::N19Click()
{
    if (PageOpen()) {
        RefuseWhilePageOpen();
        return;
    }
    // The new page is named after the working copy, which IsNeverSaved reads as never saved, so
    // its first save asks for a file name.
    Label0->SetCaption(QString::fromLatin1(kWorkingCopy));
    Form5->Show();
    Form5->EmptyPage();
    TStringGrid* grid = Form5->StringGrid1;
    SetColumnWidths(*grid, 0, {50, 45, 50, 100, 50, 50, 100, 150, 80, 70, 70, 70, 80, 350});
    SetCaption(kNewPageCaption);
    EnablePageButtons();
    Timer2->SetEnabled(false);
    Form5->ApplyGridFontSize();
    grid->SetDefaultRowHeight(16);   // every row too
    // Writes the empty page's working copy at once.
    Button1Click();
}

void TForm1::ToolButton3Click()
{
    N19Click();
}

void TForm1::N2Click()
{
    if (PageOpen()) {
        RefuseWhilePageOpen();
        return;
    }
    // The page buttons are enabled before the dialog; a cancelled dialog or a failed read closes
    // Form5.
    EnablePageButtons();
    OpenDialog1->Title = QStringLiteral("<TRV> Открыть страницу журнала...");
    if (!OpenDialog1->Execute()) {
        Form5->Close();
        return;
    }
    const QString path = OpenDialog1->FileName;
    Label0->SetCaption(path);
    SetCaption(kPageCaption + path);
    Form5->Show();

    TStringGrid* grid = Form5->StringGrid1;
    QString error;
    QByteArray bytes;
    if (!ReadPageFile(*grid, platform::hostPath(path), LogPageHeaders(), &error, &bytes)) {
        Application->ShowException(error);
        Form5->Close();
        return;
    }
    LogPageRead(*grid, bytes);
    // A file of records of another length (an award page) would otherwise open shifted without
    // a word, its first cell still "1".
    if (grid->Cells(0, 1) != QLatin1String("1") || !HasPageLayout(bytes, grid->ColCount()))
        WarnOfForeignPage();
    // The window may have been open already (an empty new page): a cell selected there is gone.
    ForgetSelectedCell();
    // Widths start at column 1 here, so column 0 keeps what it had; the 13 widths cover columns 1
    // to 13.
    SetColumnWidths(*grid, 1, {45, 50, 100, 55, 55, 100, 150, 80, 70, 70, 70, 80, 350});
    // The working copy is written from the page as read; SpeedButton9Click later compares it with
    // the file.
    Button1Click();
}

void TForm1::WarnOfForeignPage()
{
    Application->MessageBox(
        QStringLiteral("Возможно Вы открываете файл не являющийся документом созданным программой <TRV>!\r\n"
                       "Будьте внимательны, может быть не правильное отображение данных на странице.\r\n"
                       "В случае ошибки просто закройте страницу НЕ СОХРАНЯЯ !!! и снова выбирете нужный Вам файл."),
        QStringLiteral("<TRV> ПРЕДУПРЕЖДЕНИЕ !!!"), MB_OK);
}

void TForm1::ToolButton1Click()
{
    N2Click();
}

void TForm1::ToolButton2Click()
{
    QString path = Label0->Caption();
    // Without an open page, saving only beeps and shows Form2.
    if (!PageOpen()) {
        platform::sound().beep();
        Form2->ShowModal();
        return;
    }
    // A page with its own file is written over that file without a dialog; a never-saved page asks
    // for a name first.
    if (!IsNeverSaved(path)) {
        WritePageWithGauge(path, true);
        return;
    }
    SaveDialog1->Title = QStringLiteral("<TRV> Сохранить страницу журнала...");
    if (!SaveDialog1->Execute())
        return;
    path = SaveDialog1->FileName;
    // The page is checked again once the dialog has returned, before anything is written.
    if (!PageOpen()) {
        platform::sound().beep();
        Form2->ShowModal();
        return;
    }
    // The page takes the file's name only once it is in the file: after a failed write it is
    // still a never-saved page.
    if (WritePageWithGauge(path, true, kPageCaption + path))
        Label0->SetCaption(path);
}

void TForm1::N3Click()
{
    ToolButton2Click();
}

void TForm1::N16Click()
{
    // Save as always asks for a name, even for a page that already has one; the check for an open
    // page comes only after the dialog.
    SaveDialog1->Title = QStringLiteral("<TRV> Сохранить страницу журнала как ...");
    if (!SaveDialog1->Execute())
        return;
    if (!PageOpen()) {
        platform::sound().beep();
        Form2->ShowModal();
        return;
    }
    const QString path = SaveDialog1->FileName;
    if (WritePageWithGauge(path, true, kPageCaption + path))
        Label0->SetCaption(path);
}

void TForm1::SpeedButton9Click()
{
    // A working copy that could not be written counts as a difference: an old copy could take
    // the edits since for saved ones.
    const bool copied = WriteWorkingCopyReported();
    const bool neverSaved = IsNeverSaved(Label0->Caption());
    if (neverSaved) {
        Form6->ShowModal();
        // The prompt dismissed without a choice keeps a never-saved log page open.
        if (PageOpen() && LogPageColumnCount() == 14)
            return;
    }
    // A never-saved page compares its working copy with itself.
    if (neverSaved || (copied && FilesAreEqual(QString::fromLatin1(kWorkingCopy), Label0->Caption())))
        Form5->Close();
    else
        Form6->ShowModal();
    // On either path, a page that is still open and whose grid does not have 14 columns (the count
    // N19Click sets widths for) gets a box saying the viewing is over, and is then closed.
    if (PageOpen() && LogPageColumnCount() != 14) {
        Application->MessageBox(QStringLiteral("Просмотр закончен - Страница будет закрыта."),
                                QStringLiteral("<TRV> ВНИМАНИЕ!!!"), MB_OK);
        Form5->Close();
    }
}

// Traced with rising set and the gauge at 0: positions go 0, 1, 3, 6, 10 and on, adding the pass
// number each time, reach 100 at pass 14 and stay there. Without rising, each pass shows the pass
// number and then drops back to 0. A failed write on pass 0 shows the error, returns false and
// leaves the window caption unchanged.
bool TForm1::WritePageWithGauge(const QString& path, bool rising, const QString& caption)
{
    // The page is written once, through a temporary file renamed over the old one; the gauge
    // still runs its passes so the operator sees the save.
    TakeCellBeingEdited();
    // The page bytes are taken once, after any cell edit has been ended and before the gauge
    // starts.
    const QByteArray bytes = LogPageBytes(*Form5->StringGrid1);
    for (int pass = 0; pass < kPasses; ++pass) {
        Gauge1->SetPosition(rising ? std::min(100, Gauge1->Position() + pass) : pass);
        Gauge1->Repaint();
        if (pass == 0) {
            QString error;
            if (!platform::fileWrites().writeAtomically(platform::hostPath(path), bytes, &error)) {
                Application->ShowException(error);
                return false;
            }
            // The window caption changes only once the file is written; an empty caption leaves
            // the window caption alone.
            if (!caption.isEmpty())
                SetCaption(caption);
        }
        if (!rising)
            Gauge1->SetPosition(0);
    }
    // After a successful save the gauge ends at 0.
    Gauge1->SetPosition(0);
    return true;
}

void TForm1::N7Click()
{
    // Printing needs an open page; without one, only a warning is shown.
    if (PageOpen()) {
        Form15->ShowModal();
        return;
    }
    dialogs::MessageBox(QStringLiteral("Нет данных для печати, необходимо открыть страницу журнала\n\rили создать новую "
                                       "страницу и заполнить её !"),
                        QStringLiteral("<TRV> ВНИМАНИЕ !!!"), MB_ICONWARNING);
}
