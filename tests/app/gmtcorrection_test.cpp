/*
 * Checks the texts and lists behind the GMT correction. The date and the PC time stay those of the
 * PC, while GMT is the PC time less the correction, wrapping round midnight. The 25 correction
 * items hold their hours by index, and a keyboard layout code maps to a language text and a button
 * image.
 */
#include "app/gmtcorrection.h"
#include "platform/locale.h"

#include <gtest/gtest.h>

TEST(ClockTexts, GmtIsThePcTimeLessTheCorrectionAndTheDateStaysThePcDate)
{
    struct Case { QTime pc; int hours; const char* date; const char* pcTime; const char* gmt; };
    // GMT is the PC time minus the hours, wrapping past midnight: 22:30 with -3 gives 1:30, and
    // 5:00 with 7 gives 22:00, while the date stays the PC date.
    const Case cases[] = {
        {QTime(22, 30), -3, "14.03.2026", "22:30:00", "1:30:00"},
        {QTime(23, 59, 59), -12, "14.03.2026", "23:59:59", "11:59:59"},
        {QTime(0, 0, 1), 12, "14.03.2026", "0:00:01", "12:00:01"},
        {QTime(9, 5, 7), 0, "14.03.2026", "9:05:07", "9:05:07"},
        {QTime(5, 0), 7, "14.03.2026", "5:00:00", "22:00:00"},
    };
    for (const Case& c : cases) {
        // Only the time of day varies across cases, so the same date text is expected in each one.
        const ClockTexts t = ClockTextsAt(QDateTime(QDate(2026, 3, 14), c.pc), c.hours);
        EXPECT_EQ(t.date, QString::fromLatin1(c.date)) << c.hours;
        EXPECT_EQ(t.pcTime, QString::fromLatin1(c.pcTime)) << c.hours;
        EXPECT_EQ(t.gmtTime, QString::fromLatin1(c.gmt)) << c.hours;
    }
}

TEST(ClockTexts, ADaylightSavingChangeDoesNotShiftGmt)
{
    // Whatever zone the host is in, the correction is plain wall-clock arithmetic.
    const QDateTime now(QDate(2026, 3, 29), QTime(3, 30));
    // 3:30 less 2 hours must give 1:30, with no zone offset added, on a date near a daylight
    // saving change.
    EXPECT_EQ(ClockTextsAt(now, 2).gmtTime, platform::longTime(QTime(1, 30)));
}

TEST(GmtItems, TwentyFiveItemsFromPlusTwelveToMinusTwelve)
{
    const auto items = GmtCorrectionItems();
    ASSERT_EQ(items.size(), 25u);
    // Index 0 carries -12 hours and index 24 carries 12, so index i holds i-12.
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].hours, int(i) - 12) << i;
    // kNoCorrectionItem is the index whose caption and status text say there is no correction.
    EXPECT_EQ(items[kNoCorrectionItem].caption, QStringLiteral("Без поправки GMT"));
    EXPECT_EQ(items[kNoCorrectionItem].statusText, QStringLiteral("  Без поправки GMT"));
    // Texts that do not follow the pattern of their neighbours.
    EXPECT_EQ(items[7].caption, QStringLiteral("+ 5 часов"));
    EXPECT_EQ(items[7].statusText, QStringLiteral(" Поправка GMT > + 5 часа "));
    EXPECT_EQ(items[6].caption, QStringLiteral("+ 6 часов "));
    EXPECT_EQ(items[0].statusText, QStringLiteral(" Поправка GMT > + 12 часов "));
    EXPECT_EQ(items[13].caption, QStringLiteral("-  1 час"));
    EXPECT_EQ(items[13].statusText, QStringLiteral(" Поправка GMT > -1 час "));
    EXPECT_EQ(items[24].caption, QStringLiteral("- 12 часов"));
    EXPECT_EQ(items[24].statusText, QStringLiteral(" Поправка GMT > -12 часов "));
}

TEST(LayoutIndication, NamesTheLanguageAndLeavesTheImageForAnUnknownLayout)
{
    // Only these two exact codes match. An empty text, another code or a trailing space all fall
    // to the undefined text.
    const LayoutIndication ru = LayoutIndicationFor(QStringLiteral("00000419"));
    EXPECT_EQ(ru.statusText, QStringLiteral("Язык ввода > РУССКИЙ"));
    EXPECT_EQ(ru.buttonImage, 4);
    const LayoutIndication en = LayoutIndicationFor(QStringLiteral("00000409"));
    EXPECT_EQ(en.statusText, QStringLiteral("Язык ввода > ENGLISH"));
    EXPECT_EQ(en.buttonImage, 5);
    for (const char* other : {"", "00000422", "00000419 "}) {
        const LayoutIndication o = LayoutIndicationFor(QString::fromLatin1(other));
        EXPECT_EQ(o.statusText, QStringLiteral("Язык ввода > Не определен"));
        // An image of 0 means no image is set for the button.
        EXPECT_FALSE(o.buttonImage);
    }
}
