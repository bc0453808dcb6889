/*
 * Checks the integer and colour helpers: how MulDiv and Round break ties, which texts the integer
 * conversion accepts and the message its exception carries, and how named colours map to packed
 * RGB values and QColor.
 */
#include "toolkit/sysutils.h"
#include "toolkit/types.h"

#include <gtest/gtest.h>

TEST(SysUtils, MulDivRoundsHalfAwayFromZero)
{
    // Each row multiplies a by b and divides by c, so the expected value is the rounded quotient:
    // 7*3/2 is 10.5, which becomes 11; 10*96/120 is exactly 8.
    struct Case { int a, b, c, expected; };
    // 2000000000*3 is beyond int, so 1500000000 comes out only if the product is held wider;
    // dividing by zero gives -1.
    const Case cases[] = {
        {5, 1, 2, 3}, {-5, 1, 2, -3}, {7, 3, 2, 11}, {-7, 3, 2, -11}, {10, 96, 120, 8},
        {1, 1, 3, 0}, {2, 1, 3, 1}, {100, 100, 0, -1}, {5, -1, 2, -3}, {2000000000, 3, 4, 1500000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(SysUtils, RoundIsHalfToEven)
{
    // Ties go to the even neighbour, so 0.5 gives 0 and 1.5 and 2.5 both give 2.
    EXPECT_EQ(Round(0.5), 0);
    EXPECT_EQ(Round(1.5), 2);
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(2.6), 3);
    EXPECT_EQ(Round(-1.4), -1);
}

TEST(SysUtils, StrToIntAcceptsWhatTheClassicConversionAccepts)
{
    struct Case { const char* text; bool ok; int value; };
    // Leading blanks, a sign and hex written with $ or 0x are accepted, while a trailing blank, a
    // fraction, digits from another script and 2147483648 (one past the int maximum) are rejected;
    // the minimum is written as -2147483647 - 1 because 2147483648 is not an int literal.
    const Case cases[] = {
        {"42", true, 42}, {"-3", true, -3}, {"+7", true, 7}, {"  12", true, 12}, {"$1F", true, 31},
        {"0x10", true, 16}, {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0}, {"12 ", false, 0}, {"", false, 0}, {"abc", false, 0}, {"1.5", false, 0},
        {"-", false, 0}, {"١٢", false, 0},
    };
    for (const Case& c : cases) {
        int value = 0;
        EXPECT_EQ(TryStrToInt(QString::fromUtf8(c.text), value), c.ok) << c.text;
        // The value is compared only on success; on failure the table's 0 is not checked.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(SysUtils, StrToIntRaisesConvertErrorWithTheUsualText)
{
    try {
        StrToInt(QStringLiteral("abc"));
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'abc' is not a valid integer value"));
    }
}

TEST(Colours, SystemColoursResolveAndPlainOnesPassThrough)
{
    // RGB puts red in the low byte: 166 is 0xA6, 202 is 0xCA and 240 is 0xF0, which packs to
    // 0xF0CAA6; clRed likewise gives 0x0000FF.
    EXPECT_EQ(RGB(166, 202, 240), 0xF0CAA6);
    EXPECT_EQ(ColorToRGB(clRed), 0x0000FF);
    // System colours such as clWindow and clBtnFace resolve to fixed RGB values.
    EXPECT_EQ(ColorToRGB(clWindow), RGB(255, 255, 255));
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(212, 208, 200));
    EXPECT_EQ(ToQColor(clMaroon), QColor(128, 0, 0));
}
