/*
 * Keeps a number shown in an edit: the value is held as a double, clamped to the format's range
 * and written back as text in one of five kinds (0 integer, 1 general, 2 fixed, 3 number, 4
 * currency). Keys and the wheel step the text itself through the format, and focus loss reads the
 * text back into the value. The format's data type follows ValueKind only once Loaded runs.
 */
#include "dcl/spinvalue.h"

#include "dcl/bevel.h"

#include <cmath>
#include <limits>

namespace {

std::int64_t Round64(double value)
{
    // Saturates rather than converting out of range; a NaN fails both tests and comes out as the
    // maximum.
    if (!(value < 9.2233720368547758e18))
        return std::numeric_limits<std::int64_t>::max();
    if (!(value > -9.2233720368547758e18))
        return std::numeric_limits<std::int64_t>::min();
    return Round(value);
}

} // namespace

TDclSpinValue::TDclSpinValue(TDclEditText& edit, TDclMaskFormat& format)
    : edit_(edit), format_(format)
{
    format_.SetDataType(mdSignedInteger, edit_.Text());
    format_.SetMinValue(0);
    format_.SetMaxValue(100);
    edit_.SetText(FormatValue(0));
}

void TDclSpinValue::Loaded()
{
    static constexpr TDclMaskDataType types[] = {mdSignedInteger, mdFloat, mdFloatFixed, mdFloatNumber, mdCurrency};
    // ValueKind outside 0 to 4 is clamped, so 7 picks currency, as FormatValue's default case
    // does.
    format_.SetDataType(types[std::clamp(ValueKind, 0, 4)], edit_.Text());
    if (ValueKind == 0)
        format_.SetMinValue(double(Round64(format_.MinValue())));
}

QString TDclSpinValue::FormatValue(double v) const
{
    QString text;
    switch (ValueKind) {
    case 0: text = QString::number(Round64(v)); break;
    case 1: text = format_.FloatGeneral(v); break;
    case 2: text = format_.FloatFixed(v, format_.Digits); break;
    case 3: text = format_.FloatNumber(v, format_.Digits); break;
    // Currency is formatted from a whole count of ten-thousandths: 12.5 becomes 125000.
    default: text = format_.CurrencySettings.FormatAmount(Round64(v * 10000)); break;
    }
    return text + format_.Suffix();
}

void TDclSpinValue::SetValue(double v)
{
    // Compared before clamping, so setting the same value again leaves the text untouched; max is
    // applied first, so min wins when min exceeds max.
    if (v == value_)
        return;
    value_ = v;
    if (value_ > format_.MaxValue())
        value_ = format_.MaxValue();
    if (value_ < format_.MinValue())
        value_ = format_.MinValue();
    edit_.SetText(FormatValue(value_));
}

int TDclSpinValue::GetIntProp(int index) const
{
    switch (index) {
    case 0: return int(Round64(Step));
    case 1: return int(Round64(PageSize));
    case 2: return int(Round64(format_.MinValue()));
    case 3: return int(Round64(format_.MaxValue()));
    default: return format_.ReadInteger(edit_.Text());
    }
}

void TDclSpinValue::SetIntProp(int index, int value)
{
    switch (index) {
    case 0: Step = value; break;
    case 1: PageSize = value; break;
    case 2: format_.SetMinValue(value); break;
    case 3: format_.SetMaxValue(value); break;
    default: SetValue(value); break;
    }
}

double TDclSpinValue::DecimalAwareStep(double step) const
{
    const qsizetype at = edit_.Text().indexOf(format_.DecimalSeparator);
    // DecimalStep applies once the caret position passes the separator's index plus one: in 12.34
    // the separator is at 2, so caret positions 4 and up use it.
    return at >= 0 && at + 1 < edit_.CaretPos() ? DecimalStep : step;
}

void TDclSpinValue::PutCaretBack(int selStart)
{
    // Puts the caret one before the recorded SelStart, and only when that still fits the new text.
    if (selStart <= edit_.Length() + 1)
        edit_.SetSel(selStart - 1, selStart - 1);
}

void TDclSpinValue::StepUp(double step)
{
    if (edit_.ReadOnly)
        return;
    const int selStart = edit_.SelStart();
    if (ValueKind == 0) {
        // No lower clamp when stepping an integer up.
        const std::int64_t n = Round64(step) + format_.ReadInteger(edit_.Text());
        const std::int64_t max = Round64(format_.MaxValue());
        format_.WriteValue(edit_, double(max <= n ? max : n));
    } else {
        auto read = [&] { return ValueKind == 4 ? format_.ReadCurrency(edit_.Text()) : format_.ReadFloat(edit_.Text()); };
        // Float kinds below the minimum are first raised to it, so with min 5, text 2 and step 1
        // the result is 6; currency skips this.
        if (ValueKind != 4 && read() < format_.MinValue())
            format_.WriteValue(edit_, format_.MinValue());
        const double next = read() + DecimalAwareStep(step);
        format_.WriteValue(edit_, next >= format_.MaxValue() ? format_.MaxValue() : next);
    }
    PutCaretBack(selStart);
}

void TDclSpinValue::StepDown(double step)
{
    if (edit_.ReadOnly)
        return;
    const int selStart = edit_.SelStart();
    if (ValueKind == 0) {
        // The step is not rounded before subtracting; anything at or below the minimum becomes the
        // rounded minimum, so text 3 with step 5 and min 0 gives 0.
        const double n = double(format_.ReadInteger(edit_.Text())) - step;
        format_.WriteValue(edit_, n <= format_.MinValue() ? double(Round64(format_.MinValue())) : double(Round64(n)));
    } else {
        auto read = [&] { return ValueKind == 4 ? format_.ReadCurrency(edit_.Text()) : format_.ReadFloat(edit_.Text()); };
        if (ValueKind != 4 && read() > format_.MaxValue())
            format_.WriteValue(edit_, format_.MaxValue());
        const double next = read() - DecimalAwareStep(step);
        format_.WriteValue(edit_, next <= format_.MinValue() ? format_.MinValue() : next);
    }
    PutCaretBack(selStart);
}

void TDclSpinValue::KeyDown(int& key, TShiftState shift)
{
    switch (key) {
    // Page and arrow keys are handled here and never reach the format's key handling.
    case VK_PRIOR: StepUp(PageSize); return;
    case VK_NEXT: StepDown(PageSize); return;
    case VK_UP: StepUp(Step); return;
    case VK_DOWN: StepDown(Step); return;
    default: format_.KeyDown(edit_, key, shift); return;
    }
}

void TDclSpinValue::KeyPress(QChar ch)
{
    if (CanModify())
        format_.KeyPress(edit_, ch);
}

void TDclSpinValue::Wheel(int delta)
{
    // Only the sign counts: each call moves one Step whatever the magnitude, and zero does
    // nothing.
    if (delta > 0)
        StepUp(Step);
    else if (delta < 0)
        StepDown(Step);
}

void TDclSpinValue::FocusLost()
{
    format_.FocusLost(edit_);
    switch (ValueKind) {
    case 0:
        SetValue(format_.ReadInteger(edit_.Text()));
        break;
    case 4: {
        SetValue(format_.ReadCurrency(edit_.Text()));
        // SetValue rewrites the text only when the value changes, so currency text is re-formatted
        // here in case it was typed differently for the same amount.
        const QString text = FormatValue(value_);
        if (text != edit_.Text())
            edit_.SetText(text);
        break;
    }
    default:
        SetValue(format_.ReadFloat(edit_.Text()));
        break;
    }
}

void DclReadLegacyBorderStyle(TDclBevel& bevel, const QString& identifier)
{
    bevel.BeginObjectUpdate();
    if (identifier.compare(QLatin1String("bsSingle"), Qt::CaseInsensitive) == 0) {
        bevel.SetMode(bmWindows);
    } else {
        bevel.SetStandardStyle(lsNone);
        bevel.SetMode(bmStandard);
    }
    bevel.EndObjectUpdate(true);
}
