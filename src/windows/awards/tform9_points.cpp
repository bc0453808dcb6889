/*
 * Keeps the points in Edit1 in step with the page grid and decides what adding a contact does.
 * SpeedButton1Click sums the grid into Edit1, and AwardFulfilled converts both points fields to
 * compare them. BitBtn1Click has AwardAddGateFor choose among three responses: an error box, the
 * fulfilled notice, or the points window Form16.
 */
#include "windows/awards/tform9.h"

#include "windows/awards/tform16.h"
#include "windows/awards/tform17.h"
#include "windows/awards/tform18.h"
#include "awards/awardpoints.h"
#include "toolkit/sysutils.h"
#include "toolkit/tapplication.h"

void TForm9::SpeedButton1Click()
{
    // A bad cell raises before Edit1 changes, so the old sum stays.
    Edit1->SetText(IntToStr(AwardPointsSum(*Form17->StringGrid2)));
}

bool TForm9::AwardFulfilled() const
{
    // Either field holding text that is no number raises from StrToInt before any comparison.
    return ::AwardFulfilled(StrToInt(Edit2->Text()), StrToInt(Edit1->Text()));
}

void TForm9::CheckFulfilment()
{
    if (AwardFulfilled())
        Form18->ShowNotice();
}

void TForm9::BitBtn1Click()
{
    const int needed = StrToInt(Edit2->Text());
    const int gained = StrToInt(Edit1->Text());
    // Any gate value outside the three handled cases falls through and does nothing.
    switch (AwardAddGateFor(needed, gained)) {
    case AwardAddGate::NeedsPointsNeeded:
        Application->MessageBox(
            QStringLiteral("Введите необходимое количество очков для выполнения диплома. Если условия выполнения не на "
                           "очки то просто поставте любое число, но подсчет результата придется контролировать "
                           "самостоятельно."),
            QStringLiteral("<TRV> ВНИМАНИЕ !!! Ошибка числовых данных."), MB_OK | MB_ICONERROR);
        return;
    case AwardAddGate::AlreadyFulfilled:
        Form18->ShowNotice();
        return;
    case AwardAddGate::AskPoints:
        Form16->ShowModal();
        return;
    }
}
