/*
 * Applies a masked edit's typed-field rules without a window: each data type decides which typed
 * or pasted characters the edit takes, how its text reads as a number, date or time, and how a
 * value is written back. The control passes its TDclEditText in on each call. Positions read from
 * it (SelStart, CaretPos) are 1-based, while SetSel takes 0-based bounds, which is why so many
 * lines subtract 1. The data type, radix, parsed mask, suffix and range bounds live in the format,
 * and the suffix is kept out of reach of typing, deletion and clipboard edits. Integer conversions
 * saturate at the 64-bit limits, and a failed read fires OnValidationError and yields 0.
 */
#include "dcl/maskformat.h"

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/locale.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Digit characters by value; IntToText indexes it by remainder and IsRadixDigit takes its first
// radix_ characters, so radix 16 accepts 0-9 and A-F.
const QString kDigits = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// Converts a double to int64 without undefined overflow: NaN gives 0, anything at or beyond the
// 2^63 limits gives the matching bound, and only values inside the range reach Round.
std::int64_t Saturated(double value)
{
    if (std::isnan(value))
        return 0;
    // 9.2233720368547758e18 is 2^63 as a double; int64 max itself cannot be held exactly, so the
    // comparison uses the nearest representable bound.
    if (value >= 9.2233720368547758e18)
        return kMax64;
    if (value <= -9.2233720368547758e18)
        return std::numeric_limits<std::int64_t>::min();
    return Round(value);
}

// Narrows to int by clamping, so a 64-bit reading of 5000000000 becomes 2147483647 rather than
// wrapping.
int Clamp32(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Group separators into the whole part of a number text.
QString Grouped(const QString& number, QChar decimal, QChar group)
{
    // A leading minus is skipped so no separator lands right after it. Tracing "-1234567.89" with
    // ',' as group: end is 8, inserts go at 5 then 2, giving "-1,234,567.89". Inserting right to
    // left keeps the earlier indexes valid.
    const qsizetype sign = number.startsWith(u'-') ? 1 : 0;
    qsizetype end = number.indexOf(decimal);
    if (end < 0)
        end = number.size();
    QString out = number;
    for (qsizetype i = end - 3; i > sign; i -= 3)
        out.insert(i, group);
    return out;
}

// Time of day as a fraction of a day (86400000 ms), so noon reads 0.5.
double DayFraction(const QTime& time)
{
    return time.msecsSinceStartOfDay() / 86400000.0;
}

} // namespace

TDclMaskFormat::TDclMaskFormat()
{
    // Only the first character of the regional thousands separator is used; an empty one falls
    // back to a space.
    const auto& r = platform::regionalFormats();
    GroupSeparator = r.thousandSeparator.isEmpty() ? QChar(u' ') : r.thousandSeparator[0];
    DecimalSeparator = platform::decimalSeparator();
}

QString TDclMaskFormat::SetDataType(TDclMaskDataType value, const QString& text)
{
    dataType_ = value;
    // Float through currency sit next to each other in the enum and are read in decimal only, so
    // the radix is forced to 10; the integer types keep whatever radix was set.
    if (value >= mdFloat && value <= mdCurrency)
        radix_ = 10;
    switch (value) {
    case mdSignedInteger:
    case mdUnsignedInteger:
    case mdFloat: return QStringLiteral("0") + suffix_;
    case mdFloatFixed: return FloatFixed(0, Digits) + suffix_;
    case mdFloatNumber: return FloatNumber(0, Digits) + suffix_;
    case mdCurrency: return CurrencySettings.FormatAmount(0);
    // An empty text takes the current date or time from the clock; a non-empty one is kept so a
    // value already typed survives the type change.
    case mdDate: return text.isEmpty() ? DateFormat.FormatDate(platform::clock().now().date()) : text;
    case mdTime: return text.isEmpty() ? platform::longTime(platform::clock().now().time()) : text;
    case mdMask: return parsedMask_.BlankText(BlankChar);
    case mdNone: return text;
    }
    return text;
}

void TDclMaskFormat::SetRadix(int value)
{
    // Out-of-range radixes are clamped, so 1 becomes 2 and 40 becomes 36, matching the 36
    // characters of kDigits.
    radix_ = std::clamp(value, 2, 36);
}

void TDclMaskFormat::SetMask(const QString& value)
{
    mask_ = value;
    // The parsed form is rebuilt at once; typing, filtering and focus loss all consult parsedMask_
    // rather than the string.
    parsedMask_ = TDclEditMask(value);
}

void TDclMaskFormat::SetMinValue(double value)
{
    if (value == minValue_)
        return;
    minValue_ = value;
    // Raising the minimum above the maximum drags the maximum up to it, so FocusLost's std::clamp
    // always gets an ordered pair.
    if (minValue_ > maxValue_)
        maxValue_ = value;
}

void TDclMaskFormat::SetMaxValue(double value)
{
    if (value == maxValue_)
        return;
    maxValue_ = value;
    if (maxValue_ < minValue_)
        minValue_ = value;
}

bool TDclMaskFormat::HasSuffix() const
{
    // Relies on enum order: signed, unsigned, float, fixed and number lie at or below
    // mdFloatNumber, and mdNone is added; currency, date, time and mask never carry a suffix.
    return dataType_ <= mdFloatNumber || dataType_ == mdNone;
}

QString TDclMaskFormat::ValueText(const QString& text) const
{
    // Strips the suffix only when the text really ends with it, so a text the user has damaged is
    // returned whole.
    if (HasSuffix() && !suffix_.isEmpty() && text.endsWith(suffix_))
        return text.left(text.size() - suffix_.size());
    return text;
}

int TDclMaskFormat::SuffixStart(const TDclEditText& edit) const
{
    // With text "12 kg" and suffix " kg" the value text is "12", so the suffix starts at position
    // 3; with no suffix this is one past the end of the text.
    return int(ValueText(edit.Text()).size()) + 1;
}

void TDclMaskFormat::SetSuffix(TDclEditText& edit, const QString& value)
{
    // The old suffix is removed before the new one is stored, so changing it replaces rather than
    // stacks suffixes.
    const QString stripped = ValueText(edit.Text());
    suffix_ = value;
    edit.SetText(stripped + (HasSuffix() ? value : QString()));
}

void TDclMaskFormat::ValidationError() const
{
    if (OnValidationError)
        OnValidationError();
}

std::int64_t TDclMaskFormat::TextToInt(const QString& text, int radix, bool* ok)
{
    if (ok)
        *ok = true;
    // Decimal is strict: leading spaces, one optional sign, then digits only; anything else,
    // including a trailing space or a bare sign, sets ok false and returns 0.
    if (radix == 10) {
        qsizetype i = 0;
        while (i < text.size() && text[i] == u' ')
            ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            negative = text[i++] == u'-';
        if (i >= text.size()) {
            if (ok)
                *ok = false;
            return 0;
        }
        std::uint64_t magnitude = 0;
        bool saturated = false;
        for (; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c < u'0' || c > u'9') {
                if (ok)
                    *ok = false;
                return 0;
            }
            // Once another digit could overflow, accumulation stops, but the loop still walks the
            // remaining characters so a later non-digit still fails. A saturated magnitude returns
            // the bound matching the sign.
            if (magnitude > (std::uint64_t(kMax64) - 9) / 10)
                saturated = true;
            else
                magnitude = magnitude * 10 + (c.unicode() - u'0');
        }
        if (saturated || magnitude > std::uint64_t(kMax64))
            return negative ? std::numeric_limits<std::int64_t>::min() : kMax64;
        return negative ? -std::int64_t(magnitude) : std::int64_t(magnitude);
    }
    // Any other radix: every character counts by its place, the digit 0 and unknown ones as 0.
    std::int64_t result = 0;
    // Other radixes read from the last character leftward, each place radix times the previous:
    // "1F" in radix 16 is 15 + 1x16 = 31. Digits are not checked against the radix, and a leading
    // '-' counts as 0 before the result is negated.
    std::int64_t place = 1;
    bool placeOverflow = false;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i].toUpper();
        int value = 0;
        if (c >= u'1' && c <= u'9')
            value = c.unicode() - u'0';
        else if (c >= u'A' && c <= u'Z')
            value = c.unicode() - u'A' + 10;
        if (value != 0) {
            // Any nonzero digit whose place value has overflowed, or whose product would pass the
            // limit, pins the result at int64 max.
            if (placeOverflow || place > (kMax64 - result) / value)
                result = kMax64;
            else
                result += value * place;
        }
        if (place > kMax64 / radix)
            placeOverflow = true;
        else
            place *= radix;
    }
    return text.startsWith(u'-') ? -result : result;
}

QString TDclMaskFormat::IntToText(std::int64_t value, int radix)
{
    // Zero is special-cased because the digit loop below produces nothing for a zero magnitude.
    if (value == 0)
        return QStringLiteral("0");
    radix = std::clamp(radix, 2, 36);
    // The magnitude is taken in unsigned arithmetic so int64 min, whose negation does not fit in
    // int64, still converts.
    std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    QString digits;
    while (magnitude > 0) {
        // Digits come out least significant first and are prepended: 255 in radix 16 gives F, then
        // F, so "FF".
        digits.prepend(kDigits[int(magnitude % std::uint64_t(radix))]);
        magnitude /= std::uint64_t(radix);
    }
    return value < 0 ? u'-' + digits : digits;
}

bool TDclMaskFormat::IsRadixDigit(QChar c) const
{
    return QStringView(kDigits).left(radix_).contains(c.toUpper());
}

std::int64_t TDclMaskFormat::ReadInteger64(const QString& text) const
{
    // Reading as the wrong kind raises at once; only the two integer types may be read as
    // integers.
    if (dataType_ != mdSignedInteger && dataType_ != mdUnsignedInteger)
        throw EDclWrongDataType(QStringLiteral("No integer entered"));
    const QString t = ValueText(text);
    // An empty value reads 0 without firing the validation event, so clearing a field is not an
    // error.
    if (t.isEmpty())
        return 0;
    bool ok = true;
    const std::int64_t value = TextToInt(t, radix_, &ok);
    if (!ok) {
        ValidationError();
        return 0;
    }
    return value;
}

int TDclMaskFormat::ReadInteger(const QString& text) const
{
    // Saturated, so that the range check turns a huge number into the nearest bound.
    return Clamp32(ReadInteger64(text));
}

// Group separators are removed and the decimal separator mapped to '.', so "1 234,5" with a space
// and a comma reads 1234.5 through the C locale.
double TDclMaskFormat::ReadFloat(const QString& text) const
{
    if (dataType_ != mdFloat && dataType_ != mdFloatFixed && dataType_ != mdFloatNumber)
        throw EDclWrongDataType(QStringLiteral("No float entered"));
    QString t = ValueText(text);
    if (t.isEmpty())
        return 0;
    t.remove(GroupSeparator);
    t.replace(DecimalSeparator, u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok) {
        ValidationError();
        return 0;
    }
    return value;
}

double TDclMaskFormat::ReadDate(const QString& text) const
{
    if (dataType_ != mdDate)
        throw EDclWrongDataType(QStringLiteral("No date entered"));
    // An empty text reads 0; anything else is handed to the date format's parser.
    if (text.isEmpty())
        return 0;
    return DclDateToDouble(DateFormat.ParseDate(text));
}

std::optional<QTime> TDclMaskFormat::ParseTime(const QString& text)
{
    const QString t = text.trimmed();
    // Seconds are optional: the long form is tried first, then hours and minutes alone, on the
    // trimmed text.
    for (const char* format : {"H:mm:ss", "H:mm"}) {
        const QTime time = QTime::fromString(t, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

double TDclMaskFormat::ReadTime(const QString& text) const
{
    if (dataType_ != mdTime)
        throw EDclWrongDataType(QStringLiteral("No time entered"));
    // Unlike the other readers there is no empty-text shortcut, so an empty time fails to parse
    // and fires the validation event.
    if (const auto time = ParseTime(text))
        return DayFraction(*time);
    ValidationError();
    return 0;
}

double TDclMaskFormat::ReadCurrency(const QString& text) const
{
    if (text.isEmpty())
        return 0;
    // The currency settings return the amount as an integer scaled by 10000, which is divided back
    // out here; TextOf multiplies by the same factor.
    return double(CurrencySettings.ParseAmount(text)) / 10000.0;
}

QString TDclMaskFormat::FloatGeneral(double value) const
{
    // Fifteen significant digits in general format; Qt writes exponents as "1e+20" or "1e-07".
    QString text = QString::number(value, 'g', 15);
    // The classic general format: "1E20", "1E-7".
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0) {
        // The exponent's sign is dropped and leading zeros stripped (keeping at least one digit),
        // then rejoined with a capital E, so "1e-07" becomes "1E-7".
        QString exponent = text.mid(e + 1);
        const bool negative = exponent.startsWith(u'-');
        exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith(u'0'))
            exponent.remove(0, 1);
        text = text.left(e) + u'E' + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    return text.replace(u'.', DecimalSeparator);
}

QString TDclMaskFormat::FloatFixed(double value, int digits) const
{
    // Digits are clamped to 0..18 before formatting; the '.' Qt writes is swapped for the field's
    // decimal separator.
    return QString::number(value, 'f', std::clamp(digits, 0, 18)).replace(u'.', DecimalSeparator);
}

QString TDclMaskFormat::FloatNumber(double value, int digits) const
{
    return Grouped(FloatFixed(value, digits), DecimalSeparator, GroupSeparator);
}

std::optional<QString> TDclMaskFormat::TextOf(double value) const
{
    switch (dataType_) {
    case mdSignedInteger: return IntToText(Saturated(value), radix_) + suffix_;
    // The unsigned type writes the absolute value, so -5 shows as "5".
    case mdUnsignedInteger: return IntToText(Saturated(std::fabs(value)), radix_) + suffix_;
    case mdFloat: return FloatGeneral(value) + suffix_;
    case mdFloatFixed: return FloatFixed(value, Digits) + suffix_;
    case mdFloatNumber: return FloatNumber(value, Digits) + suffix_;
    // Currency is scaled to the settings' integer amount and saturated so huge values cannot
    // overflow the conversion.
    case mdCurrency: return CurrencySettings.FormatAmount(Saturated(value * 10000));
    case mdDate: return DateFormat.EditingText(DclDoubleToDate(value));
    case mdTime: {
        // Only the fractional part is a time of day: 1.75 keeps 0.75, which is 64800000 ms, or
        // 18:00:00.
        const double fraction = value - std::floor(value);
        // The modulo wraps a fraction that rounds up to a whole day back to midnight, since QTime
        // cannot hold 24:00:00.
        return platform::longTime(QTime::fromMSecsSinceStartOfDay(int(std::lround(fraction * 86400000.0)) % 86400000));
    }
    case mdMask:
    case mdNone: return std::nullopt;
    }
    return std::nullopt;
}

void TDclMaskFormat::WriteValue(TDclEditText& edit, double value) const
{
    // The mask type and the type without rules have no value text, so their edit is left
    // untouched.
    if (const auto text = TextOf(value))
        edit.SetText(*text);
}

bool TDclMaskFormat::FloatTypeAccepts(const TDclEditText& edit, QChar ch) const
{
    const QString& text = edit.Text();
    const int s = edit.SelStart(), n = edit.SelLength();
    // The text as it would stand with the selection removed, so a minus or separator being typed
    // over does not count against the new one.
    const QString kept = text.left(s - 1) + text.mid(s - 1 + n);
    if (ch == u'-')
        return s == 1 && !kept.contains(u'-');
    if (ch == DecimalSeparator)
        return !kept.contains(DecimalSeparator);
    return IsRadixDigit(ch);
}

bool TDclMaskFormat::StepsOverSeparator(TDclEditText& edit, QChar ch) const
{
    // The fixed, number and currency formats always hold their decimal separator: typed where
    // the number has one already, in front of it, it steps the caret behind it, so that a number
    // typed as written reads as written.
    const bool formatted = dataType_ == mdFloatFixed || dataType_ == mdFloatNumber || dataType_ == mdCurrency;
    // Currency uses its own decimal character from the currency settings rather than the field's.
    const QChar separator = dataType_ == mdCurrency ? CurrencySettings.DecimalChar : DecimalSeparator;
    if (!formatted || ch != separator || edit.SelLength() > 0)
        return false;
    const qsizetype at = ValueText(edit.Text()).indexOf(separator);
    // The caret steps behind the separator only when it stands at or before it: with "12,50" and
    // the caret at 3, the separator at index 2 moves the caret to just after it.
    if (at >= 0 && edit.CaretPos() <= at + 1)
        edit.SetSel(int(at) + 1, int(at) + 1);
    // Whenever the text already holds a separator, the typed one is swallowed, even if the caret
    // was beyond it; only a text without one lets it through to the type's own test.
    return at >= 0;
}

bool TDclMaskFormat::AcceptsChar(TDclEditText& edit, QChar ch) const
{
    if (dataType_ == mdMask && edit.SelLength() > 1)
        edit.SetSelLength(1);
    if (HasSuffix() && !suffix_.isEmpty()) {
        // A character typed into the unit is dropped; one typed over a selection that reaches
        // into the unit replaces the part before it, as a deletion stops where the unit begins.
        const int unitAt = SuffixStart(edit);
        const int at = edit.SelLength() > 0 ? edit.SelStart() : edit.CaretPos();
        // With "12 kg" the suffix starts at 3: a caret at 3 still types into the number, while at
        // 4 or later the key is dropped.
        if (at > unitAt)
            return false;
        if (edit.SelStart() + edit.SelLength() > unitAt)
            edit.SetSel(at - 1, unitAt - 1);
    }
    if (StepsOverSeparator(edit, ch))
        return false;
    const QString& text = edit.Text();
    switch (dataType_) {
    case mdSignedInteger:
        if (ch == u'-')
            return (edit.CaretPos() == 1 && !text.contains(u'-')) || (edit.SelStart() == 1 && edit.SelLength() > 0);
    {
        // No digit in front of a minus that stays.
        const int after = edit.SelLength() > 0 ? edit.SelStart() + edit.SelLength() : edit.CaretPos();
        // after is the 1-based position just past the insertion; the character found there is the
        // one the new digit would stand in front of.
        return IsRadixDigit(ch) && !(after <= text.size() && text[after - 1] == u'-');
    }
    case mdUnsignedInteger:
        return IsRadixDigit(ch);
    case mdFloat:
    case mdFloatFixed:
    case mdFloatNumber:
        return FloatTypeAccepts(edit, ch);
    case mdMask: {
        const int pos = edit.SelLength() > 0 ? edit.SelStart() : edit.CaretPos();
        const bool fits = parsedMask_.Accepts(pos, ch, OnCustomCheck)
                          || (ch == BlankChar && pos <= parsedMask_.Count() && !parsedMask_.IsLiteral(pos));
        if (fits && edit.SelLength() == 0)
            edit.SetSel(pos - 1, pos);   // the character overwrites its position
        return fits;
    }
    default:
        return true;
    }
}

void TDclMaskFormat::KeyPress(TDclEditText& edit, QChar ch) const
{
    // Control characters such as Backspace and Enter bypass the filter and go straight to the
    // edit.
    if (ch.unicode() < 32 || AcceptsChar(edit, ch))
        edit.KeyPress(ch);
}

void TDclMaskFormat::FilterInsert(const TDclEditText& edit, int at, QString& S) const
{
    if (S.isEmpty())
        return;
    const QString& text = edit.Text();
    const int s = edit.SelStart(), n = edit.SelLength();
    const QString kept = text.left(s - 1) + text.mid(s - 1 + n);
    auto allDigits = [&](QStringView part) {
        return std::all_of(part.begin(), part.end(), [&](QChar c) { return IsRadixDigit(c); });
    };
    // An insertion whose replaced range reaches into the suffix is refused by routing it to the
    // default case with accept false, which clears S.
    bool accept = !(HasSuffix() && !suffix_.isEmpty() && s + n > SuffixStart(edit));
    switch (accept ? dataType_ : mdNone) {
    case mdSignedInteger: {
        const bool minus = S.startsWith(u'-');
        // A "-" goes only where a typed one would, and nothing goes in front of one.
        if (minus && (at != 1 || kept.startsWith(u'-')))
            accept = false;
        else if (at <= kept.size() && kept[at - 1] == u'-')
            accept = false;
        else
            accept = allDigits(QStringView(S).mid(minus ? 1 : 0));
        break;
    }
    case mdUnsignedInteger:
        accept = allDigits(S);
        break;
    case mdFloat: {
        // Each character must be a digit or the decimal separator; a minus is allowed only as the
        // first pasted character, at position 1, with none kept.
        for (qsizetype i = 0; i < S.size() && accept; ++i) {
            const QChar c = S[i];
            if (c == u'-')
                accept = i == 0 && at == 1 && !kept.contains(u'-');
            else if (c != DecimalSeparator && !IsRadixDigit(c))
                accept = false;
        }
        // The separator count is checked across the kept text and the insertion together, so
        // pasting "1,5" next to an existing separator is refused.
        accept = accept && (kept + S).count(DecimalSeparator) <= 1;
        break;
    }
    case mdMask: {
        QString result = kept;
        // The mask type tests the whole text the insertion would produce against the mask, rather
        // than character by character.
        result.insert(at - 1, S);
        accept = parsedMask_.Fits(result, BlankChar, OnCustomCheck);
        break;
    }
    default:
        break;
    }
    if (!accept)
        S.clear();
}

void TDclMaskFormat::LimitDeletion(const TDclEditText& edit, int& start, int& length) const
{
    if (HasSuffix() && !suffix_.isEmpty())
        length = std::clamp(SuffixStart(edit) - start, 0, length);
}

bool TDclMaskFormat::ClipboardEditAllowed(const TDclEditText& edit) const
{
    if (!HasSuffix() || suffix_.isEmpty())
        return true;
    // Both the selection's end and the caret must lie at or before the suffix start.
    return edit.SelStart() + edit.SelLength() <= SuffixStart(edit) && edit.CaretPos() <= SuffixStart(edit);
}

void TDclMaskFormat::CutToClipboard(TDclEditText& edit) const
{
    if (ClipboardEditAllowed(edit))
        edit.CutToClipboard();
}

void TDclMaskFormat::PasteFromClipboard(TDclEditText& edit) const
{
    if (ClipboardEditAllowed(edit))
        edit.PasteFromClipboard();
}

QString TDclMaskFormat::BlanksFor(const QString& text, int at, int length) const
{
    QString blanks;
    for (int pos = at; pos < at + length && pos <= text.size(); ++pos)
        blanks += parsedMask_.IsLiteral(pos) ? text[pos - 1] : BlankChar;
    return blanks;
}

void TDclMaskFormat::KeyDown(TDclEditText& edit, int& key, TShiftState shift) const
{
    // Shift+Delete is left out of the delete handling and reaches the edit unchanged.
    const bool back = key == VK_BACK, del = key == VK_DELETE && !(shift & ssShift);
    if ((back || del) && !edit.ReadOnly) {
        if (dataType_ == mdMask) {
            int start = edit.SelStart(), length = edit.SelLength();
            if (length == 0) {
                // With no selection, Backspace targets the character before the caret and Delete
                // the one at it.
                start = back ? edit.CaretPos() - 1 : edit.CaretPos();
                length = 1;
            }
            // A deletion outside the text is swallowed here rather than passed on, so the edit
            // never shortens a mask text.
            if (start < 1 || start > edit.Length())
                return;
            // Clamped to the text's end, then the range is replaced by blanks and literals and the
            // caret set at its start.
            length = std::min(length, edit.Length() + 1 - start);
            edit.SetSel(start - 1, start - 1 + length);
            edit.ReplaceSelection(BlanksFor(edit.Text(), start, length));
            edit.SetSel(start - 1, start - 1);
            return;
        }
    }
    if (dataType_ == mdDate) {
        switch (key) {
        case VK_HOME:
        case VK_END:
            // Home and End are swallowed for dates; Left and Right jump between date fields
            // instead of characters.
            return;
        case VK_LEFT:
            edit.SetCaretPos(DateFormat.PreviousFieldStart(edit.Text(), edit.CaretPos()));
            return;
        case VK_RIGHT:
            edit.SetCaretPos(DateFormat.NextFieldStart(edit.Text(), edit.CaretPos()));
            return;
        case VK_UP:
        case VK_DOWN:
            // A read-only date still swallows Up and Down, just without changing the text.
            if (!edit.ReadOnly)
                StepDateField(edit, key == VK_UP ? 1 : -1);
            return;
        default:
            break;
        }
    } else if (key == VK_UP || key == VK_DOWN) {
        // Other types swallow Up and Down so they never reach the edit.
        return;
    }
    edit.KeyDown(key, shift);
}

int TDclMaskFormat::FocusLost(TDclEditText& edit) const
{
    switch (dataType_) {
    case mdDate: {
        // A text that reads as no date stays as typed rather than being lost.
        const QDate date = DateFormat.ParseDate(edit.Text());
        // A date that parses is rewritten in its display form; one that does not is left as typed.
        if (date.isValid())
            edit.SetText(DateFormat.FormatDate(date));
        return 0;
    }
    case mdTime:
        if (const auto time = ParseTime(edit.Text()))
            edit.SetText(platform::longTime(*time));
        else
            ValidationError();
        return 0;
    case mdMask:
        // For masks, returns the first required position that does not fit, which the caller uses
        // to take the focus back.
        return parsedMask_.FirstUnfitRequired(edit.Text(), BlankChar, OnCustomCheck);
    default:
        break;
    }
    // A field left holding only a minus is cleared, keeping the suffix where the type has one.
    if (ValueText(edit.Text()) == u"-")
        edit.SetText(HasSuffix() ? suffix_ : QString());
    if (!RangeCheck || dataType_ == mdNone)
        return 0;
    double value = 0;
    // Relies on enum order: the integer types read through the 32-bit clamp, the float types as
    // floats, and what remains after the earlier returns and the mdNone check is currency.
    if (dataType_ <= mdUnsignedInteger)
        value = ReadInteger(edit.Text());
    else if (dataType_ <= mdFloatNumber)
        value = ReadFloat(edit.Text());
    else
        value = ReadCurrency(edit.Text());
    if (value > maxValue_ || value < minValue_) {
        if (OnRangeError)
            OnRangeError(value, minValue_, maxValue_);
        // OnRangeError receives the value by reference and may change it; whatever it leaves is
        // clamped and written, so with bounds 0 and 100 a typed 150 becomes 100.
        WriteValue(edit, std::clamp(value, minValue_, maxValue_));
    }
    return 0;
}

std::optional<QString> TDclMaskFormat::ChangedText(const QString& text) const
{
    QString formatted;
    switch (dataType_) {
    case mdFloatFixed:
    case mdFloatNumber:
    case mdCurrency: {
        // A number emptied, or only begun with its sign, waits for its digits: written as
        // zero at once, the digits typed next would stand in front of that zero.
        const QString number = ValueText(text);
        if (number.isEmpty() || number == u"-")
            return std::nullopt;
        // The text is read and rewritten in the type's format, so the fixed and number types
        // regain their digits and grouping after each edit.
        const double value = dataType_ == mdCurrency ? ReadCurrency(text) : ReadFloat(text);
        formatted = TextOf(value).value_or(text);
        // A minus typed in front of a number that reads as no amount yet stays; a negative
        // amount carries its sign as its pattern writes it.
        const bool keepMinus = text.startsWith(u'-') && !(value < 0) && !formatted.startsWith(u'-');
        if (keepMinus)
            formatted.prepend(u'-');
        break;
    }
    case mdDate: {
        const QDate date = DateFormat.ParseDate(text);
        if (!date.isValid())
            return std::nullopt;
        formatted = DateFormat.EditingText(date);
        break;
    }
    default:
        return std::nullopt;
    }
    // No rewrite when formatting changes nothing, so the caller leaves the edit and its caret
    // alone.
    if (formatted == text)
        return std::nullopt;
    return formatted;
}

int TDclMaskFormat::GroupSeparatorsBefore(const TDclEditText& edit) const
{
    if (dataType_ != mdFloatNumber && dataType_ != mdCurrency)
        return 0;
    const QChar group = dataType_ == mdCurrency ? CurrencySettings.ThousandsChar : GroupSeparator;
    // CaretPos is 1-based, so the text before the caret is its first CaretPos-1 characters.
    return int(edit.Text().left(edit.CaretPos() - 1).count(group));
}

double TDclMaskFormat::DateTimeValue(const QString& text) const
{
    // Integer, mask and rule-free types store 0.
    switch (dataType_) {
    case mdFloat:
    case mdFloatFixed:
    case mdFloatNumber: return ReadFloat(text);
    case mdCurrency: return ReadCurrency(text);
    case mdDate: return ReadDate(text);
    case mdTime: return ReadTime(text);
    default: return 0;
    }
}

void TDclMaskFormat::ApplyDateTimeValue(TDclEditText& edit, double value) const
{
    // Relies on enum order: float through time accept a written value; the integer, mask and
    // rule-free types ignore it.
    if (dataType_ >= mdFloat && dataType_ <= mdTime)
        WriteValue(edit, value);
}

QDate DclStepDate(const QDate& date, QChar field, int delta)
{
    if (!date.isValid())
        return date;
    if (field == u'D')
        return date.addDays(delta);
    int year = date.year(), month = date.month();
    if (field == u'M')
        month = (month - 1 + delta % 12 + 12) % 12 + 1;   // wraps without touching the year
    else
        year += delta;
    // The day is clamped to the target month's length, so the 31st stepped one month into a 30-day
    // month becomes the 30th.
    const int day = std::min(date.day(), QDate(year, month, 1).daysInMonth());
    return QDate(year, month, day);
}

void TDclMaskFormat::StepDateField(TDclEditText& edit, int delta) const
{
    // The field index is 1-based; a caret outside every field leaves the text unchanged.
    const int field = DateFormat.FieldAt(edit.Text(), edit.CaretPos());
    const auto fields = DateFormat.Fields(edit.Text());
    if (field < 1 || field > int(fields.size()))
        return;
    const QDate date = DateFormat.ParseDate(edit.Text());
    if (!date.isValid())
        return;
    const int caret = edit.CaretPos(), selStart = edit.SelStart(), selLength = edit.SelLength();
    edit.SetText(DateFormat.EditingText(DclStepDate(date, fields[field - 1].Letter, delta)));
    // The text is replaced whole, so the selection, or the caret when nothing was selected, is
    // restored afterwards to keep the user on the same field.
    edit.SetSel(selStart - 1, selStart - 1 + selLength);
    if (selLength == 0)
        edit.SetSel(caret - 1, caret - 1);
}

bool TDclMaskFormat::SelectDateField(TDclEditText& edit) const
{
    if (dataType_ != mdDate)
        return false;
    const int field = DateFormat.FieldAt(edit.Text(), edit.CaretPos());
    const auto fields = DateFormat.Fields(edit.Text());
    if (field < 1 || field > int(fields.size()))
        return false;
    const TDclDateFormat::Field& f = fields[std::size_t(field - 1)];
    // Returns false when the field is already selected, so the caller can tell whether anything
    // changed.
    if (edit.SelStart() == f.Start && edit.SelLength() == f.Length)
        return false;
    edit.SetSel(f.Start - 1, f.Start - 1 + f.Length);
    return true;
}

void TDclMaskFormat::FocusGained(TDclEditText& edit) const
{
    if (dataType_ != mdDate)
        return;
    // A text that reads as no date stays as typed.
    const QDate date = DateFormat.ParseDate(edit.Text());
    // Only a text that parses is rewritten, so an unfinished date survives gaining the focus.
    if (date.isValid())
        edit.SetText(DateFormat.EditingText(date));
}

void TDclMaskFormat::Loaded(TDclEditText& edit)
{
    if (dataType_ == mdMask) {
        edit.SetText(parsedMask_.BlankText(BlankChar));
    } else if (dataType_ == mdCurrency) {
        // The amount is read with the settings as they stand before any regional formats are
        // loaded, so the old text parses with its own separators and is rewritten in the new ones.
        const double amount = ReadCurrency(edit.Text());
        if (CurrencySettings.SystemDefaults() == cmSystem)
            CurrencySettings.LoadSystemFormats();
        WriteValue(edit, amount);
    }
}
