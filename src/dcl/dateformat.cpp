/*
 * Turns dates into day counts from 30 December 1899 and back, and writes, parses and steps through
 * date text under a format made of D, M and Y runs. EffectiveFormat picks the short, long or
 * custom format and upper-cases it. Write walks that format run by run to build the display text
 * or the fixed-width editing text, and ParseDate walks the same format over a text. Fields finds
 * each run's place in an editing text, and the caret helpers work from those places. Name widths
 * come from the longest regional day and month names, so EditingText and Fields agree on where
 * each field starts.
 */
#include "dcl/dateformat.h"

#include "platform/clock.h"
#include "platform/locale.h"

#include <algorithm>

namespace {

// Day 0 is 30 December 1899, so 1 January 1900 is 2.0.
const QDate kDayZero(1899, 12, 30);
// Day counts of 1 January 1 and 31 December 9999, the dates a date field can hold.
constexpr double kFirstDay = -693593;
constexpr double kLastDay = 2958465;

bool IsRunLetter(QChar c)
{
    return c == u'D' || c == u'M' || c == u'Y';
}

// The length of the run of equal letters from i.
int RunLength(const QString& format, int i)
{
    int n = 1;
    while (i + n < format.size() && format[i + n] == format[i])
        ++n;
    return n;
}

int LongestName(const QString* names, int count)
{
    int width = 0;
    for (int i = 0; i < count; ++i)
        width = std::max(width, int(names[i].size()));
    return width;
}

int DayNameWidth()
{
    const auto& r = platform::regionalFormats();
    return std::max(LongestName(r.shortDayNames, 7), LongestName(r.longDayNames, 7));
}

int MonthNameWidth()
{
    const auto& r = platform::regionalFormats();
    return std::max(LongestName(r.shortMonthNames, 12), LongestName(r.longMonthNames, 12));
}

QString Padded(const QString& text, int width)
{
    return text.leftJustified(width, u' ');
}

// The width of a run in the editing form; 0 for a run that writes nothing.
int EditingWidth(QChar letter, int run)
{
    if (letter == u'D')
        return run <= 2 ? 2 : run <= 4 ? DayNameWidth() : 0;
    if (letter == u'M')
        return run <= 2 ? 2 : run <= 4 ? MonthNameWidth() : 0;
    // For Y, a run of 2 is 2 wide, a run of 1 or 4 is 4 wide, and a run of 3 or 5 and more writes
    // nothing.
    return run == 2 ? 2 : run == 1 || run == 4 ? 4 : 0;
}

// The length of the longest of the names that the text spells from `at`, without regard to case.
int MatchName(const QString& text, int at, const QString* names, int count, int& index)
{
    int best = 0;
    for (int i = 0; i < count; ++i) {
        const int n = int(names[i].size());
        // A name replaces the best match only when it is longer, so among matches of equal length
        // the earlier one wins.
        if (n > best && QStringView(text).mid(at).startsWith(names[i], Qt::CaseInsensitive)) {
            best = n;
            index = i;
        }
    }
    return best;
}

} // namespace

double DclDateToDouble(const QDate& date)
{
    return date.isValid() ? double(kDayZero.daysTo(date)) : 0.0;
}

QDate DclDoubleToDate(double value)
{
    // Written so that NaN fails too: a count outside the calendar is no date.
    if (value == 0.0 || !(value >= kFirstDay && value < kLastDay + 1))
        return QDate();
    // The fraction is cut off toward zero: 2.75 gives 1 January 1900.
    return kDayZero.addDays(qint64(value));
}

void TDclDateFormat::SetFormatStr(const QString& Value)
{
    if (Value == formatStr_)
        return;
    if (OnBeforeChange)
        OnBeforeChange(this);
    formatStr_ = Value;
    if (format_ == dfCustom)
        Change();
}

void TDclDateFormat::Assign(const TDclObject* Source)
{
    const auto* from = dynamic_cast<const TDclDateFormat*>(Source);
    if (!from) {
        AssignError(Source);
        return;
    }
    format_ = from->format_;
    yearDelta_ = from->yearDelta_;
    formatStr_ = from->formatStr_;
    Change();
}

QString TDclDateFormat::EffectiveFormat() const
{
    const auto& r = platform::regionalFormats();
    QString format;
    switch (format_) {
    case dfShortSystem: format = r.shortDateFormat; break;
    case dfLongSystem: format = r.longDateFormat; break;
    case dfCustom:
        format = formatStr_;
        // A custom format writes "/" for the separator. Replacing it lets Write copy the regional
        // separator as literal text.
        if (r.dateSeparator != u'/')
            format.replace(u'/', r.dateSeparator);
        break;
    }
    // Upper-casing lets a format such as "dd.mm.yyyy" use the D, M and Y run letters. It also
    // upper-cases the literal characters.
    return format.toUpper();
}

int TDclDateFormat::Pivot() const
{
    // -1 defers to the regional two-digit-year pivot.
    return yearDelta_ == -1 ? platform::regionalFormats().twoDigitYearPivot : yearDelta_;
}

QString TDclDateFormat::FormatDate(const QDate& date) const
{
    return Write(date, false);
}

QString TDclDateFormat::EditingText(const QDate& date) const
{
    return Write(date, true);
}

QString TDclDateFormat::Write(const QDate& date, bool editing) const
{
    if (!date.isValid())
        return {};
    const auto& r = platform::regionalFormats();
    const QString format = EffectiveFormat();
    // Qt numbers Monday 1 to Sunday 7, so % 7 turns Sunday into 0.
    const int dayIndex = date.dayOfWeek() % 7;   // Sunday first
    QString out;
    for (int i = 0; i < format.size();) {
        const QChar c = format[i];
        if (!IsRunLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        const int run = RunLength(format, i);
        i += run;
        QString part;
        if (c == u'D' || c == u'M') {
            const int number = c == u'D' ? date.day() : date.month();
            // A one-letter run writes 5 as "5" for display, but as "5 " in the editing form, so
            // the field keeps a width of 2. Runs of 5 or more letters write nothing.
            if (run == 1)
                part = editing ? Padded(QString::number(number), 2) : QString::number(number);
            else if (run == 2)
                part = QString::number(number).rightJustified(2, u'0');
            else if (run <= 4) {
                if (c == u'D')
                    part = run == 3 ? r.shortDayNames[dayIndex] : r.longDayNames[dayIndex];
                else
                    part = run == 3 ? r.shortMonthNames[number - 1] : r.longMonthNames[number - 1];
                if (editing)
                    part = Padded(part, c == u'D' ? DayNameWidth() : MonthNameWidth());
            }
        } else if (run == 1 || run == 4) {
            part = QString::number(date.year());
        } else if (run == 2) {
            // YY writes the last two digits with a leading zero: 2005 gives "05".
            part = QString::number(date.year() % 100).rightJustified(2, u'0');
        }
        out += part;
    }
    return out;
}

QDate TDclDateFormat::ParseDate(const QString& text) const
{
    const auto& r = platform::regionalFormats();
    const QString format = EffectiveFormat();
    // These values stand for fields that the format lacks: a format without Y gives the year 1900.
    int year = 1900, month = 1, day = 1;
    int at = 0;
    for (int i = 0; i < format.size();) {
        const QChar c = format[i];
        if (!IsRunLetter(c)) {
            // The editing form pads a short field with spaces: they stand before the literal.
            while (c != u' ' && at < text.size() && text[at] == u' ')
                ++at;
            // Each literal in the format uses up one character of the text, whichever character it
            // is.
            ++at;
            ++i;
            continue;
        }
        while (at < text.size() && text[at] == u' ')
            ++at;
        const int run = RunLength(format, i);
        i += run;
        int index = -1;
        // A day name is only skipped over, and the day itself comes from a D or DD run.
        if (c == u'D' && (run == 3 || run == 4)) {
            const int n = std::max(MatchName(text, at, r.longDayNames, 7, index),
                                   MatchName(text, at, r.shortDayNames, 7, index));
            at += n;
        } else if (c == u'M' && (run == 3 || run == 4)) {
            int shortIndex = -1;
            const int longLength = MatchName(text, at, r.longMonthNames, 12, index);
            const int shortLength = MatchName(text, at, r.shortMonthNames, 12, shortIndex);
            // The longer match decides the month, and on a tie the long name's index stays.
            if (shortLength > longLength)
                index = shortIndex;
            at += std::max(longLength, shortLength);
            // With no name matched the index stays -1, so the month becomes 0 and the date is
            // null.
            month = index + 1;
        } else {
            // D, M and YY runs read up to two digits, and the other Y runs up to four. Reading
            // stops at the first non-digit.
            const int most = c == u'Y' && run != 2 ? 4 : 2;
            int value = 0, digits = 0;
            while (digits < most && at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
                value = value * 10 + (text[at].unicode() - u'0');
                ++at;
                ++digits;
            }
            (c == u'D' ? day : c == u'M' ? month : year) = value;
        }
    }
    // With a current year of 2024 the century is 2000. With a pivot of 30, year 45 becomes 1945
    // and year 12 becomes 2012. A year with no digits reads 0 and becomes 2000.
    if (year < 100) {
        int century = platform::clock().now().date().year() / 100 * 100;
        if (Pivot() < year)
            century -= 100;
        year += century;
    }
    // A February day is clamped, so 30 February gives the month's last day, while an out-of-range
    // day in any other month makes the date null.
    if (month == 2)
        day = std::min(day, QDate::isLeapYear(year) ? 29 : 28);
    return QDate::isValid(year, month, day) ? QDate(year, month, day) : QDate();
}

std::vector<TDclDateFormat::Field> TDclDateFormat::Fields(const QString& text) const
{
    const QString format = EffectiveFormat();
    std::vector<Field> fields;
    // Positions are 1-based, like the caret positions.
    int at = 1;
    for (int i = 0; i < format.size() && at <= text.size();) {
        const QChar c = format[i];
        if (!IsRunLetter(c)) {
            ++at;
            ++i;
            continue;
        }
        const int run = RunLength(format, i);
        i += run;
        // Each literal counts as one character and each run as its EditingWidth, as EditingText
        // writes them. Once the text runs out, the last field is cut to what remains, and the loop
        // stops.
        const int width = std::min(EditingWidth(c, run), int(text.size()) - at + 1);
        if (width > 0)
            fields.push_back({at, width, c});
        at += width;
    }
    return fields;
}

int TDclDateFormat::FieldAt(const QString& text, int caretPos) const
{
    // A caret more than one place past the end gives 0.
    if (caretPos > text.size() + 1)
        return 0;
    const auto fields = Fields(text);
    for (size_t i = 0; i < fields.size(); ++i)
        if (caretPos >= fields[i].Start && caretPos <= fields[i].Start + fields[i].Length)
            return int(i) + 1;
    // A caret at a field's end (Start + Length) still belongs to that field, so -1 means the caret
    // is on a literal between fields.
    return -1;
}

int TDclDateFormat::NextFieldStart(const QString& text, int caretPos) const
{
    for (const Field& f : Fields(text))
        if (f.Start > caretPos)
            return f.Start;
    // With no field after the caret, the caret stays where it is.
    return caretPos;
}

int TDclDateFormat::PreviousFieldStart(const QString& text, int caretPos) const
{
    int previous = 1;
    for (const Field& f : Fields(text)) {
        // The search stops at the first field that does not end before the caret, so previous is
        // the start of the last field lying wholly before it.
        if (f.Start + f.Length >= caretPos)
            break;
        previous = f.Start;
    }
    return previous;
}
