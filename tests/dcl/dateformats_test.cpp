/*
 * Tests date formats and currency settings under a fixed clock. It covers writing and reading
 * dates in custom and system formats, two-digit years and month-end limits, day counts outside the
 * calendar, the editing text and its field navigation, change notices and Assign, and currency
 * formatting and parsing. Amounts are fixed-point in ten-thousandths, so 56789 stands for 5.6789.
 * The currency round trip runs every positive and negative pattern under two symbols to check that
 * parsing reads back what formatting wrote.
 */
#include "doubles/fixedclock.h"

#include "dcl/currencysettings.h"
#include "dcl/dateformat.h"
#include "platform/clock.h"
#include "toolkit/sysutils.h"

#include <gtest/gtest.h>
#include <limits>

// Lets GoogleTest print a QString as quoted text in failure messages.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

class DateFormats : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test runs under a fixed clock, which TearDown removes again.
        platform::installClock(std::make_unique<platform::FixedClock>(QDateTime(QDate(2026, 6, 1), QTime(12, 0))));
    }
    void TearDown() override { platform::installClock(nullptr); }
};

// The no-break space the currency tests expect between digit groups.
const QString nbsp = QString(QChar(0x00A0));

} // namespace

TEST_F(DateFormats, WritingAndReadingDates)
{
    struct Row {
        TDclDateFormats format;
        const char* custom;
        int yearDelta;
        QDate date;          // written, when valid
        const char* text;    // the written text, or the text read
        QDate read;          // what the text reads as
    };
    const QDate march5(2004, 3, 5);
    // February 30 reads as the month's last day, 29 in 2004 and 28 in 2003, while April 31 reads
    // as no date. With a delta of 50, 49 falls in the 2000s and 51 in the 1900s; with -1, the
    // split lies between 29 and 30.
    const Row rows[] = {
        {dfCustom, "DD.MM.YYYY", -1, march5, "05.03.2004", march5},
        {dfCustom, "D.M.YY", -1, march5, "5.3.04", march5},
        {dfCustom, "dd/mm/yyyy", -1, march5, "05.03.2004", march5},   // "/" is the regional separator
        {dfCustom, "DDD, D MMM Y", -1, march5, "Пт, 5 мар 2004", march5},
        {dfCustom, "DDDD D MMMM YYYY", -1, QDate(2004, 9, 5), "воскресенье 5 Сентябрь 2004", QDate(2004, 9, 5)},
        {dfCustom, "DDDDD.YYY", -1, march5, ".", {}},   // runs of other lengths write nothing
        {dfShortSystem, "", -1, march5, "05.03.2004", march5},
        {dfLongSystem, "", -1, march5, "5 Март 2004 'Г.'", QDate()},   // format letters come out upper-cased
        // Reading only: February limits, two-digit years, names that match nothing.
        {dfCustom, "DD.MM.YYYY", -1, {}, "30.02.2004", QDate(2004, 2, 29)},
        {dfCustom, "DD.MM.YYYY", -1, {}, "30.02.2003", QDate(2003, 2, 28)},
        {dfCustom, "DD.MM.YYYY", -1, {}, "31.04.2003", QDate()},
        {dfCustom, "DD.MM.YY", 50, {}, "01.01.49", QDate(2049, 1, 1)},
        {dfCustom, "DD.MM.YY", 50, {}, "01.01.51", QDate(1951, 1, 1)},
        {dfCustom, "DD.MM.YY", -1, {}, "01.01.29", QDate(2029, 1, 1)},
        {dfCustom, "DD.MM.YY", -1, {}, "01.01.30", QDate(1930, 1, 1)},
        {dfCustom, "DD MMMM YYYY", -1, {}, "07 декабрь 1999", QDate(1999, 12, 7)},
        {dfCustom, "DD MMM YYYY", -1, {}, "07 Foo 1999", QDate()},
        {dfCustom, "DD.MM.YYYY", -1, {}, " 7. 3.2004", QDate(2004, 3, 7)},
        {dfCustom, "D.M.YYYY", -1, {}, "7 .3 .2004", QDate(2004, 3, 7)},   // the editing form reads back
    };
    // Rows with a valid date check the written text. Reading-only rows, which have no date, always
    // check the read, while written rows whose read is no date, such as the DDDDD and long system
    // rows, skip it.
    for (const Row& row : rows) {
        TDclDateFormat f;
        f.SetFormat(row.format);
        f.SetFormatStr(QString::fromUtf8(row.custom));
        // YearDelta is a signed byte, so -1 and 50 pass through unchanged.
        f.SetYearDelta(std::int8_t(row.yearDelta));
        const QString text = QString::fromUtf8(row.text);
        if (row.date.isValid()) {
            EXPECT_EQ(f.FormatDate(row.date), text) << row.custom;
        }
        if (row.read.isValid() || !row.date.isValid()) {
            EXPECT_EQ(f.ParseDate(text), row.read) << row.text;
        }
    }
}

TEST_F(DateFormats, DayCountsOutsideTheCalendarAreNoDate)
{
    const struct { double days; QDate date; } rows[] = {
        {1e20, QDate()},
        {-1e20, QDate()},
        {std::numeric_limits<double>::quiet_NaN(), QDate()},
        {std::numeric_limits<double>::infinity(), QDate()},
        {2958466, QDate()},                     // 1 January 10000
        {-693594, QDate()},                     // 31 December of the year 0
        {2958465.9, QDate(9999, 12, 31)},
        {-693593, QDate(1, 1, 1)},
        {38051, QDate(2004, 3, 5)},
    };
    // Counts outside the range from year 1 to year 9999 give no date, as do NaN and infinity; a
    // fraction is dropped, so 2958465.9 is still the last day.
    for (const auto& row : rows)
        EXPECT_EQ(DclDoubleToDate(row.days), row.date) << row.days;

    TDclDateFormat f;
    // An invalid date edits as empty text.
    EXPECT_EQ(f.EditingText(DclDoubleToDate(1e20)), "");
}

TEST_F(DateFormats, EditingFormAndFields)
{
    TDclDateFormat f;
    f.SetFormat(dfCustom);
    f.SetFormatStr(QStringLiteral("D.M.YY"));
    // One-letter fields are padded to two characters, so 5 and 3 each gain a trailing space.
    EXPECT_EQ(f.EditingText(QDate(2004, 3, 5)), "5 .3 .04");
    f.SetFormatStr(QStringLiteral("D MMM"));
    EXPECT_EQ(f.EditingText(QDate(2004, 5, 5)), QStringLiteral("5  май     "));   // as wide as "Сентябрь"

    f.SetFormatStr(QStringLiteral("DD.MM.YYYY"));
    const QString text = f.EditingText(QDate(2004, 3, 5));
    const struct { int caret, field, next, previous; } rows[] = {
        {1, 1, 4, 1}, {3, 1, 4, 1}, {4, 2, 7, 1}, {7, 3, 7, 4}, {11, 3, 11, 4}, {12, 0, 12, 7},
    };
    for (const auto& row : rows) {
        // The rows pin, at each caret position, which field it is in (0 past the last) and where
        // the next and previous fields start; at either end the position stays put.
        EXPECT_EQ(f.FieldAt(text, row.caret), row.field) << row.caret;
        EXPECT_EQ(f.NextFieldStart(text, row.caret), row.next) << row.caret;
        EXPECT_EQ(f.PreviousFieldStart(text, row.caret), row.previous) << row.caret;
    }
}

TEST_F(DateFormats, NotificationsAndAssign)
{
    TDclDateFormat f;
    int before = 0, changes = 0;
    f.OnBeforeChange = [&](TDclObject*) { ++before; };
    f.OnChange = [&](TDclObject*) { ++changes; };
    f.SetFormatStr(QStringLiteral("DD"));   // not custom yet: no change notice
    // Not custom yet, so the string change fires OnBeforeChange only.
    EXPECT_EQ(std::make_pair(before, changes), std::make_pair(1, 0));
    f.SetFormat(dfCustom);
    f.SetFormatStr(QStringLiteral("MM"));
    // The two later calls add one more before-notice and two change notices.
    EXPECT_EQ(std::make_pair(before, changes), std::make_pair(2, 2));

    TDclDateFormat copy;
    f.SetYearDelta(40);
    copy.Assign(&f);
    EXPECT_EQ(copy.Format(), dfCustom);
    EXPECT_EQ(copy.FormatStr(), "MM");
    EXPECT_EQ(copy.YearDelta(), 40);
    TDclCurrencySettings other;
    // Assigning from another settings type raises EConvertError.
    EXPECT_THROW(copy.Assign(&other), EConvertError);
}

TEST_F(DateFormats, Currency)
{
    TDclCurrencySettings c;
    EXPECT_EQ(c.Symbol(), "р.");
    EXPECT_EQ(c.PositiveFormatStr(), "1,1¤");
    EXPECT_EQ(c.NegativeFormatStr(), "-1,1¤");
    EXPECT_EQ(c.GroupSize, 3);

    struct Row { int decimals; std::int64_t amount; QString text; };
    const Row rows[] = {
        {2, 56789, "5,67р."},                      // decimals cut, not rounded
        {3, 10000, "1,000р."},
        {2, 0, "0,00р."},
        {2, -123456789012, "-12" + nbsp + "345" + nbsp + "678,90р."},
        {0, 15000, "1р."},
        {2, 9'000'000'000'000'000'000, "900" + nbsp + "000" + nbsp + "000" + nbsp + "000" + nbsp + "000,00р."},
    };
    // Amounts are in ten-thousandths, and extra decimals are cut: 56789 is 5.6789, written with
    // two decimals as 5,67, and 15000 with none as 1. Groups of three are split by no-break
    // spaces.
    for (const Row& row : rows) {
        c.Decimals = std::uint8_t(row.decimals);
        EXPECT_EQ(c.FormatAmount(row.amount), row.text) << row.amount;
    }

    c.Decimals = 2;
    const struct { QString text; std::int64_t amount; } reads[] = {
        {"1" + nbsp + "234,56р.", 12345600}, {"-5,5", -55000}, {"", 0}, {"abc", 0}, {"-", 0},
        {"(5,00р.)", -50000}, {"1,2,3", 0}, {"0,00005", 1}, {"р.7", 70000},
    };
    // Text that does not read gives 0. A fifth decimal rounds, so 0,00005 reads as 1; parentheses
    // around the text make it negative, and the symbol may stand in front.
    for (const auto& row : reads)
        EXPECT_EQ(c.ParseAmount(row.text), row.amount) << row.text.toStdString();

    // Amounts at and beyond the 64-bit range: the largest ones read, the others do not convert.
    const struct { QString text; std::int64_t amount; } extremes[] = {
        {"922337203685477,5807р.", std::numeric_limits<std::int64_t>::max()},
        {"-922337203685477,5808", std::numeric_limits<std::int64_t>::min()},
        {"922337203685477,9999", 0},
        {"922337203685477,58075", 0},   // the fifth decimal rounds it over
        {"-922337203685477,5809", 0},
        {"922337203685478", 0},
        {"99999999999999999999999,99", 0},
        {"0,99995", 10000},
    };
    // The 64-bit limits divided by 10000 are the largest texts that read; anything beyond them,
    // even by rounding a fifth decimal, gives 0.
    for (const auto& row : extremes)
        EXPECT_EQ(c.ParseAmount(row.text), row.amount) << row.text.toStdString();

    // Every pattern reads back the signed amount it wrote, whatever the symbol.
    c.SetSystemDefaults(cmUser);
    const std::int64_t amounts[] = {-12345600, -100, -9'000'000'000'000'000'000, 0, 12345600};
    for (const QString& symbol : {QStringLiteral("$"), QStringLiteral("р.")}) {
        c.SetStrProp(2, symbol);
        for (int pattern = 0; pattern < 16; ++pattern) {
            // Properties 0, 1 and 2 hold the positive format, the negative format and the symbol;
            // the 16 negative patterns pair with the four positive ones in turn.
            c.SetStrProp(0, TDclCurrencySettings::PositivePattern(pattern % 4));
            c.SetStrProp(1, TDclCurrencySettings::NegativePattern(pattern));
            for (const std::int64_t amount : amounts) {
                const QString text = c.FormatAmount(amount);
                EXPECT_EQ(c.ParseAmount(text), amount) << text.toStdString() << " pattern " << pattern;
            }
        }
    }
    EXPECT_EQ(c.ParseAmount(QStringLiteral("(1,2")), 12000);   // a parenthesis alone is no sign

    c.SetStrProp(2, QStringLiteral("$"));
    c.SetStrProp(0, TDclCurrencySettings::PositivePattern(2));
    c.SetStrProp(1, TDclCurrencySettings::NegativePattern(14));
    EXPECT_EQ(c.FormatAmount(12345), "$ 1,23");
    EXPECT_EQ(c.FormatAmount(-12345), "($ 1,23)");
    EXPECT_EQ(c.AmountPosition(-12345), 4);

    TDclCurrencySettings copy;
    copy.Assign(&c);
    // Assign copies the symbol and both patterns.
    EXPECT_EQ(copy.FormatAmount(-12345), "($ 1,23)");
    c.SetSystemDefaults(cmSystem);   // reloads the regional formats
    EXPECT_EQ(c.FormatAmount(-12345), "-1,23р.");
}
