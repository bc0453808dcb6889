#pragma once

#include "toolkit/extctrls.h"
#include "toolkit/updown.h"
#include "xcs/xcscomponent.h"
#include "xcs/xcscontrols_combobox.h"
#include "xcs/xcscontrols_datelogic.h"
#include "xcs/xcscontrols_edit.h"

#include <QDate>

// A date as three parts on a panel: a day edit with up-down buttons, a month combo box with the
// month names and a year edit with up-down buttons, in the order the locale writes dates.
class TxcsCustomDatePanel : public TPanel {
public:
    explicit TxcsCustomDatePanel(TComponent* owner);
    QString About() const { return xcsAboutText(); }

    QDate Date() const { return QDate(year_, month_, day_); }
    // Shows exactly that date (events held back meanwhile), then fires OnChange.
    void SetDate(const QDate& date);
    int Day() const { return day_; }
    int Month() const { return month_; }
    int Year() const { return year_; }

    bool EditDay() const { return editDay_; }
    void SetEditDay(bool show);
    bool EditMonth() const { return editMonth_; }
    void SetEditMonth(bool show);
    bool EditYear() const { return editYear_; }
    void SetEditYear(bool show);
    bool Etched() const { return monthCombo_->Etched(); }
    void SetEtched(bool etched);
    bool Flat() const { return dayEdit_->Flat(); }
    void SetFlat(bool flat);
    bool FocusBorder() const { return dayEdit_->FocusBorder(); }
    void SetFocusBorder(bool focusBorder);
    QStringList MonthNames() const { return monthCombo_->Items(); }
    void SetMonthNames(const QStringList& names);
    int ControlsSpace() const { return space_; }
    void SetControlsSpace(int space);
    TxcsDatePanelLayout ControlsLayout() const { return layout_; }
    void SetControlsLayout(TxcsDatePanelLayout layout);
    // The order in use: ControlsLayout, or for dplSystemDefault the locale's.
    TxcsDatePanelLayout EffectiveLayout() const;

    TxcsEdit* DayEdit() const { return dayEdit_; }
    TUpDown* DayUpDown() const { return dayUpDown_; }
    TxcsComboBox* MonthCombo() const { return monthCombo_; }
    TxcsEdit* YearEdit() const { return yearEdit_; }
    TUpDown* YearUpDown() const { return yearUpDown_; }

    void SetEnabled(bool enabled) override;
    void Resize() override;
    // Places the visible parts in order; widens the panel first when the month has no room.
    void ArrangeControls();
    // The regional settings changed: the order is read again.
    void SettingChange();
    // Runs SettingChange when the system's settings change.
    void WndProc(TMessage& message) override;

    TNotifyEvent OnChange;
    TNotifyEvent OnChangeDate;   // published; nothing of the panel fires it
    TNotifyEvent OnChangeDay;
    TNotifyEvent OnChangeMonth;
    TNotifyEvent OnChangeYear;
    TNotifyEvent OnClickMonth;
    TKeyPressEvent OnKeyPressDay;
    TKeyPressEvent OnKeyPressYear;

protected:
    // The parts take the panel's font, and the widths follow it.
    void ApplyFont() override;

private:
    bool EventsOn() const { return hold_ == 0 && !(ComponentState() & csLoading); }
    void Show(TxcsEdit* edit, int value);
    void DayChanged();
    void MonthChanged();
    void YearChanged();
    void CheckDay();
    void FilterKey(TComponent* sender, QChar& key, const TKeyPressEvent& handler);

    TxcsEdit* dayEdit_ = nullptr;
    TUpDown* dayUpDown_ = nullptr;
    TxcsComboBox* monthCombo_ = nullptr;
    TxcsEdit* yearEdit_ = nullptr;
    TUpDown* yearUpDown_ = nullptr;
    int day_ = 1, month_ = 1, year_ = 2000;
    bool editDay_ = true, editMonth_ = true, editYear_ = true;
    int space_ = 8;
    TxcsDatePanelLayout layout_ = dplSystemDefault;
    TxcsDatePanelLayout systemLayout_ = dplDMY;
    int hold_ = 0;          // events held back while the panel sets its parts itself
    bool rewriting_ = false;
    bool arranging_ = false;
};

class TxcsDatePanel : public TxcsCustomDatePanel {
public:
    using TxcsCustomDatePanel::TxcsCustomDatePanel;
};
