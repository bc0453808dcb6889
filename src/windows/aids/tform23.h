/*
 * Declares the calendar dialog, its month calendar built on first use, and the activation handler
 * that sets today's date.
 */
#pragma once

#include "toolkit/tform.h"
#include "toolkit/tmonthcalendar.h"

// The calendar, opened on today's date.
class TForm23 : public TForm {
public:
    explicit TForm23(TComponent* owner);
    BuiltOnUse<TMonthCalendar> MonthCalendar1{controlsOnShow_};
    void FormActivate();

private:
    void BuildControls();
};

extern FormInstance<TForm23> Form23;
