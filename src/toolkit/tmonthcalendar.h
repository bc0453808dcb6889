#pragma once

#include "toolkit/tcontrol.h"

#include <QDate>

class QCalendarWidget;

// A month calendar with a coloured title.
class TMonthCalendar : public TWinControl {
public:
    explicit TMonthCalendar(TComponent* owner);
    QDate Date() const;
    void SetDate(const QDate& date);
    // The background of the month and year title.
    void SetTitleColor(TColor color);
    QCalendarWidget* Calendar() const { return calendar_; }

private:
    QCalendarWidget* calendar_;
};
