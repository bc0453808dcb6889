/*
 * Checks CP866 conversion both ways, the replacement of characters the OEM page lacks, the Russian
 * regional format defaults, and the clipboard through a memory double and, when Qt runs on xcb,
 * through the desktop.
 */
#include "doubles/memoryclipboard.h"

#include "platform/clipboard.h"
#include "platform/locale.h"
#include "platform/oemcodepage.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace platform;

TEST(OemCodepage, EveryByteRoundTripsAndKnownCharacters)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // Each of the 256 bytes gives one character and converts back to the same byte, so the mapping
    // is one to one.
    const QString text = fromCp866(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toCp866(text), all);

    // Spot checks across the table's ranges; ASCII such as Z keeps its own byte.
    const struct { const char16_t* text; unsigned char byte; } rows[] = {
        {u"А", 0x80}, {u"п", 0xAF}, {u"р", 0xE0}, {u"я", 0xEF}, {u"Ё", 0xF0}, {u"ё", 0xF1},
        {u"№", 0xFC}, {u"░", 0xB0}, {u"▀", 0xDF}, {u"\u00A0", 0xFF}, {u"Z", 0x5A},
    };
    for (const auto& row : rows)
        EXPECT_EQ(toCp866(QString::fromUtf16(row.text)), QByteArray(1, char(row.byte))) << row.byte;

    // What the OEM page lacks becomes "?"; a character beyond U+FFFF is one "?".
    EXPECT_EQ(oemConvert(u"Ж№«»€ok"), QStringLiteral("Ж№???ok"));
    EXPECT_EQ(oemConvert(QString::fromUtf8("a\xF0\x9F\x98\x80" "b")), "a?b");
}

TEST(RegionalFormats, RussianDefaults)
{
    const RegionalFormats& r = regionalFormats();
    EXPECT_EQ(r.shortDateFormat, "dd.MM.yyyy");
    EXPECT_EQ(r.dateSeparator, u'.');
    EXPECT_EQ(r.twoDigitYearPivot, 29);
    // Day names start from Sunday at index 0, month names from January at 0.
    EXPECT_EQ(r.shortDayNames[0], "Вс");
    EXPECT_EQ(r.longMonthNames[11], "Декабрь");
    EXPECT_EQ(r.currencySymbol, "р.");
    // The decimal text must agree with decimalSeparator, which the locale test expects to be a
    // comma.
    EXPECT_EQ(r.decimalSeparatorText, QString(decimalSeparator()));
}

TEST(Clipboard, MemoryAndDesktopBackends)
{
    // The memory double starts empty and returns what was set.
    installClipboard(std::make_unique<MemoryClipboard>());
    EXPECT_FALSE(clipboard().holdsText());
    clipboard().setText(QStringLiteral("73"));
    EXPECT_TRUE(clipboard().holdsText());
    EXPECT_EQ(clipboard().text(), "73");

    // nullptr brings back the desktop clipboard; without xcb the rest is skipped.
    installClipboard(nullptr);
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs the X display";
    // The process id keeps the text unique to this run, so earlier clipboard contents cannot pass
    // the check.
    const QString mark = QStringLiteral("trv clipboard %1").arg(QCoreApplication::applicationPid());
    clipboard().setText(mark);
    EXPECT_TRUE(clipboard().holdsText());
    EXPECT_EQ(clipboard().text(), mark);
}
