#pragma once

#include "toolkit/tcontrol.h"

#include <QDate>

#include <optional>

class QCalendarWidget;
class MonthCalendarHost;

// A month calendar. The calendar widget, costly to make, is made when the control is first
// shown; the date and title colour given before are kept for it.
class TMonthCalendar : public TWinControl {
public:
    explicit TMonthCalendar(TComponent* owner);
    QDate Date() const;
    void SetDate(const QDate& date);
    // The background of the month and year title.
    void SetTitleColor(TColor color);
    // The calendar widget, once the control has been shown; else nullptr.
    QCalendarWidget* Calendar() const { return calendar_; }

private:
    friend class MonthCalendarHost;
    void CreateCalendar();
    void ApplyTitleColor();

    MonthCalendarHost* host_;
    QCalendarWidget* calendar_ = nullptr;
    std::optional<QDate> date_;   // until the calendar is made
    std::optional<TColor> titleColor_;
};
