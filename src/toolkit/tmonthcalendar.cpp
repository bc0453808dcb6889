/*
 * Shows a month calendar inside a host widget with no margins; the calendar widget is created from
 * the host's showEvent. Until then Date and SetDate work on date_, and SetTitleColor only stores
 * the colour. CreateCalendar applies both once the widget exists, and from then on reads and
 * writes go to the widget itself.
 */
#include "toolkit/tmonthcalendar.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QVBoxLayout>

class MonthCalendarHost : public QWidget {
public:
    explicit MonthCalendarHost(TMonthCalendar* calendar) : calendar_(calendar)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        // Runs on every show; CreateCalendar returns at once after the first.
        calendar_->CreateCalendar();
    }

private:
    TMonthCalendar* calendar_;
};

TMonthCalendar::TMonthCalendar(TComponent* owner) : TWinControl(owner, new MonthCalendarHost(this))
{
    host_ = static_cast<MonthCalendarHost*>(Widget());
}

void TMonthCalendar::CreateCalendar()
{
    if (calendar_)
        return;
    // Parented to the host, which then owns it.
    calendar_ = new QCalendarWidget(host_);
    calendar_->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    calendar_->setFirstDayOfWeek(Qt::Monday);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // date_ is applied but not cleared; from here on Date and SetDate use the widget instead.
    if (date_)
        SetDate(*date_);
    ApplyTitleColor();
    host_->layout()->addWidget(calendar_);
}

QDate TMonthCalendar::Date() const
{
    if (calendar_)
        return calendar_->selectedDate();
    return date_.value_or(QDate::currentDate());   // what a new calendar selects
}

void TMonthCalendar::SetDate(const QDate& date)
{
    if (!calendar_) {
        if (date.isValid())   // as the calendar ignores an invalid date
            date_ = date;
        return;
    }
    calendar_->setSelectedDate(date);
    // The shown page follows the date, so a selection in another month becomes visible.
    calendar_->setCurrentPage(date.year(), date.month());
}

void TMonthCalendar::SetTitleColor(TColor color)
{
    titleColor_ = color;
    ApplyTitleColor();
}

void TMonthCalendar::ApplyTitleColor()
{
    // Without a widget the colour waits in titleColor_; without a colour the default style stays.
    if (!calendar_ || !titleColor_)
        return;
    // The navigation bar is the title; its style sheet colours it and its buttons.
    if (QWidget* bar = calendar_->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar")))
        bar->setStyleSheet(QStringLiteral("background-color: %1; color: white;").arg(ToQColor(*titleColor_).name()));
}
