/*
 * Tests the date panel, which is built from a day edit with an up-down, a month combo, and a year
 * edit with an up-down. Type delivers real key events to a part, NextPart follows Qt's focus
 * chain, and Recorded logs the panel's events in the order they fire. The tests cover the starting
 * state taken from the test clock and locale, clamping the day to the month's length, writing a
 * date directly, the digit filter and arrow keys, the event order, the layout and tab order
 * derived from a locale format, the minimum widths, and how the parts follow the panel's font,
 * enabled state and colour.
 */
#include "toolkit/sysmetrics.h"
#include "xcs/xcscontrols_datepanel.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

void Type(TWinControl* control, int key, const QString& text)
{
    // sendEvent delivers synchronously, so the part's text has changed by the time Type returns.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(control->Widget(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(control->Widget(), &release);
}

// The next of the panel's edits and combo box that Tab reaches from `part`.
QWidget* NextPart(TxcsDatePanel& panel, TWinControl* part)
{
    const QWidget* parts[] = {panel.DayEdit()->Widget(), panel.MonthCombo()->Widget(), panel.YearEdit()->Widget()};
    // The walk stops when the chain comes back to the starting part. It skips the up-downs and any
    // other widget, and gives nullptr if no other part is reachable.
    for (QWidget* w = part->Widget()->nextInFocusChain(); w != part->Widget(); w = w->nextInFocusChain())
        if (std::find(std::begin(parts), std::end(parts), w) != std::end(parts))
            return w;
    return nullptr;
}

struct Recorded {
    // Each handler appends a tag, so the list records both which events fired and in what order;
    // Attach replaces any handlers already set.
    QStringList events;
    void Attach(TxcsDatePanel& panel)
    {
        panel.OnChange = [this](TComponent*) { events << "Change"; };
        panel.OnChangeDay = [this](TComponent*) { events << "Day"; };
        panel.OnChangeMonth = [this](TComponent*) { events << "Month"; };
        panel.OnChangeYear = [this](TComponent*) { events << "Year"; };
        panel.OnClickMonth = [this](TComponent*) { events << "ClickMonth"; };
        panel.OnChangeDate = [this](TComponent*) { events << "ChangeDate"; };
    }
};

TEST(DatePanel, StartsWithTodayInTheLocalesOrder)
{
    TxcsDatePanel panel(nullptr);
    EXPECT_EQ(panel.Date(), QDate(2026, 1, 1));   // the test clock's day
    EXPECT_EQ(panel.DayEdit()->Text(), "1");
    // The expected month names and their order depend on the locale the tests run under.
    EXPECT_EQ(panel.MonthCombo()->Text(), "Январь");
    EXPECT_EQ(panel.MonthCombo()->Items().size(), 12);
    EXPECT_EQ(panel.YearEdit()->Text(), "2026");
    EXPECT_EQ(panel.EffectiveLayout(), dplDMY);
    EXPECT_EQ(panel.Width(), 200);
    // A panel lower than the month combo grows to the combo's height.
    EXPECT_EQ(panel.Height(), panel.MonthCombo()->Widget()->sizeHint().height());
    EXPECT_EQ(panel.MonthCombo()->Height(), panel.Height());
}

TEST(DatePanel, TheDayFollowsTheMonthsLength)
{
    TxcsDatePanel panel(nullptr);
    panel.SetDate(QDate(2026, 1, 31));
    panel.MonthCombo()->SetItemIndex(1);
    // A 31st moved into February 2026 is clamped to 28, and the day up-down's maximum drops to 28
    // with it.
    EXPECT_EQ(panel.Date(), QDate(2026, 2, 28));
    EXPECT_EQ(panel.DayEdit()->Text(), "28");
    EXPECT_EQ(panel.DayUpDown()->Max(), 28);
    panel.MonthCombo()->SetItemIndex(0);
    // Going back to January raises the maximum to 31 again, but the clamped day stays at 28.
    EXPECT_EQ(panel.Date(), QDate(2026, 1, 28));
    EXPECT_EQ(panel.DayUpDown()->Max(), 31);

    panel.SetDate(QDate(2024, 1, 31));
    panel.MonthCombo()->SetItemIndex(1);
    EXPECT_EQ(panel.Date(), QDate(2024, 2, 29));
    // A year without 29 February takes the day back to 28.
    panel.YearEdit()->SetText("2025");
    // Changing only the year also re-clamps: a 29th of February in 2025 becomes the 28th.
    EXPECT_EQ(panel.Date(), QDate(2025, 2, 28));
}

TEST(DatePanel, WritingADateGivesExactlyThatDate)
{
    TxcsDatePanel panel(nullptr);
    panel.SetDate(QDate(2026, 2, 10));
    Recorded r;
    r.Attach(panel);
    panel.SetDate(QDate(2026, 3, 31));
    EXPECT_EQ(panel.Date(), QDate(2026, 3, 31));
    // Writing a whole date fires only OnChange, not the per-part events. Starting from February, a
    // day of 31 is not clamped to 28 on the way to March.
    EXPECT_EQ(r.events, QStringList({"Change"}));
    panel.SetDate(QDate(2024, 2, 29));
    EXPECT_EQ(panel.Date(), QDate(2024, 2, 29));
}

TEST(DatePanel, ZeroDayOrYearBecomesOne)
{
    TxcsDatePanel panel(nullptr);
    panel.SetDate(QDate(2026, 5, 15));
    // An out-of-range value is corrected in the edit's own text, not just in Date.
    panel.DayEdit()->SetText("0");
    EXPECT_EQ(panel.DayEdit()->Text(), "1");
    panel.YearEdit()->SetText("0");
    EXPECT_EQ(panel.YearEdit()->Text(), "1");
    EXPECT_EQ(panel.Date(), QDate(1, 5, 1));
    // Stepping down from the first day stays on it.
    panel.DayUpDown()->Click(btPrev);
    EXPECT_EQ(panel.Day(), 1);
    panel.DayEdit()->SetText("45");
    // In May, 45 is clamped to the month's maximum of 31.
    EXPECT_EQ(panel.DayEdit()->Text(), "31");
}

TEST(DatePanel, DayAndYearTakeOnlyDigits)
{
    TxcsDatePanel panel(nullptr);
    panel.SetDate(QDate(2026, 5, 1));
    QStringList seen;
    panel.OnKeyPressDay = [&](TComponent*, QChar& key) {
        // The hook sees every typed key, including ones the filter then rejects, such as "a".
        seen << QString(key);
        if (key == u'x')
            key = u'2';   // the handler runs before the filter and may replace the key
    };
    // Clearing the edit first means the typed digits make up the whole day.
    panel.DayEdit()->SetText("");
    Type(panel.DayEdit(), Qt::Key_A, "a");
    EXPECT_EQ(panel.DayEdit()->Text(), "");
    Type(panel.DayEdit(), Qt::Key_1, "1");
    Type(panel.DayEdit(), Qt::Key_X, "x");
    EXPECT_EQ(panel.DayEdit()->Text(), "12");
    EXPECT_EQ(seen, QStringList({"a", "1", "x"}));
    // Backspace passes the filter, so "12" becomes "1" and Day follows the text.
    Type(panel.DayEdit(), Qt::Key_Backspace, "\b");
    EXPECT_EQ(panel.DayEdit()->Text(), "1");
    EXPECT_EQ(panel.Day(), 1);

    // The year edit rejects the minus sign, so negative years cannot be typed.
    Type(panel.YearEdit(), Qt::Key_Minus, "-");
    EXPECT_EQ(panel.YearEdit()->Text(), "2026");
}

// Up and Down in the day and year fields step them as the up-down buttons do, within the month.
TEST(DatePanel, UpAndDownKeysStepTheDayAndTheYear)
{
    TxcsDatePanel panel(nullptr);
    panel.SetDate(QDate(2024, 2, 28));
    Recorded r;
    r.Attach(panel);
    Type(panel.DayEdit(), Qt::Key_Up, "");
    EXPECT_EQ(panel.DayEdit()->Text(), "29");
    EXPECT_EQ(panel.Date(), QDate(2024, 2, 29));
    // An arrow key fires the day event first, then OnChange.
    EXPECT_EQ(r.events, QStringList({"Day", "Change"}));
    // At the month's last day, Up leaves the day where it is.
    Type(panel.DayEdit(), Qt::Key_Up, "");   // no 30 February
    EXPECT_EQ(panel.Date(), QDate(2024, 2, 29));
    Type(panel.YearEdit(), Qt::Key_Up, "");   // 2025 has no 29 February
    EXPECT_EQ(panel.Date(), QDate(2025, 2, 28));
    Type(panel.DayEdit(), Qt::Key_Down, "");
    Type(panel.YearEdit(), Qt::Key_Down, "");
    // The day goes from 28 down to 27, then the year goes from 2025 back to 2024.
    EXPECT_EQ(panel.Date(), QDate(2024, 2, 27));
}

TEST(DatePanel, EventsComeInOrder)
{
    TxcsDatePanel panel(nullptr);
    panel.SetDate(QDate(2026, 1, 31));
    Recorded r;
    r.Attach(panel);
    panel.DayEdit()->SetText("5");
    panel.MonthCombo()->SetItemIndex(3);
    panel.YearEdit()->SetText("2027");
    panel.MonthCombo()->Click();
    panel.YearUpDown()->Click(btNext);
    // Every edit fires its part's event and then OnChange, while clicking the month combo fires
    // only ClickMonth. Setting the day to 5 before moving to April avoids clamping, and the year
    // up-down step takes 2027 to 2028.
    EXPECT_EQ(r.events, QStringList({"Day", "Change", "Month", "Change", "Year", "Change", "ClickMonth", "Year", "Change"}));
    EXPECT_EQ(panel.Date(), QDate(2028, 4, 5));
}

// The parts in the order of the pattern, with their tab order; widths fixed for day and year.
TEST(DatePanel, LaysThePartsOutInTheLocalesOrder)
{
    const struct {
        const char* format;
        TxcsDatePanelLayout layout;
    } rows[] = {
        {"dd.MM.yyyy", dplDMY}, {"M/d/yyyy", dplMDY}, {"yyyy-MM-dd", dplYMD},
        {"yy/dd/MM", dplYDM}, {"", dplDMY}, {"MMMM yyyy", dplDMY},
    };
    // The rows show that a pattern without a day, or an empty pattern, falls back to dplDMY.
    for (const auto& row : rows)
        EXPECT_EQ(xcsLayoutFromFormat(QString::fromUtf8(row.format)), row.layout) << row.format;

    TxcsDatePanel panel(nullptr);
    const int upDown = GetSystemMetrics(SM_CXVSCROLL);
    const int dayWidth = panel.DayEdit()->Width(), yearWidth = panel.YearEdit()->Width();
    EXPECT_EQ(panel.DayEdit()->Left(), 0);
    EXPECT_EQ(panel.DayUpDown()->Left(), dayWidth);
    // Parts are separated by 8-pixel gaps, and each up-down is as wide as the system's vertical
    // scroll bar.
    EXPECT_EQ(panel.MonthCombo()->Left(), dayWidth + upDown + 8);
    EXPECT_EQ(panel.YearEdit()->Left(), panel.MonthCombo()->Left() + panel.MonthCombo()->Width() + 8);
    // The year up-down ends at the panel's 200-pixel right edge, so the month combo takes the
    // width that remains.
    EXPECT_EQ(panel.YearUpDown()->Left() + upDown, 200);
    EXPECT_EQ(panel.DayEdit()->TabOrder(), 0);
    EXPECT_EQ(panel.MonthCombo()->TabOrder(), 1);
    EXPECT_EQ(panel.YearEdit()->TabOrder(), 2);

    panel.SetControlsLayout(dplMDY);
    EXPECT_EQ(panel.MonthCombo()->Left(), 0);
    EXPECT_EQ(panel.DayEdit()->Left(), panel.MonthCombo()->Width() + 8);
    EXPECT_EQ(panel.YearEdit()->Left(), panel.DayUpDown()->Left() + upDown + 8);
    EXPECT_EQ(panel.DayEdit()->Width(), dayWidth);
    EXPECT_EQ(panel.YearEdit()->Width(), yearWidth);
    EXPECT_EQ(panel.MonthCombo()->TabOrder(), 0);
    EXPECT_EQ(panel.DayEdit()->TabOrder(), 1);
    EXPECT_EQ(panel.YearEdit()->TabOrder(), 2);
    // Beyond the TabOrder values, Qt's actual focus chain follows the new order too.
    EXPECT_EQ(NextPart(panel, panel.MonthCombo()), panel.DayEdit()->Widget());
    EXPECT_EQ(NextPart(panel, panel.DayEdit()), panel.YearEdit()->Widget());

    // Without the day, the month starts the row.
    panel.SetControlsLayout(dplDMY);
    panel.SetEditDay(false);
    EXPECT_FALSE(panel.DayEdit()->Visible());
    // A hidden day gives up its place in the row, so the month starts at 0.
    EXPECT_EQ(panel.MonthCombo()->Left(), 0);
}

TEST(DatePanel, APanelTooNarrowForTheMonthWidens)
{
    TxcsDatePanel panel(nullptr);
    panel.SetWidth(60);
    const int least = GetSystemMetrics(SM_CXVSCROLL) + 20;
    // At 60 pixels the month combo keeps its minimum width of the scroll bar width plus 20. The
    // panel widens until the year up-down ends at its right edge.
    EXPECT_EQ(panel.MonthCombo()->Width(), least);
    EXPECT_EQ(panel.YearUpDown()->Left() + panel.YearUpDown()->Width(), panel.Width());
    EXPECT_GT(panel.Width(), 60);

    // A larger font widens the day and year parts.
    const int dayWidth = panel.DayEdit()->Width();
    panel.Font()->SetSize(16);
    EXPECT_EQ(panel.DayEdit()->Font()->Size(), 16);
    // The panel's font size reaches the day edit, which widens to fit, while the month combo stays
    // at its minimum.
    EXPECT_GT(panel.DayEdit()->Width(), dayWidth);
    EXPECT_EQ(panel.MonthCombo()->Width(), least);
}

TEST(DatePanel, DisabledPartsTakeThePanelsColour)
{
    TxcsDatePanel panel(nullptr);
    panel.SetColor(clSilver);
    panel.SetEnabled(false);
    for (TWinControl* part : {static_cast<TWinControl*>(panel.DayEdit()), static_cast<TWinControl*>(panel.MonthCombo()), static_cast<TWinControl*>(panel.YearEdit())}) {
        EXPECT_FALSE(part->Enabled());
        // Disabled parts show the panel's colour, and re-enabling returns the combo to clWindow.
        EXPECT_EQ(part->Color(), clSilver);
    }
    EXPECT_FALSE(panel.DayUpDown()->Enabled());
    panel.SetEnabled(true);
    EXPECT_TRUE(panel.YearUpDown()->Enabled());
    EXPECT_EQ(panel.MonthCombo()->Color(), clWindow);
}

} // namespace
