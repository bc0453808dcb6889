/*
 * A panel combining a day edit with an up-down, a month combo box and a year edit with an up-down.
 * day_, month_ and year_ hold the date, and each change handler clamps its part and then re-checks
 * the day against the month. rewriting_ marks the panel's own writes to the fields so the change
 * handlers skip them. ArrangeControls places the visible parts left to right in the order the
 * layout or the regional pattern gives.
 */
#include "xcs/xcscontrols_datepanel.h"

#include "platform/clock.h"
#include "platform/locale.h"
#include "toolkit/dispatch.h"
#include "toolkit/sysmetrics.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QWidget>

TxcsCustomDatePanel::TxcsCustomDatePanel(TComponent* owner) : TPanel(owner)
{
    SetBevelOuter(bvNone);
    SetBevelInner(bvNone);
    // The regional order is read once here; SettingChange reads it again when the system settings
    // change.
    systemLayout_ = xcsLayoutFromFormat(platform::regionalFormats().shortDateFormat);
    ++hold_;
    dayEdit_ = new TxcsEdit(this);
    dayEdit_->SetParent(this);
    dayEdit_->SetMaxLength(2);
    dayUpDown_ = new TUpDown(this);
    dayUpDown_->SetParent(this);
    dayUpDown_->SetThousands(false);
    dayUpDown_->SetMin(1);
    // 31 is only the starting limit; CheckDay narrows it to the current month's length.
    dayUpDown_->SetMax(31);
    dayUpDown_->SetAssociate(dayEdit_);

    monthCombo_ = new TxcsComboBox(this);
    monthCombo_->SetParent(this);
    monthCombo_->SetStyle(csDropDownList);
    monthCombo_->SetDropDownCount(12);
    const auto& months = platform::regionalFormats().longMonthNames;
    // Items come in month order, so a combo index plus 1 is the month number.
    monthCombo_->SetItems(QStringList(std::begin(months), std::end(months)));

    yearEdit_ = new TxcsEdit(this);
    yearEdit_->SetParent(this);
    yearEdit_->SetMaxLength(4);
    yearUpDown_ = new TUpDown(this);
    yearUpDown_->SetParent(this);
    yearUpDown_->SetThousands(false);
    // Year 0 has no dates; the first year is 1.
    yearUpDown_->SetMin(1);
    // 9999 matches the clamp in YearChanged and the range SetDate accepts.
    yearUpDown_->SetMax(9999);
    yearUpDown_->SetAssociate(yearEdit_);

    dayEdit_->OnChange = [this](TComponent*) { DayChanged(); };
    monthCombo_->OnChange = [this](TComponent*) { MonthChanged(); };
    monthCombo_->OnClick = [this](TComponent*) {
        if (EventsOn())
            Fire(OnClickMonth, this);
    };
    yearEdit_->OnChange = [this](TComponent*) { YearChanged(); };
    dayEdit_->OnKeyPress = [this](TComponent* sender, QChar& key) { FilterKey(sender, key, OnKeyPressDay); };
    yearEdit_->OnKeyPress = [this](TComponent* sender, QChar& key) { FilterKey(sender, key, OnKeyPressYear); };

    SetDate(platform::clock().now().date());
    --hold_;
    // The height starts from the font size. ArrangeControls, which cannot run before yearUpDown_
    // exists, then grows it to the combo box's preferred height.
    SetBounds(Left(), Top(), 200, Font()->Size() + 5);
    ArrangeControls();
}

void TxcsCustomDatePanel::FilterKey(TComponent* sender, QChar& key, const TKeyPressEvent& handler)
{
    // The user handler runs first and may change or clear the key. After that, anything but a
    // digit or a control character such as backspace is dropped; 'a' becomes a null key.
    Fire(handler, sender, key);
    if (!key.isNull() && !(key >= u'0' && key <= u'9') && key.category() != QChar::Other_Control)
        key = QChar();
}

void TxcsCustomDatePanel::Show(TxcsEdit* edit, int value)
{
    // An emptied field stays empty for the operator's next digits; it still means the last value.
    const QString text = edit->Text().isEmpty() ? QString() : QString::number(value);
    // Skipping an unchanged text avoids a SetText that would raise the edit's change event again.
    if (edit->Text() == text)
        return;
    // The flag is saved and restored rather than cleared, so a call made inside CheckDay leaves
    // the caller's flag set.
    const bool rewriting = rewriting_;
    rewriting_ = true;
    edit->SetText(text);
    rewriting_ = rewriting;
}

void TxcsCustomDatePanel::CheckDay()
{
    const QString text = dayEdit_->Text();
    bool ok = false;
    const int typed = text.toInt(&ok);
    // Text that is not a number, an empty field included, falls back to the up-down's position.
    day_ = xcsCheckedDay(ok ? typed : dayUpDown_->Position(), month_, year_);
    rewriting_ = true;
    // The limit is set before the position, so the new day is never clipped by the old month's
    // limit. For example, day 31 moving to February 2023 gives limit 28, position 28 and day 28.
    dayUpDown_->SetMax(xcsDaysInMonth(month_, year_));
    dayUpDown_->SetPosition(day_);
    dayEdit_->SetText(text);   // the up-down wrote its position; the check below decides the text
    // A typed "31" in April ends up showing "30"; an emptied field stays empty.
    Show(dayEdit_, day_);
    rewriting_ = false;
}

void TxcsCustomDatePanel::DayChanged()
{
    // Changes caused by the panel's own writes are ignored.
    if (rewriting_)
        return;
    CheckDay();
    if (EventsOn()) {
        Fire(OnChangeDay, this);
        Fire(OnChange, this);
    }
}

void TxcsCustomDatePanel::MonthChanged()
{
    // A combo box with no selected item leaves the month as it was.
    if (rewriting_ || monthCombo_->ItemIndex() < 0)
        return;
    month_ = monthCombo_->ItemIndex() + 1;
    CheckDay();
    if (EventsOn()) {
        Fire(OnChangeMonth, this);
        Fire(OnChange, this);
    }
}

void TxcsCustomDatePanel::YearChanged()
{
    if (rewriting_)
        return;
    bool ok = false;
    const QString text = yearEdit_->Text();
    const int typed = text.toInt(&ok);
    // A year typed past the range is pulled back, so "0" becomes 1.
    year_ = std::clamp(ok ? typed : yearUpDown_->Position(), 1, 9999);
    rewriting_ = true;
    yearUpDown_->SetPosition(year_);
    yearEdit_->SetText(text);
    Show(yearEdit_, year_);
    rewriting_ = false;
    // The day is checked after the year because a leap-day date can shrink: 29 February 2024
    // changed to 2023 becomes 28.
    CheckDay();
    if (EventsOn()) {
        Fire(OnChangeYear, this);
        Fire(OnChange, this);
    }
}

void TxcsCustomDatePanel::SetDate(const QDate& date)
{
    // An invalid date or a year outside 1..9999 is ignored without events.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return;
    ++hold_;
    // Month and year first, so the day is checked against the month it belongs to.
    year_ = date.year();
    Show(yearEdit_, year_);
    yearUpDown_->SetPosition(year_);
    month_ = date.month();
    rewriting_ = true;
    monthCombo_->SetItemIndex(month_ - 1);
    rewriting_ = false;
    // The day goes in as text so CheckDay reads it and clamps it against the month and year just
    // set.
    dayEdit_->SetText(QString::number(date.day()));
    CheckDay();
    --hold_;
    // A single OnChange is raised for the whole date once hold_ is back down.
    if (EventsOn())
        Fire(OnChange, this);
}

void TxcsCustomDatePanel::SetMonthNames(const QStringList& names)
{
    rewriting_ = true;
    // At most twelve names are kept. rewriting_ keeps the reload from counting as a month change.
    monthCombo_->SetItems(names.mid(0, 12));
    monthCombo_->SetItemIndex(month_ - 1);
    rewriting_ = false;
}

void TxcsCustomDatePanel::SetEditDay(bool show)
{
    editDay_ = show;
    ArrangeControls();
}

void TxcsCustomDatePanel::SetEditMonth(bool show)
{
    editMonth_ = show;
    ArrangeControls();
}

void TxcsCustomDatePanel::SetEditYear(bool show)
{
    editYear_ = show;
    ArrangeControls();
}

void TxcsCustomDatePanel::SetEtched(bool etched)
{
    monthCombo_->SetEtched(etched);
}

void TxcsCustomDatePanel::SetFlat(bool flat)
{
    dayEdit_->SetFlat(flat);
    monthCombo_->SetFlat(flat);
    yearEdit_->SetFlat(flat);
}

void TxcsCustomDatePanel::SetFocusBorder(bool focusBorder)
{
    dayEdit_->SetFocusBorder(focusBorder);
    monthCombo_->SetFocusBorder(focusBorder);
    yearEdit_->SetFocusBorder(focusBorder);
}

void TxcsCustomDatePanel::SetControlsSpace(int space)
{
    space_ = space;
    ArrangeControls();
}

void TxcsCustomDatePanel::SetControlsLayout(TxcsDatePanelLayout layout)
{
    layout_ = layout;
    ArrangeControls();
}

TxcsDatePanelLayout TxcsCustomDatePanel::EffectiveLayout() const
{
    // dplSystemDefault resolves to the order read from the regional pattern.
    return layout_ == dplSystemDefault ? systemLayout_ : layout_;
}

void TxcsCustomDatePanel::SettingChange()
{
    systemLayout_ = xcsLayoutFromFormat(platform::regionalFormats().shortDateFormat);
    ArrangeControls();
}

void TxcsCustomDatePanel::WndProc(TMessage& message)
{
    if (message.Msg == WM_SETTINGCHANGE)
        SettingChange();
    TPanel::WndProc(message);
}

void TxcsCustomDatePanel::SetEnabled(bool enabled)
{
    TPanel::SetEnabled(enabled);
    // Disabled fields take the panel's colour; the up-downs keep their own.
    const TColor color = enabled ? clWindow : Color();
    for (TWinControl* part : {static_cast<TWinControl*>(dayEdit_), static_cast<TWinControl*>(dayUpDown_),
                              static_cast<TWinControl*>(monthCombo_), static_cast<TWinControl*>(yearEdit_),
                              static_cast<TWinControl*>(yearUpDown_)}) {
        part->SetEnabled(enabled);
        if (part != dayUpDown_ && part != yearUpDown_)
            part->SetColor(color);
    }
}

void TxcsCustomDatePanel::ApplyFont()
{
    TPanel::ApplyFont();
    // ApplyFont can run before the parts exist; without the up-down there is nothing to restyle.
    if (!yearUpDown_)
        return;
    for (TControl* part : {static_cast<TControl*>(dayEdit_), static_cast<TControl*>(monthCombo_), static_cast<TControl*>(yearEdit_)})
        part->Font()->Assign(*Font());
    ArrangeControls();
}

void TxcsCustomDatePanel::Resize()
{
    // The parts are placed before the base Resize, so resize handlers see the new layout.
    ArrangeControls();
    TPanel::Resize();
}

void TxcsCustomDatePanel::ArrangeControls()
{
    // arranging_ stops re-entry, because SetHeight and SetWidth below resize the panel, which
    // calls Resize and so ArrangeControls again.
    if (arranging_ || !yearUpDown_)
        return;
    arranging_ = true;
    const int border = 0;   // the panel has no border width of its own
    const QFontMetrics fm(Font()->ToQFont());
    // The widths allow two and four digits plus 10 pixels of padding.
    const int dayWidth = fm.horizontalAdvance(QStringLiteral("88")) + 10;
    const int yearWidth = fm.horizontalAdvance(QStringLiteral("8888")) + 10;
    const int upDownWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int comboHeight = monthCombo_->Widget()->sizeHint().height();
    // The height only ever grows to fit the combo box; it never shrinks.
    if (Height() - 2 * border < comboHeight)
        SetHeight(comboHeight + 2 * border);

    enum Part { D, M, Y };
    Part order[3];
    switch (EffectiveLayout()) {
    case dplMDY: order[0] = M, order[1] = D, order[2] = Y; break;
    case dplYMD: order[0] = Y, order[1] = M, order[2] = D; break;
    case dplYDM: order[0] = Y, order[1] = D, order[2] = M; break;
    default: order[0] = D, order[1] = M, order[2] = Y; break;
    }
    const bool shown[3] = {editDay_, editMonth_, editYear_};
    int visible = 0, fixed = 0;
    for (Part p : order) {
        if (!shown[p])
            continue;
        ++visible;
        // The month takes whatever width the fixed parts leave. With day 26, year 42, up-down 17
        // and space 4, fixed is 43+59+8=110.
        if (p != M)
            fixed += (p == D ? dayWidth : yearWidth) + upDownWidth;
    }
    if (visible > 1)
        fixed += space_ * (visible - 1);
    // Too narrow for the month names: the panel grows to give the combo box its least width.
    const int least = upDownWidth + 20 + 2 * border;
    // With fixed 110, least is 37, so a panel 130 wide grows to 147; at 200 the month gets 90.
    if (editMonth_ && Width() - 2 * border - fixed < least)
        SetWidth(fixed + least + 2 * border);
    const int monthWidth = Width() - 2 * border - fixed;

    const int h = Height() - 2 * border;
    int x = border, tab = 0;
    QWidget* previous = nullptr;
    // Each part advances x by its width, then by its up-down if any, then by space_. Tab order is
    // set both in the toolkit and in Qt's focus chain.
    auto place = [&](TWinControl* edit, int width, TUpDown* upDown) {
        edit->SetBounds(x, border, width, h);
        edit->SetTabOrder(tab++);
        if (previous)
            QWidget::setTabOrder(previous, edit->Widget());
        previous = edit->Widget();
        x += width;
        if (upDown) {
            upDown->SetBounds(x, border, upDownWidth, h);
            x += upDownWidth;
        }
        x += space_;
    };
    for (Part p : order) {
        TWinControl* edit = p == D ? static_cast<TWinControl*>(dayEdit_) : p == M ? static_cast<TWinControl*>(monthCombo_) : yearEdit_;
        TUpDown* upDown = p == D ? dayUpDown_ : p == Y ? yearUpDown_ : nullptr;
        // Hidden parts are hidden together with their up-downs and take no room.
        edit->SetVisible(shown[p]);
        if (upDown)
            upDown->SetVisible(shown[p]);
        if (shown[p])
            place(edit, p == D ? dayWidth : p == M ? monthWidth : yearWidth, upDown);
    }
    arranging_ = false;
}
