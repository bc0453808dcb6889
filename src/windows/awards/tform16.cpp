/*
 * The points window for the contact held in the Selected* values. Each showing sets the labels to
 * name the callsign, or to warn that the row will be empty. The confirm button works across its
 * mouse events. Mouse-down appends a row to Form17's grid, scrolls to it, fills it from the
 * contact, the award name in Form9->Edit4 and the points text, then runs Form9->SpeedButton1Click.
 * Mouse-up clears all eight Selected* values and closes the window. The click sets Form9's notice
 * label and runs the fulfilment check. The record must be filled on mouse-down, before mouse-up
 * clears the values it reads.
 */
#include "windows/awards/tform16.h"

#include "windows/awards/tform17.h"
#include "windows/awards/tform9.h"
#include "windows/main/tform1.h"
#include "awards/awardpage.h"
#include "awards/awardpoints.h"
#include "logpage/selectedcontact.h"
#include "toolkit/tapplication.h"
#include "toolkit/tstringgrid.h"
#include "toolkit/formbuilder.h"

FormInstance<TForm16> Form16;

TForm16::TForm16(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form16"));
    SetCaption(QStringLiteral("<TRV> Дипломы ... Очки за проведенное QSO!"));
    SetPosition(poDesktopCenter);
    SetBorderStyle(bsDialog);
    SetClientSize(330, 130);
    BuildControlsOnShow([this] { BuildControls(); });

    OnShow = [this](TComponent*) { FormShow(); };
}

void TForm16::BuildControls()
{
    Label1 = CreateControl<TLabel>(this, this, "Label1");
    Label1->SetBounds(16, 14, 200, 16);
    Label2 = CreateControl<TLabel>(this, this, "Label2");
    Label2->SetBounds(16, 36, 200, 16);

    ComboBox1 = CreateControl<TComboBox>(this, this, "ComboBox1");
    ComboBox1->SetBounds(226, 22, 88, 24);
    QStringList items;
    // The choices are 1 to 100 plus one empty item, 101 in all. The starting "0" is not among them
    // and has to be typed or left as it is.
    for (int i = 1; i <= 100; ++i)
        items << QString::number(i);
    items << QString();
    ComboBox1->SetItems(items);
    ComboBox1->SetDropDownCount(15);
    ComboBox1->SetText(QStringLiteral("0"));
    ComboBox1->OnKeyPress = [this](TComponent*, QChar& key) { ComboBox1KeyPress(key); };

    SpeedButton1 = CreateControl<TSpeedButton>(this, this, "SpeedButton1");
    SpeedButton1->SetBounds(16, 80, 190, 32);
    SpeedButton1->SetCaption(QStringLiteral("Введенные данные верны"));
    SpeedButton1->SetHint(QStringLiteral("Будте внимательны !!! Неверно поставленное значение  даст ошибку при подсчете "
                                         "набранных очков."));
    SpeedButton1->OnMouseDown = [this](TComponent*, TMouseButton, TShiftState, int, int) { SpeedButton1MouseDown(); };
    SpeedButton1->OnMouseUp = [this](TComponent*, TMouseButton, TShiftState, int, int) { SpeedButton1MouseUp(); };
    SpeedButton1->OnClick = [this](TComponent*) { SpeedButton1Click(); };

    SpeedButton2 = CreateControl<TSpeedButton>(this, this, "SpeedButton2");
    SpeedButton2->SetBounds(216, 80, 98, 32);
    SpeedButton2->SetCaption(QStringLiteral(" Назад"));
    SpeedButton2->SetHint(QStringLiteral("Вернуться к странице диплома без изменений "));
    SpeedButton2->OnClick = [this](TComponent*) { SpeedButton2Click(); };
}

void TForm16::FormShow()
{
    if (!SelectedCallsign.isEmpty()) {
        Label1->SetCaption(QStringLiteral("Количество очков для"));
        Label2->SetCaption(QStringLiteral("позывного ") + SelectedCallsign);
    } else {
        Label1->SetCaption(QStringLiteral("ВНИМАНИЕ нет данных!"));
        Label2->SetCaption(QStringLiteral("Строка будет пустая"));
    }
}

void TForm16::ComboBox1KeyPress(QChar& key)
{
    if (RecordPointsKeyDropped(key))
        key = QChar();
    // With no contact, the text is forced back to "0" after every key, so no points are typed for
    // an empty row.
    if (SelectedCallsign.isEmpty())
        ComboBox1->SetText(QStringLiteral("0"));
}

void TForm16::SpeedButton1MouseDown()
{
    TStringGrid& page = *Form17->StringGrid2;
    const int n = AppendAwardRow(page);
    // AwardScrollRows may give no count; when it gives one, the last rows stay in view. For
    // example, with a count of 20 and 35 rows, the top row becomes 15.
    if (const auto rows = AwardScrollRows(Form1->Label10->Caption(), Screen->Width()); rows && page.RowCount() > *rows)
        page.SetTopRow(page.RowCount() - *rows);
    // The row has already been appended. With no callsign it is left unfilled and the points reset
    // to "0".
    if (SelectedCallsign.isEmpty()) {
        ComboBox1->SetText(QStringLiteral("0"));
        return;
    }
    const AwardContact contact{SelectedCallsign, SelectedBand,   SelectedMode,    SelectedName,
                               SelectedQth,      SelectedPcTime, SelectedGmtTime, SelectedDate};
    // n is the index AppendAwardRow returned for the new row.
    FillAwardRecord(page, n, Form9->Edit4->Text(), contact, ComboBox1->Text());
    Form9->SpeedButton1Click();
}

void TForm16::SpeedButton1MouseUp()
{
    // These are the same eight values read on mouse-down; clearing them keeps the next opening
    // from showing this contact again.
    for (QString* value : {&SelectedCallsign, &SelectedBand, &SelectedMode, &SelectedName, &SelectedQth,
                           &SelectedPcTime, &SelectedGmtTime, &SelectedDate})
        value->clear();
    Close();
}

void TForm16::SpeedButton1Click()
{
    Form9->Label11->SetCaption(QStringLiteral("Нет информации по позывному для внесения в журнал ... "));
    Form9->CheckFulfilment();
}

void TForm16::SpeedButton2Click()
{
    Close();
}
