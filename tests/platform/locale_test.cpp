/*
 * Checks the Russian-style time and date texts, the comma decimal separator, and the replaceable
 * clock: a FixedClock installed through installClock serves platform::clock() and sleepMs until
 * installClock(nullptr) brings back the system time.
 */
#include "doubles/fixedclock.h"

#include "platform/clock.h"
#include "platform/locale.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace platform;

TEST(Locale, Texts)
{
    // Hours have no leading zero, minutes and seconds do, milliseconds are dropped, and an invalid
    // time gives empty text.
    const struct { QTime time; const char* text; } times[] = {
        {QTime(9, 5, 7), "9:05:07"},
        {QTime(23, 59, 59), "23:59:59"},
        {QTime(0, 0, 0), "0:00:00"},
        {QTime(12, 30, 0, 999), "12:30:00"},
        {QTime(), ""},
    };
    for (const auto& row : times)
        EXPECT_EQ(longTime(row.time), QString::fromLatin1(row.text)) << row.text;

    // Day and month take two digits and the year four; an invalid date gives empty text.
    const struct { QDate date; const char* text; } dates[] = {
        {QDate(2026, 2, 1), "01.02.2026"},
        {QDate(1999, 12, 31), "31.12.1999"},
        {QDate(), ""},
    };
    for (const auto& row : dates)
        EXPECT_EQ(shortDate(row.date), QString::fromLatin1(row.text)) << row.text;

    EXPECT_EQ(dateTimeText(QDateTime(QDate(2026, 2, 1), QTime(9, 5, 7))), QStringLiteral("01.02.2026 9:05:07"));
    EXPECT_EQ(decimalSeparator(), QChar(u','));
}

TEST(Clock, FixedClockMovesOnlyWhenToldAndSleepsWithoutWaiting)
{
    auto owned = std::make_unique<FixedClock>(QDateTime(QDate(2026, 2, 1), QTime(23, 59, 59)));
    // A raw pointer kept to steer the clock after installClock takes ownership.
    FixedClock* fixed = owned.get();
    installClock(std::move(owned));
    EXPECT_EQ(platform::clock().now(), QDateTime(QDate(2026, 2, 1), QTime(23, 59, 59)));

    QElapsedTimer timer;
    timer.start();
    // With the fixed clock, sleepMs returns at once and moves the clock by the time asked: 60,000
    // ms from 23:59:59 gives 0:00:59 the next day.
    sleepMs(60'000);
    EXPECT_LT(timer.elapsed(), 60'000);
    EXPECT_EQ(platform::clock().now(), QDateTime(QDate(2026, 2, 2), QTime(0, 0, 59)));

    fixed->set(QDateTime(QDate(2026, 3, 1), QTime(1, 0)));
    // advance counts milliseconds: 500 after 1:00 gives 1:00:00.500.
    fixed->advance(500);
    EXPECT_EQ(platform::clock().now(), QDateTime(QDate(2026, 3, 1), QTime(1, 0, 0, 500)));

    installClock(nullptr);
    // The system clock is back, so now() is within five seconds of the real time.
    EXPECT_LE(qAbs(platform::clock().now().secsTo(QDateTime::currentDateTime())), 5);
}
