#include "toolkit/strokeletters.h"

#include <gtest/gtest.h>

TEST(StrokeLetters, LettersStandSideBySideOnOneLineAndUnknownOnesTakeNoRoom)
{
    // The icon's word: three capitals 6 wide and 2 apart, 8 high from its top left.
    EXPECT_EQ(StrokeLetters(u"TRV", QPointF(5, 6), 8).boundingRect(), QRectF(5, 6, 22, 8));

    // A small letter stands on the capitals' line, lower than they reach, after the capital.
    const QRectF capital = StrokeLetters(u"R", QPointF(0, 0), 8).boundingRect();
    const QRectF small = StrokeLetters(u"u", QPointF(0, 0), 8).boundingRect();
    EXPECT_EQ(small.bottom(), capital.bottom());
    EXPECT_GT(small.top(), capital.top() + 2);
    const QRectF both = StrokeLetters(u"Ru", QPointF(0, 0), 8).boundingRect();
    EXPECT_EQ(both.width(), capital.width() + 2 + small.width());

    EXPECT_EQ(StrokeLetters(u"T?V", QPointF(0, 0), 8).boundingRect(),
              StrokeLetters(u"TV", QPointF(0, 0), 8).boundingRect());
}
