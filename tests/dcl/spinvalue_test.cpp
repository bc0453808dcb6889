/*
 * Checks a spin value that drives a masked edit field. SpinField wires three parts together: a
 * mask format, an edit text whose hooks are the field itself, and a spin value built on both. The
 * edit's modify checks and insert filtering therefore return through the spin value and the
 * format. The tests trace the constructor's defaults, clamping on focus loss, and stepping by
 * keys, wheel and button. They also cover the read-only and editor-disabled paths, float stepping
 * chosen by caret position, spin button hit-testing, part states and repeat timing, and reading a
 * legacy border style into a bevel.
 */
#include "dcl/bevel.h"
#include "dcl/spinparts.h"
#include "dcl/spinvalue.h"

#include "editfixture.h"

#include <gtest/gtest.h>

// Lets googletest print QString values in failure messages, as quoted UTF-8 text.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// A spin field as the spin edit wires it.
struct SpinField : TDclEditHooks {
    TDclMaskFormat format;
    // The field itself is the edit's hooks object, so the edit's modify and insert checks come
    // back through the two overrides below.
    TDclEditText edit{this};
    // Members are built in declaration order, so the edit and format it refers to already exist
    // when this is constructed.
    TDclSpinValue spin{edit, format};

    // The proposed text is ignored: the spin value decides from its own state whether any change
    // is allowed.
    bool CanModify(const QString&) override { return spin.CanModify(); }
    // Inserted text passes through the mask format, which may change S in place before it goes in
    // at At.
    void FilterInsert(int At, QString& S) override { format.FilterInsert(edit, At, S); }

    // As the print window sets its two fields up.
    void PrintWindowRange()
    {
        spin.SetIntProp(2, 1);
        spin.SetIntProp(3, 100000000);
        spin.Loaded();
        spin.SetValue(1);
    }
    void Type(const QString& text)
    {
        // Selecting everything first makes the first typed character replace the whole text, so
        // each call starts fresh.
        edit.SetSel(0, -1);
        for (const QChar c : text)
            spin.KeyPress(c);
    }
    void Key(int key)
    {
        spin.KeyDown(key, 0);
    }
};

using SpinValue = EditFixture;

} // namespace

TEST_F(SpinValue, StartsAsTheConstructorLeavesIt)
{
    SpinField f;
    EXPECT_EQ(f.edit.Text(), "0");
    EXPECT_EQ(f.format.DataType(), mdSignedInteger);
    // Properties 0 to 4 read 1, 10, 0, 100 and 0; the other tests use 2 as the minimum, 3 as the
    // maximum and 4 as the current value.
    EXPECT_EQ(f.spin.GetIntProp(0), 1);
    EXPECT_EQ(f.spin.GetIntProp(1), 10);
    EXPECT_EQ(f.spin.GetIntProp(2), 0);
    EXPECT_EQ(f.spin.GetIntProp(3), 100);
    EXPECT_EQ(f.spin.GetIntProp(4), 0);
}

TEST_F(SpinValue, ValueReadsTheTextAndFocusLossSynchronises)
{
    SpinField f;
    f.PrintWindowRange();
    EXPECT_EQ(f.edit.Text(), "1");
    // Two Up presses from 1 give the text 3 while the stored value is still 1, until focus loss
    // copies it.
    f.Key(VK_UP);
    f.Key(VK_UP);
    EXPECT_EQ(f.spin.GetIntProp(4), 3);       // Value is the text's number now
    f.spin.SetValue(1);                       // equal to the stored value: nothing happens
    EXPECT_EQ(f.edit.Text(), "3");
    f.spin.FocusLost();
    EXPECT_EQ(f.spin.StoredValue(), 3);
    f.spin.SetValue(1);
    EXPECT_EQ(f.edit.Text(), "1");

    // Each row types over the whole field and then loses focus, which brings the text into the
    // range 1 to 100000000: zero, negatives, a lone minus and an empty field become 1, and
    // too-large numbers become the maximum.
    const struct { const char* typed; const char* after; } rows[] = {
        {"0", "1"}, {"200000000", "100000000"}, {"", "1"}, {"99999999999", "100000000"},
        {"-5", "1"}, {"777", "777"}, {"-", "1"},
    };
    for (const auto& row : rows) {
        f.Type(QString::fromUtf8(row.typed));
        // Typing nothing leaves the selection in place, so Delete clears it to produce the empty
        // field.
        if (!*row.typed)
            f.Key(VK_DELETE);
        f.spin.FocusLost();
        EXPECT_EQ(f.edit.Text(), QString::fromUtf8(row.after)) << row.typed;
        // After focus loss the stored value equals the number shown, in every row.
        EXPECT_EQ(f.spin.StoredValue(), f.edit.Text().toInt()) << row.typed;
    }
}

TEST_F(SpinValue, Stepping)
{
    struct Row { int min, max; const char* text; int key; const char* after; };
    // Default steps are 1 and 10: 15 with Page Up reaches 25 under maximum 100 but stops at 20
    // under maximum 20, 5 with Page Down stops at minimum 0, and an empty field steps up to 1.
    const Row rows[] = {
        {10, 20, "3", VK_UP, "4"},          // up from below the minimum: value + step
        {10, 20, "3", VK_DOWN, "10"},       // down from below it: the minimum
        {10, 20, "20", VK_UP, "20"},
        {10, 20, "11", VK_DOWN, "10"},
        {10, 20, "15", VK_PRIOR, "20"},
        {0, 100, "15", VK_PRIOR, "25"},
        {0, 100, "15", VK_NEXT, "5"},
        {0, 100, "5", VK_NEXT, "0"},
        {0, 100, "", VK_UP, "1"},
    };
    for (const Row& row : rows) {
        SpinField f;
        f.spin.SetIntProp(3, row.max);
        f.spin.SetIntProp(2, row.min);
        f.edit.SetText(QString::fromUtf8(row.text));
        f.Key(row.key);
        EXPECT_EQ(f.edit.Text(), QString::fromUtf8(row.after)) << row.text << " key " << row.key;
    }

    SpinField f;
    f.edit.SetText(QStringLiteral("50"));
    // One wheel notch of 120 is one step: 50 becomes 51, then two notches down give 49.
    f.spin.Wheel(120);
    EXPECT_EQ(f.edit.Text(), "51");
    f.spin.Wheel(-120);
    f.spin.Wheel(-120);
    EXPECT_EQ(f.edit.Text(), "49");
    f.edit.SetSel(1, 1);
    f.Key(VK_UP);
    EXPECT_EQ(f.edit.CaretPos(), 2);   // the caret stays where it was

    // While read-only, keys, wheel, the button's step and typing all leave the text at 50.
    f.edit.ReadOnly = true;
    f.Key(VK_UP);
    f.spin.Wheel(120);
    f.spin.StepUp(f.spin.Step);   // as the spin button does
    f.spin.KeyPress(u'7');
    EXPECT_EQ(f.edit.Text(), "50");

    f.edit.ReadOnly = false;
    // With the editor disabled typing is refused, but stepping still changes the value, 50 to 49.
    f.spin.EditorEnabled = false;
    f.spin.KeyPress(u'7');
    EXPECT_EQ(f.edit.Text(), "50");
    f.spin.StepDown(f.spin.Step);
    EXPECT_EQ(f.edit.Text(), "49");
}

TEST_F(SpinValue, FloatKindsStepByTheDecimalStepBehindTheSeparator)
{
    SpinField f;
    f.spin.ValueKind = 2;
    f.format.Digits = 1;
    f.spin.Loaded();
    f.edit.SetText(QStringLiteral("2,5"));
    // The caret picks the digit stepped: at 0, before the comma, the whole part moves by 1 (2,5 to
    // 3,5); at 3, after it, the tenths move (3,5 to 3,6); 99,9 carries over to 100,0 and keeps its
    // one decimal.
    f.edit.SetSel(0, 0);
    f.spin.StepUp(1);
    EXPECT_EQ(f.edit.Text(), "3,5");
    f.edit.SetSel(3, 3);
    f.spin.StepUp(1);
    EXPECT_EQ(f.edit.Text(), "3,6");
    f.edit.SetText(QStringLiteral("99,9"));
    f.edit.SetSel(0, 0);
    f.spin.StepUp(1);
    EXPECT_EQ(f.edit.Text(), "100,0");
}

TEST(SpinButton, PartsAndRepeat)
{
    // On a 20 by 20 button with the diagonal split, (5,12) is still up and (12,12) down; without
    // it the split is at half height, so row 9 is up and row 10 down; points outside the button
    // hit no part.
    const struct { bool diagonal; int x, y; std::uint8_t part; } hits[] = {
        {true, 0, 0, spUp}, {true, 19, 19, spDown}, {true, 5, 12, spUp}, {true, 12, 12, spDown},
        {false, 19, 9, spUp}, {false, 0, 10, spDown}, {true, 20, 5, 0}, {true, -1, 5, 0},
    };
    for (const auto& row : hits)
        EXPECT_EQ(DclSpinPartAt(spUp | spDown, row.diagonal, false, 20, 20, row.x, row.y), row.part)
            << row.x << "," << row.y;
    EXPECT_EQ(DclSpinPartAt(spLeft | spRight, true, false, 20, 20, 12, 3), spRight);
    // The face columns come back as multiples of the width passed: 20, 120 and 40 for these three
    // cases.
    EXPECT_EQ(DclSpinFaceColumn(spUp | spDown, spUp, spsHot, 20), 20);
    EXPECT_EQ(DclSpinFaceColumn(spUp | spDown, spDown, spsPressed, 20), (4 + 2) * 20);
    EXPECT_EQ(DclSpinFaceColumn(spDown | spRight, spRight, spsNormal, 10), 40);

    // Each call returns a mask of parts. The rows trace hover, a press, moving off and back while
    // captured, and leaving. They end with disabling, after which both parts read as disabled and
    // a press fires nothing.
    TDclSpinPartStates states;
    states.Parts = spUp | spDown;
    EXPECT_EQ(states.Recompute(true, spDown, false), spDown);   // hovering the down part
    EXPECT_EQ(states.State(spDown), spsHot);
    EXPECT_EQ(states.Press(true, spUp), spUp);                    // only the pressed part fires
    EXPECT_EQ(states.Pressed(), spUp);
    EXPECT_EQ(states.Recompute(true, 0, true), spUp);              // moved off: the repeat pauses
    EXPECT_EQ(states.Pressed(), 0);
    EXPECT_EQ(states.Recompute(true, spUp, true), spUp);
    EXPECT_EQ(states.Leave(true), spUp);
    EXPECT_EQ(states.Recompute(false, spUp, true), spUp | spDown);
    EXPECT_EQ(states.State(spDown), spsDisabled);
    EXPECT_EQ(states.Press(false, spUp), 0);

    // The first delay is 300 and later ticks come every 100; an Interval of 65500 gives a first
    // delay capped at 65535.
    TDclSpinRepeat repeat;
    repeat.Press();
    EXPECT_EQ(repeat.CurrentInterval(), 300);
    EXPECT_TRUE(repeat.Tick(true));
    EXPECT_EQ(repeat.CurrentInterval(), 100);
    EXPECT_FALSE(repeat.Tick(false));   // without the capture a tick does nothing
    EXPECT_TRUE(repeat.Tick(true));
    repeat.Release();                   // a release anywhere ends it
    EXPECT_FALSE(repeat.Tick(true));
    repeat.Interval = 65500;
    repeat.Press();
    EXPECT_EQ(repeat.CurrentInterval(), 65535);
}

TEST_F(SpinValue, TwoPrintWindowFields)
{
    // Traced: first goes 1, Up to 2, Page Up to 12; last goes 1, four steps to 5, typed 7, then
    // 17, 27, 37 and 47 capped at the maximum 40; first typed 0 returns to the minimum 1 on focus
    // loss.
    SpinField first, last;
    first.PrintWindowRange();
    last.PrintWindowRange();
    // On showing, the window sets the value 1 and the maximum to the page's records.
    first.spin.SetIntProp(3, 40);
    last.spin.SetIntProp(3, 40);
    last.spin.SetValue(1);

    first.Key(VK_UP);
    first.Key(VK_PRIOR);
    for (int i = 0; i < 4; ++i)
        last.spin.StepUp(last.spin.Step);   // four clicks on the up part
    last.Type(QStringLiteral("7"));
    last.Key(VK_PRIOR);
    last.Key(VK_PRIOR);
    last.Key(VK_PRIOR);
    last.Key(VK_PRIOR);
    EXPECT_EQ(first.spin.GetIntProp(4), 12);
    EXPECT_EQ(last.spin.GetIntProp(4), 40);
    first.Type(QStringLiteral("0"));
    first.spin.FocusLost();
    EXPECT_EQ(first.spin.GetIntProp(4), 1);
}

TEST(LegacyBorderStyle, IdentifierChoosesTheBevel)
{
    // Each identifier read switches the bevel's mode and fires OnChange exactly once: bsSingle
    // gives the Windows mode, bsNone the standard mode with no line style.
    TDclBevel bevel;
    int changes = 0;
    bevel.OnChange = [&](TDclObject*) { ++changes; };
    DclReadLegacyBorderStyle(bevel, QStringLiteral("bsSingle"));
    EXPECT_EQ(bevel.Mode(), bmWindows);
    EXPECT_EQ(changes, 1);
    DclReadLegacyBorderStyle(bevel, QStringLiteral("bsNone"));
    EXPECT_EQ(bevel.Mode(), bmStandard);
    EXPECT_EQ(bevel.StandardStyle(), lsNone);
    EXPECT_EQ(changes, 2);
}
