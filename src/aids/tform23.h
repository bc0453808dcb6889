#pragma once

#include "toolkit/tform.h"
#include "toolkit/tmonthcalendar.h"

// The calendar, opened on today's date.
class TForm23 : public TForm {
public:
    explicit TForm23(TComponent* owner);
    TMonthCalendar* MonthCalendar1;
    void FormActivate();
};

extern TForm23* Form23;
