/*
 * Formats and parses currency amounts held as signed 64-bit counts of 1/10000 of a unit. A pattern
 * marks the number with "1,1" and the symbol with "¤". Expand fills both in, and FormatAmount and
 * AmountPosition choose the positive or negative pattern by the sign of the amount. NumberText
 * supplies the digits, with grouping and a fixed count of decimals. LoadSystemFormats fills the
 * three strings and the separators from the regional formats, SetSystemDefaults reloads them in
 * system mode, and ParseAmount reads back the text that any of the patterns writes.
 */
#include "dcl/currencysettings.h"

#include "platform/locale.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

const QString kNumber = QStringLiteral("1,1");
constexpr QChar kSymbol = u'\u00A4';

// Copies the pattern, putting number in place of each "1,1" and symbol in place of each ¤.
// numberAt receives the 1-based place in the output where the number starts: "¤ 1,1" with the
// symbol "€" gives 3, because "€ " is 2 characters.
QString Expand(const QString& pattern, const QString& number, const QString& symbol, int* numberAt)
{
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        if (QStringView(pattern).mid(i).startsWith(kNumber)) {
            if (numberAt)
                *numberAt = int(out.size()) + 1;
            out += number;
            i += kNumber.size();
        } else if (pattern[i] == kSymbol) {
            out += symbol;
            ++i;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

} // namespace

QString TDclCurrencySettings::PositivePattern(int number)
{
    static const std::array<const char16_t*, 4> patterns = {u"¤1,1", u"1,1¤", u"¤ 1,1", u"1,1 ¤"};
    // A regional number outside 0 to 3 gives an empty pattern, and Expand turns an empty pattern
    // into an empty text.
    return number >= 0 && number < 4 ? QString::fromUtf16(patterns[number]) : QString();
}

QString TDclCurrencySettings::NegativePattern(int number)
{
    static const std::array<const char16_t*, 16> patterns = {
        u"(¤1,1)", u"-¤1,1", u"¤-1,1", u"¤1,1-", u"(1,1¤)", u"-1,1¤", u"1,1-¤", u"1,1¤-",
        u"-1,1 ¤", u"-¤ 1,1", u"1,1 ¤-", u"¤ 1,1-", u"¤ -1,1", u"1,1- ¤", u"(¤ 1,1)", u"(1,1 ¤)",
    };
    return number >= 0 && number < 16 ? QString::fromUtf16(patterns[number]) : QString();
}

void TDclCurrencySettings::SetSystemDefaults(TDclCurrencyMode Value)
{
    // Setting the same user mode again does nothing, but cmSystem always reloads, so setting it
    // again picks up changed regional formats.
    if (Value == mode_ && Value != cmSystem)
        return;
    mode_ = Value;
    if (Value == cmSystem)
        LoadSystemFormats();
    Change();
}

void TDclCurrencySettings::LoadSystemFormats()
{
    const auto& r = platform::regionalFormats();
    strings_[2] = r.currencySymbol;
    strings_[1] = NegativePattern(r.negativeCurrencyPattern);
    strings_[0] = PositivePattern(r.positiveCurrencyPattern);
    // Only the first group of the regional grouping counts: "3;2;0" gives 3. A text that does not
    // convert gives 0, and NumberText then writes no separators.
    GroupSize = std::uint8_t(r.monetaryGrouping.section(u';', 0, 0).toInt());
    Decimals = std::uint8_t(r.currencyDigits);
    // An empty regional separator keeps the character already set.
    if (!r.decimalSeparatorText.isEmpty())
        DecimalChar = r.decimalSeparatorText[0];
    if (!r.monetaryThousandSeparator.isEmpty())
        ThousandsChar = r.monetaryThousandSeparator[0];
}

void TDclCurrencySettings::Assign(const TDclObject* Source)
{
    const auto* from = dynamic_cast<const TDclCurrencySettings*>(Source);
    if (!from) {
        AssignError(Source);
        return;
    }
    // The mode is set first because cmSystem reloads the regional formats. Only a user-mode source
    // then has its strings and characters copied over them.
    SetSystemDefaults(from->mode_);
    if (mode_ == cmUser) {
        for (int i = 0; i < 3; ++i)
            strings_[i] = from->strings_[i];
        Decimals = from->Decimals;
        DecimalChar = from->DecimalChar;
        ThousandsChar = from->ThousandsChar;
    }
    Change();
}

// Written from the whole amount, never through a float that could print an exponent.
QString TDclCurrencySettings::NumberText(std::int64_t amount) const
{
    // Negating in unsigned arithmetic keeps the int64 minimum from overflowing.
    const std::uint64_t magnitude = amount < 0 ? 0 - std::uint64_t(amount) : std::uint64_t(amount);
    const QString whole = QString::number(magnitude / 10000);
    // For 12345600, whole is "1234" and the fraction "5600" trims to "56". With 2 decimals it
    // stays "56", with 3 it pads to "560", and with 1 it is cut, not rounded, to "5".
    QString fraction = QString::number(magnitude % 10000).rightJustified(4, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    fraction = fraction.left(Decimals).leftJustified(Decimals, u'0');

    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        const qsizetype fromEnd = whole.size() - i;
        // A separator goes before each digit whose count from the end, itself included, is a
        // multiple of GroupSize: "1234567" with 3 gives "1 234 567".
        if (i > 0 && GroupSize > 0 && fromEnd % GroupSize == 0)
            grouped += ThousandsChar;
        grouped += whole[i];
    }
    return Decimals > 0 ? grouped + DecimalChar + fraction : grouped;
}

QString TDclCurrencySettings::FormatAmount(std::int64_t amount) const
{
    return Expand(amount >= 0 ? PositiveFormatStr() : NegativeFormatStr(), NumberText(amount),
                  Symbol(), nullptr);
}

int TDclCurrencySettings::AmountPosition(std::int64_t amount) const
{
    int at = 0;
    Expand(amount >= 0 ? PositiveFormatStr() : NegativeFormatStr(), NumberText(amount), Symbol(), &at);
    return at;
}

std::int64_t TDclCurrencySettings::ParseAmount(const QString& text) const
{
    QString rest = text;
    if (!Symbol().isEmpty()) {
        const qsizetype at = rest.indexOf(Symbol());
        if (at >= 0)
            rest.remove(at, Symbol().size());
    }
    // The sign as any of the regional patterns writes it: a "-" before or after the number or
    // the symbol, or the amount in parentheses.
    const qsizetype open = rest.indexOf(u'(');
    // Any "-", or a "(" with a ")" after it, makes the amount negative.
    const bool negative = rest.contains(u'-') || (open >= 0 && rest.indexOf(u')', open) > open);
    // Read exactly, digit by digit: whole units, then at most four decimals (the fifth rounds).
    // An amount beyond the 64-bit range does not convert.
    constexpr std::uint64_t kMaxWhole = std::numeric_limits<std::int64_t>::max() / 10000;
    // A negative amount may reach one more than the int64 maximum, so the int64 minimum parses.
    // kMaxWhole stops the whole part before whole * 10000 could overflow.
    const std::uint64_t limit = std::uint64_t(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    std::uint64_t whole = 0;
    std::uint64_t fraction = 0;
    int decimals = 0;
    bool inFraction = false, any = false, roundUp = false;
    // Characters other than digits and DecimalChar, such as spaces and thousands separators, are
    // skipped.
    for (const QChar c : rest) {
        if (c == DecimalChar && !inFraction) {
            inFraction = true;
        } else if (c == DecimalChar) {
            return 0;   // two decimal characters: not a number
        } else if (c >= u'0' && c <= u'9') {
            const int digit = c.unicode() - u'0';
            any = true;
            if (!inFraction) {
                whole = whole * 10 + unsigned(digit);
                if (whole > kMaxWhole)
                    return 0;
            } else if (decimals < 4) {
                fraction = fraction * 10 + unsigned(digit);
                ++decimals;
            } else if (decimals == 4) {
                // Only the fifth decimal decides rounding, and any later digits are ignored.
                roundUp = digit >= 5;
                ++decimals;
            }
        }
    }
    if (!any)
        return 0;
    // The fraction is scaled to four places: "1,5" reads fraction 5 with one decimal, which
    // becomes 5000.
    for (int d = std::min(decimals, 4); d < 4; ++d)
        fraction *= 10;
    const std::uint64_t magnitude = whole * 10000 + fraction + (roundUp ? 1 : 0);
    if (magnitude > limit)
        return 0;
    // The unsigned 0 - magnitude wraps around, so the cast gives the negative value, the int64
    // minimum included.
    return negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
}
