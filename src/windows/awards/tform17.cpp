/*
 * The award page window. It is borderless and placed as a top-level window owned by the awards
 * window Form9, and it holds an editable grid of award records. Each showing stretches it below
 * Form9, picks the font size from Form1->Label10, rewrites the headers, and seeds row 1 with the
 * number 1 and the points needed from Form9->Edit2. Each activation reruns Form9's fulfilment
 * check unless the Form18 notice is up or is handing the page back. The two hidden buttons are
 * entry points for printing and exporting, called from Form19 and Form22.
 */
#include "windows/awards/tform17.h"

#include "windows/awards/tform18.h"
#include "windows/awards/tform22.h"
#include "windows/awards/tform9.h"
#include "windows/main/tform1.h"
#include "awards/awardpage.h"
#include "windows/logpage/printjob.h"
#include "logpage/spreadsheetwriter.h"
#include "toolkit/dialogs.h"
#include "toolkit/tapplication.h"
#include "toolkit/formbuilder.h"

FormInstance<TForm17> Form17;

TForm17::TForm17(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form17"));
    SetBorderStyle(bsNone);
    // The awards window is modal: the page below it must take clicks and keys all the same,
    // so it belongs to that window.
    if (Form9) {
        QWidget* window = Widget()->window();
        // Passing the current flags keeps the window top-level; it is owned by Form9's window
        // rather than embedded in it.
        window->setParent(Form9->Widget()->window(), window->windowFlags());
    }
    SetBounds(0, 150, 1024, 500);
    BuildControlsOnShow([this] { BuildControls(); });

    OnShow = [this](TComponent*) { FormShow(); };
    OnActivate = [this](TComponent*) { FormActivate(); };
}

void TForm17::BuildControls()
{
    StringGrid2 = CreateControl<TStringGrid>(this, this, "StringGrid2");
    StringGrid2->SetColCount(kAwardColumns);
    StringGrid2->SetRowCount(2);
    StringGrid2->SetFixedRows(1);
    StringGrid2->SetFixedCols(1);
    StringGrid2->SetDefaultColWidth(40);
    StringGrid2->SetDefaultRowHeight(16);
    StringGrid2->SetFixedColor(clSkyBlue);
    StringGrid2->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goEditing
                            | goTabs);
    // One width per column, in column order; the first column is the fixed one.
    const int widths[kAwardColumns] = {40, 170, 48, 55, 97, 107, 126, 76, 78, 72, 79, 312, 120};
    for (int c = 0; c < kAwardColumns; ++c)
        StringGrid2->SetColWidth(c, widths[c]);
    StringGrid2->SetHint(QStringLiteral("Для  редактирования данных в  таблице - выделите необходимую ячейку и нажмите ENTER."));
    SetAwardHeaders(*StringGrid2);

    Button1 = CreateControl<TButton>(this, this, "Button1");
    Button1->SetVisible(false);
    Button1->OnClick = [this](TComponent*) { Button1Click(); };
    Button2 = CreateControl<TButton>(this, this, "Button2");
    Button2->SetVisible(false);
    Button2->OnClick = [this](TComponent*) { Button2Click(); };
}

void TForm17::FormShow()
{
    // The window spans the screen below Form9 and stops 60 px short of the bottom. For example,
    // with a 768-px-high screen and Form9 at 200, the top is 200 and the height is 508.
    SetBounds(0, Form9->Height(), Screen->Width(), Screen->Height() - Form9->Height() - 60);
    // The grid's width follows Form9's width, not this window's.
    StringGrid2->SetBounds(0, 0, Form9->Width(), Height() - 3);
    StringGrid2->Font()->SetSize(Form1->Label10->Caption() == QLatin1String("120") ? 7 : 9);
    SetAwardHeaders(*StringGrid2);
    // Row 1's number and points needed are rewritten at every showing, replacing anything edited
    // there before.
    StringGrid2->SetCell(acNumber, 1, QStringLiteral("1"));
    StringGrid2->SetCell(acPointsNeeded, 1, Form9->Edit2->Text());
}

void TForm17::FormActivate()
{
    // The notice's own closing hands the activation back here; that is not a new look at the page.
    if (Form18->NoticeShowing() || Form18->TakeReturnToPage())
        return;
    Form9->CheckFulfilment();
}

void TForm17::Button1Click()
{
    // The title takes the award name from cell (1, 1), the first record's second column.
    PrintAwardGrid(*StringGrid2, QStringLiteral("Сведения о дипломе - ") + StringGrid2->Cells(1, 1), 0);
}

void TForm17::Button2Click()
{
    const QString name = Form22->Edit1->Text();
    const auto path = ExcelExportPath(name);
    // With no path, or a failed save, nothing is shown and the export and notice windows stay
    // open.
    if (!path || !SaveGridAsExcel(*StringGrid2, *path))
        return;
    ShowMessage(QStringLiteral("Cтраница журнала >> ") + name   // Latin "C"
                + QStringLiteral(" - в формате Excel сохранена на диске C:\\ в папке TRV\\"));
    // On success, both the export window and the notice close.
    Form22->Close();
    Form18->Close();
}
