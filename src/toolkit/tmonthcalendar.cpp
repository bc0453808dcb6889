#include "toolkit/tmonthcalendar.h"

#include <QCalendarWidget>
#include <QLocale>

TMonthCalendar::TMonthCalendar(TComponent* owner)
    : TWinControl(owner, new QCalendarWidget), calendar_(static_cast<QCalendarWidget*>(Widget()))
{
    calendar_->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    calendar_->setFirstDayOfWeek(Qt::Monday);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
}

QDate TMonthCalendar::Date() const
{
    return calendar_->selectedDate();
}

void TMonthCalendar::SetDate(const QDate& date)
{
    calendar_->setSelectedDate(date);
    calendar_->setCurrentPage(date.year(), date.month());
}

void TMonthCalendar::SetTitleColor(TColor color)
{
    // The navigation bar is the title; its style sheet colours it and its buttons.
    if (QWidget* bar = calendar_->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar")))
        bar->setStyleSheet(QStringLiteral("background-color: %1; color: white;").arg(ToQColor(color).name()));
}
