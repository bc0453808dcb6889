/*
 * Tests for TDclMaskFormat that go through a Field, which couples a TDclEditText to the format so
 * typed keys, pastes and deletions pass through the format's filters. Each test builds a fresh
 * field or format for one data type, sets text and selection, acts on it, then checks the
 * resulting text, caret, value read or rewritten text. They also cover TDclEditMask character
 * classes and required places, DclStepDate, min/max bounds and the range handler. The date test
 * installs a fixed clock and removes it afterwards, so the default date text is predictable.
 */
#include "doubles/fixedclock.h"

#include "dcl/maskformat.h"
#include "platform/clipboard.h"
#include "platform/clock.h"

#include "editfixture.h"

#include <gtest/gtest.h>
#include <limits>

// Lets gtest show QString values in failure messages as quoted text.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// A typed field as the masked edit wires it: the edit's insertions pass the field's filter.
struct Field : TDclEditHooks {
    // Declared before edit, so the format exists when the edit is built with this object as its
    // hooks.
    TDclMaskFormat format;
    TDclEditText edit{this};
    // S is passed by reference, so the format may drop or rewrite the inserted characters before
    // the edit applies them.
    void FilterInsert(int At, QString& S) override { format.FilterInsert(edit, At, S); }
    // Start and Length are adjusted in place; the suffix test relies on this to stop a deletion
    // where the suffix begins.
    void LimitDeletion(int& Start, int& Length) override { format.LimitDeletion(edit, Start, Length); }

    explicit Field(TDclMaskDataType type, const QString& text = {})
    {
        // SetDataType returns the text the edit should start with, but the caller's text then
        // replaces it, even when that text is empty.
        edit.SetText(format.SetDataType(type, {}));
        edit.SetText(text);
    }
    void Type(const QString& chars)
    {
        // One KeyPress per character, as a user types, so each refused character is dropped alone:
        // "fF9g" keeps "fF9".
        for (const QChar c : chars)
            format.KeyPress(edit, c);
    }
    // KeyDown handles navigation and deletion keys; shift defaults to no modifiers.
    void Key(int key, TShiftState shift = 0) { format.KeyDown(edit, key, shift); }
};

using MaskFormat = EditFixture;

// Used as the group separator in mdFloatNumber and in the formatted values below.
const QString nbsp = QString(QChar(0x00A0));

} // namespace

TEST_F(MaskFormat, SignedIntegerTypingAndPaste)
{
    struct Row {
        const char* text;
        int from, to;        // selection, 0-based
        const char* typed;   // typed characters, or nullptr
        const char* pasted;  // pasted text, or nullptr
        const char* result;
    };
    // Traces: "-12" fully selected and typed "-" leaves "-"; "5" with "-5" typed after it refuses
    // the minus and keeps the digit, giving "55"; pasting "12a" into an empty field inserts
    // nothing, so one bad character rejects the whole paste; "-5" pasted over the selected minus
    // of "-12" gives "-512".
    const Row rows[] = {
        {"12", 0, 0, "-", nullptr, "-12"},
        {"12", 1, 1, "-", nullptr, "12"},      // a minus mid-text is refused
        {"-12", 0, 0, "-", nullptr, "-12"},    // and a second one
        {"-12", 0, 0, "5", nullptr, "-12"},    // no digit in front of the minus
        {"-12", 0, 3, "-", nullptr, "-"},      // over a selection from the first position
        {"-12", 0, 3, "5", nullptr, "5"},
        {"5", 1, 1, "-5", nullptr, "55"},
        {"12", 2, 2, "a+", nullptr, "12"},
        {"", 0, 0, nullptr, "12a", ""},
        {"", 0, 0, nullptr, "123", "123"},
        {"12", 1, 1, nullptr, "-5", "12"},     // a pasted minus only where a typed one would go
        {"12", 0, 0, nullptr, "-5", "-512"},
        {"-12", 0, 0, nullptr, "-5", "-12"},
        {"-12", 0, 1, nullptr, "-5", "-512"},
        {"-12", 0, 0, nullptr, "3", "-12"},
        {"-12", 1, 1, nullptr, "34", "-3412"},
    };
    for (const Row& row : rows) {
        Field field(mdSignedInteger, QString::fromUtf8(row.text));
        field.edit.SetSel(row.from, row.to);
        if (row.typed)
            field.Type(QString::fromUtf8(row.typed));
        if (row.pasted) {
            // The paste goes through the clipboard and PasteFromClipboard, not through KeyPress.
            clipboard->setText(QString::fromUtf8(row.pasted));
            field.format.PasteFromClipboard(field.edit);
        }
        EXPECT_EQ(field.edit.Text(), QString::fromUtf8(row.result))
            << row.text << " " << (row.typed ? row.typed : row.pasted);
    }

    // With radix 16, hex letters in either case are accepted and "g" is refused.
    Field hex(mdSignedInteger);
    hex.format.SetRadix(16);
    hex.edit.SetText({});
    hex.Type(QStringLiteral("fF9g"));
    EXPECT_EQ(hex.edit.Text(), "fF9");
    // An unsigned field drops the minus and keeps the digit.
    Field unsignedField(mdUnsignedInteger, {});
    unsignedField.Type(QStringLiteral("-7"));
    EXPECT_EQ(unsignedField.edit.Text(), "7");
}

TEST_F(MaskFormat, ReadOutsAndValueWriter)
{
    Field field(mdSignedInteger);
    int errors = 0;
    // Counts validation errors, so each row can check how many a read reports.
    field.format.OnValidationError = [&] { ++errors; };
    const TDclMaskFormat& f = field.format;
    // Empty text reads as 0 silently; unparsable text or a lone minus gives 0 and one error;
    // out-of-range numbers saturate at the int limits without an error, so 4294967297, which is
    // 2^32 + 1, reads as INT_MAX, not 1. In radix 16, "-10" is -16.
    const struct { const char* text; int radix; int value; int errors; } reads[] = {
        {"", 10, 0, 0},
        {"abc", 10, 0, 1},
        {"-", 10, 0, 1},
        {"4294967297", 10, std::numeric_limits<int>::max(), 0},   // saturates, no low 32 bits
        {"-99999999999999999999", 10, std::numeric_limits<int>::min(), 0},
        {"ff", 16, 255, 0},
        {"FF", 16, 255, 0},
        {"-10", 16, -16, 0},
        {"zzzzzzzzzzzzzzzzzz", 36, std::numeric_limits<int>::max(), 0},
    };
    for (const auto& row : reads) {
        errors = 0;
        field.format.SetRadix(row.radix);
        EXPECT_EQ(f.ReadInteger(QString::fromUtf8(row.text)), row.value) << row.text;
        EXPECT_EQ(errors, row.errors) << row.text;
    }
    // Reading the wrong kind of value from an integer field throws EDclWrongDataType carrying this
    // message.
    try {
        f.ReadFloat(QStringLiteral("1"));
        ADD_FAILURE() << "an integer field read as a float";
    } catch (const EDclWrongDataType& e) {
        EXPECT_EQ(e.Message(), "No float entered");
    }
    EXPECT_THROW(f.ReadDate(QStringLiteral("1")), EDclWrongDataType);
    EXPECT_THROW(f.ReadTime(QStringLiteral("1")), EDclWrongDataType);

    struct Write { TDclMaskDataType type; int radix; int digits; double value; QString text; };
    // TextOf formats a value for each type: -5.5 gives "-6", an unsigned -3 gives "3", floats use
    // a comma, 3.14159 with two digits gives "3,14", and currency cuts 5.6789 to "5,67" rather
    // than rounding it to 5,68.
    const Write writes[] = {
        {mdSignedInteger, 16, 1, 255, "FF"},
        {mdSignedInteger, 10, 1, -5.5, "-6"},
        {mdSignedInteger, 2, 1, 5, "101"},
        {mdUnsignedInteger, 10, 1, -3, "3"},
        {mdFloat, 10, 1, 1.5, "1,5"},
        {mdFloat, 10, 1, 1e20, "1E20"},
        {mdFloatFixed, 10, 2, 3.14159, "3,14"},
        {mdFloatNumber, 10, 1, -1234567.5, "-1" + nbsp + "234" + nbsp + "567,5"},
        {mdCurrency, 10, 1, 5.6789, "5,67р."},
        {mdDate, 10, 1, DclDateToDouble(QDate(2004, 3, 5)), "05.03.2004"},
        {mdTime, 10, 1, 0.5 + 1.0 / 86400, "12:00:01"},
    };
    for (const Write& row : writes) {
        // A fresh format for each row; Digits is set directly, after the type and radix.
        TDclMaskFormat w;
        w.SetDataType(row.type, {});
        w.SetRadix(row.radix);
        w.Digits = row.digits;
        EXPECT_EQ(w.TextOf(row.value).value_or(QStringLiteral("(none)")), row.text) << int(row.type);
    }
    // mdNone has no text form, so TextOf returns an empty optional.
    TDclMaskFormat none;
    none.SetDataType(mdNone, {});
    EXPECT_FALSE(none.TextOf(1).has_value());

    TDclMaskFormat floats;
    floats.SetDataType(mdFloatNumber, {});
    // Group separators are skipped and the comma is read as the decimal point.
    EXPECT_DOUBLE_EQ(floats.ReadFloat("-1" + nbsp + "234,5"), -1234.5);
    TDclMaskFormat times;
    times.SetDataType(mdTime, {});
    // Six hours is a quarter of a day, so time values are fractions of a day.
    EXPECT_DOUBLE_EQ(times.ReadTime(QStringLiteral("6:00")), 0.25);
}

TEST_F(MaskFormat, SuffixIsNeverTouched)
{
    Field field(mdSignedInteger, {});
    // SetSuffix adds the suffix to the edit's text; the text is then set again with digits in
    // front of it.
    field.format.SetSuffix(field.edit, QStringLiteral(" шт"));
    field.edit.SetText(QStringLiteral("12 шт"));
    // The caret is after the suffix, so neither Backspace nor typing changes anything.
    field.edit.SetSel(5, 5);
    field.Key(VK_BACK);
    field.Type(QStringLiteral("3"));
    EXPECT_EQ(field.edit.Text(), "12 шт");
    // Delete at the suffix's start is refused, but typing there inserts in front of it.
    field.edit.SetSel(2, 2);
    field.Key(VK_DELETE);
    EXPECT_EQ(field.edit.Text(), "12 шт");
    field.Type(QStringLiteral("3"));
    EXPECT_EQ(field.edit.Text(), "123 шт");
    // ReadInteger ignores the suffix.
    EXPECT_EQ(field.format.ReadInteger(field.edit.Text()), 123);
    // A paste over a selection that reaches into the suffix is refused entirely.
    field.edit.SetSel(1, 5);
    clipboard->setText(QStringLiteral("9"));
    field.format.PasteFromClipboard(field.edit);   // the selection reaches into the suffix
    EXPECT_EQ(field.edit.Text(), "123 шт");
    field.Key(VK_BACK);   // shortened to end where the suffix begins
    EXPECT_EQ(field.edit.Text(), "1 шт");
    SetDclEditKeyState(0);   // overwrite mode: typing in front of the suffix does not eat it
    field.edit.SetSel(1, 1);
    field.Type(QStringLiteral("7"));
    EXPECT_EQ(field.edit.Text(), "1 шт");
    // A new suffix replaces the old one in the edit's text.
    field.format.SetSuffix(field.edit, QStringLiteral("%"));
    EXPECT_EQ(field.edit.Text(), "1%");
}

TEST_F(MaskFormat, BoundsAndFocusLoss)
{
    TDclMaskFormat f;
    // A max below the min pulls the min down to 5; a min above the max then pushes the max up to
    // 8, so the later setter wins.
    f.SetMinValue(10);
    f.SetMaxValue(5);
    EXPECT_EQ(std::make_pair(f.MinValue(), f.MaxValue()), std::make_pair(5.0, 5.0));
    f.SetMinValue(8);
    EXPECT_EQ(std::make_pair(f.MinValue(), f.MaxValue()), std::make_pair(8.0, 8.0));

    // A lone minus is cleared when focus is lost.
    Field field(mdSignedInteger, QStringLiteral("-"));
    field.format.FocusLost(field.edit);
    EXPECT_EQ(field.edit.Text(), "");

    // With range checking on, focus loss clamps 500 to 100, -3 to 1 and 99999999999 to 100, and
    // the handler turns 0 into 50. Only 42 is in range and goes unreported, so there are four
    // reports.
    field.format.RangeCheck = true;
    field.format.SetMaxValue(100);
    field.format.SetMinValue(1);
    std::vector<double> reported;
    field.format.OnRangeError = [&](double& value, double, double) {
        reported.push_back(value);
        if (value == 0)
            value = 50;   // the handler may change the value
    };
    const struct { const char* text; const char* after; } rows[] = {
        {"500", "100"}, {"0", "50"}, {"-3", "1"}, {"99999999999", "100"}, {"42", "42"},
    };
    for (const auto& row : rows) {
        field.edit.SetText(QString::fromUtf8(row.text));
        // FocusLost returns 0 for each of these rows, including the ones the handler saw.
        EXPECT_EQ(field.format.FocusLost(field.edit), 0);
        EXPECT_EQ(field.edit.Text(), QString::fromUtf8(row.after)) << row.text;
    }
    EXPECT_EQ(reported.size(), 4u);
}

TEST_F(MaskFormat, Masks)
{
    const TDclEditMask mask(QStringLiteral("!00\\-00"));
    // Blank text puts the blank character in each editable place and keeps the escaped "-" as a
    // literal.
    EXPECT_EQ(mask.BlankText(u'_'), "__-__");
    // The result is 1 when the first place is blank or a letter, and 0 once it holds a digit,
    // whatever follows.
    const struct { const char* text; int unfit; } required[] = {
        {"__-__", 1}, {"12-__", 0}, {"1_-__", 0}, {"a2-__", 1},
    };
    for (const auto& row : required)
        EXPECT_EQ(mask.FirstUnfitRequired(QString::fromUtf8(row.text), u'_'), row.unfit) << row.text;

    // Each mask character is checked against characters it must accept and refuse; for example "9"
    // takes 1 and 9 but not 0, and "\\x" accepts only x itself.
    const struct { const char* mask; const char* good; const char* bad; } kinds[] = {
        {"a", "ж", "Ж1"}, {"A", "Ж", "ж1"}, {"b", "жZ", "1_"}, {"0", "09", "a "}, {"9", "19", "0"},
        {"c", "a7", "-"}, {"v", "+-", "1"}, {"1", "01", "2"}, {"8", "7 ", "a"}, {"#", "5+-", "a"},
        {"*", "9-", "0"}, {"\\x", "x", "y"}, {"0q", "5", "a"}, {"q", "", "1a"},
    };
    for (const auto& row : kinds) {
        const TDclEditMask m{QString::fromUtf8(row.mask)};
        const int pos = m.Count();   // the last position: "0q" tests the unknown "q"
        for (const QChar c : QString::fromUtf8(row.good))
            EXPECT_TRUE(m.Accepts(pos, c)) << row.mask << " " << QString(c).toStdString();
        for (const QChar c : QString::fromUtf8(row.bad))
            EXPECT_FALSE(m.Accepts(pos, c)) << row.mask << " " << QString(c).toStdString();
    }
    // "r" is unknown, so it is refused unless a callback accepts it. The callback is consulted
    // only for places inside the mask: place 2 of a one-character mask is refused even though the
    // callback says yes.
    const TDclEditMask custom(QStringLiteral("r"));
    EXPECT_FALSE(custom.Accepts(1, u'x'));
    EXPECT_TRUE(custom.Accepts(1, u'x', [](int pos, QChar c) { return pos == 1 && c == u'x'; }));
    EXPECT_FALSE(custom.Accepts(2, u'x', [](int, QChar) { return true; }));

    Field field(mdMask);
    field.format.SetMask(QStringLiteral("!00\\-00"));
    // Once the mask is set, SetDataType returns the blank mask text.
    field.edit.SetText(field.format.SetDataType(mdMask, {}));
    EXPECT_EQ(field.edit.Text(), "__-__");
    // FocusLost returns 1 while the first required place is empty.
    EXPECT_EQ(field.format.FocusLost(field.edit), 1);
    field.edit.SetSel(0, 0);
    // The "x" is refused, the typed "-" matches the literal, and the 3 goes to the place after it.
    field.Type(QStringLiteral("1x2-3"));
    EXPECT_EQ(field.edit.Text(), "12-3_");
    // Backspace blanks the 3 instead of removing it, so the text keeps the mask's length.
    field.Key(VK_BACK);
    EXPECT_EQ(field.edit.Text(), "12-__");
    EXPECT_EQ(field.edit.CaretPos(), 4);
    // Delete over a selection blanks every editable place in it.
    field.edit.SetSel(1, 4);
    field.Key(VK_DELETE);
    EXPECT_EQ(field.edit.Text(), "1_-__");   // the literal keeps its character
    EXPECT_EQ(field.edit.CaretPos(), 2);
    EXPECT_EQ(field.format.FocusLost(field.edit), 0);
    // SetSel(0, -1) selects all; a paste with or without the literal fills the same places, giving
    // "98-76" both times.
    field.edit.SetSel(0, -1);
    clipboard->setText(QStringLiteral("98-76"));
    field.format.PasteFromClipboard(field.edit);
    EXPECT_EQ(field.edit.Text(), "98-76");
    field.edit.SetSel(0, -1);
    clipboard->setText(QStringLiteral("9876"));
    field.format.PasteFromClipboard(field.edit);
    EXPECT_EQ(field.edit.Text(), "98-76");
}

TEST_F(MaskFormat, DateSteps)
{
    // Month steps clamp the day to the month's last day and wrap without a year change; a year
    // step from 29 February gives the 28th; a day step crosses into the next year.
    const struct { QDate from; char field; int delta; QDate to; } rows[] = {
        {QDate(2004, 1, 31), 'M', 1, QDate(2004, 2, 29)},   // the month's last day, not an invalid date
        {QDate(2003, 1, 31), 'M', 1, QDate(2003, 2, 28)},
        {QDate(2004, 12, 15), 'M', 1, QDate(2004, 1, 15)},  // wraps without changing the year
        {QDate(2004, 1, 15), 'M', -1, QDate(2004, 12, 15)},
        {QDate(2004, 2, 29), 'Y', 1, QDate(2005, 2, 28)},
        {QDate(2004, 12, 31), 'D', 1, QDate(2005, 1, 1)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DclStepDate(row.from, QChar(row.field), row.delta), row.to) << row.from.toString().toStdString();

    // With the clock fixed, a new date field's default text is that day.
    platform::installClock(std::make_unique<platform::FixedClock>(QDateTime(QDate(2026, 6, 1), QTime(12, 0))));
    Field field(mdDate);
    EXPECT_EQ(field.format.SetDataType(mdDate, {}), "01.06.2026");
    field.edit.SetText(QStringLiteral("31.01.2004"));
    // Up steps the month: 31.01.2004 becomes 29.02.2004 and the caret moves to 5. Right moves it
    // to 7, where Down steps the year, so 29.02.2004 becomes 28.02.2003.
    field.edit.SetSel(4, 4);   // in the month field
    field.Key(VK_UP);
    EXPECT_EQ(field.edit.Text(), "29.02.2004");
    EXPECT_EQ(field.edit.CaretPos(), 5);
    field.Key(VK_RIGHT);
    EXPECT_EQ(field.edit.CaretPos(), 7);
    field.Key(VK_DOWN);
    EXPECT_EQ(field.edit.Text(), "28.02.2003");
    // Home leaves the caret at 7 here.
    field.Key(VK_HOME);
    EXPECT_EQ(field.edit.CaretPos(), 7);
    EXPECT_DOUBLE_EQ(field.format.ReadDate(field.edit.Text()), DclDateToDouble(QDate(2003, 2, 28)));
    // Focus loss expands a short date to the full form.
    field.edit.SetText(QStringLiteral("1.2.03"));
    field.format.FocusLost(field.edit);
    EXPECT_EQ(field.edit.Text(), "01.02.2003");
    // Removes the fixed clock so later code sees the platform clock.
    platform::installClock(nullptr);

    Field integer(mdSignedInteger, QStringLiteral("12"));
    integer.edit.SetSel(1, 1);
    integer.Key(VK_UP);   // no caret move in a typed field
    EXPECT_EQ(integer.edit.CaretPos(), 2);
}

TEST_F(MaskFormat, RewritingAfterAnEdit)
{
    struct Row { TDclMaskDataType type; QString text; QString rewritten; };   // empty: kept
    // ChangedText returns the text to show after an edit, or nothing when the text stays; with
    // Digits 2, "2,5" becomes "2,50", while unparsable dates and integers are kept.
    const Row rows[] = {
        {mdFloatFixed, "2,5", "2,50"},
        {mdFloatFixed, "2,50", {}},
        {mdFloatFixed, "-0", "-0,00"},   // a typed leading minus stays
        {mdFloatNumber, "12345", "12" + nbsp + "345,00"},
        {mdCurrency, "7", "7,00р."},
        {mdDate, "1.2.03", "01.02.2003"},
        {mdDate, "junk", {}},
        {mdSignedInteger, "12", {}},
    };
    for (const Row& row : rows) {
        TDclMaskFormat f;
        f.SetDataType(row.type, {});
        f.Digits = 2;
        const auto result = f.ChangedText(row.text);
        EXPECT_EQ(result.value_or(QString()), row.rewritten)
            << row.text.toStdString();
    }

    Field number(mdFloatNumber, "1" + nbsp + "234" + nbsp + "567,0");
    number.edit.SetSel(7, 7);
    // The caret at 7 in "1 234 567,0" (separators at 1 and 5) has two separators before it.
    EXPECT_EQ(number.format.GroupSeparatorsBefore(number.edit), 2);
    EXPECT_DOUBLE_EQ(number.format.DateTimeValue(number.edit.Text()), 1234567.0);
    // A float field reads its value through DateTimeValue and takes a new one back through
    // ApplyDateTimeValue.
    number.format.ApplyDateTimeValue(number.edit, 2.5);
    EXPECT_EQ(number.edit.Text(), "2,5");
    Field integer(mdSignedInteger, QStringLiteral("12"));
    // An integer field reads 0 through DateTimeValue.
    EXPECT_EQ(integer.format.DateTimeValue(integer.edit.Text()), 0);
    integer.format.ApplyDateTimeValue(integer.edit, 5);
    EXPECT_EQ(integer.edit.Text(), "12");   // an integer field takes nothing back
}
