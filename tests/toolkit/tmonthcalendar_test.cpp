/*
 * Checks that a month calendar holds its date and title colour while it has no QCalendarWidget,
 * and hands them to the widget once a showing creates it. After that, a new date goes straight to
 * the widget, which also turns its shown year.
 */
#include "toolkit/formbuilder.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"
#include "toolkit/tmonthcalendar.h"

#include <QCalendarWidget>
#include <gtest/gtest.h>

// The calendar widget is made at the first showing and takes what was set before.
TEST(MonthCalendar, KeepsTheDateAndTitleGivenBeforeItsFirstShowing)
{
    TApplication app;
    auto* form = new TForm(&app);
    auto* calendar = CreateControl<TMonthCalendar>(form, form, "MonthCalendar1");
    EXPECT_EQ(calendar->Date(), QDate::currentDate());
    calendar->SetDate(QDate(2026, 5, 9));
    // An invalid date leaves 9 May 2026 in place.
    calendar->SetDate(QDate());   // ignored, as the calendar ignores it
    calendar->SetTitleColor(clMaroon);
    EXPECT_EQ(calendar->Calendar(), nullptr);
    EXPECT_EQ(calendar->Date(), QDate(2026, 5, 9));

    form->Show();
    QCalendarWidget* widget = calendar->Calendar();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->selectedDate(), QDate(2026, 5, 9));
    EXPECT_EQ(widget->monthShown(), 5);
    // The week starts on Monday, whatever the locale says.
    EXPECT_EQ(widget->firstDayOfWeek(), Qt::Monday);
    // Qt gives the calendar's title bar this object name, and the title colour reaches it through
    // its style sheet.
    const QWidget* title = widget->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->styleSheet().contains(QStringLiteral("#800000"))) << title->styleSheet().toStdString();

    calendar->SetDate(QDate(2027, 1, 2));
    EXPECT_EQ(calendar->Date(), QDate(2027, 1, 2));
    EXPECT_EQ(widget->yearShown(), 2027);
    form->Hide();
}
