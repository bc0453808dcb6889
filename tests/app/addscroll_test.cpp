#include "app/addscroll.h"

#include <gtest/gtest.h>

TEST(AddScroll, TopRowByScreenClassWidthAndFont)
{
    struct Case { AddPath path; const char* cls; int width; int font; int rows; std::optional<int> top; };
    const Case cases[] = {
        {AddPath::Mouse, "96", 1024, 8, 40, 11},
        {AddPath::Mouse, "96", 1024, 12, 40, 24},
        {AddPath::Enter, "96", 1400, 12, 60, 23},   // the large-font row of "96" at 1400 is 37
        {AddPath::Mouse, "120", 800, 8, 20, 5},
        {AddPath::Enter, "120", 800, 8, 20, 3},
        {AddPath::Mouse, "120", 1280, 10, 50, 29},
        {AddPath::Enter, "120", 1152, 10, 50, 33},
        // The large-font row applies even when the plain one does not.
        {AddPath::Mouse, "96", 1024, 12, 20, 4},
        {AddPath::Mouse, "96", 1024, 9, 20, std::nullopt},
        // Not beyond the limit: no scrolling.
        {AddPath::Mouse, "96", 1024, 8, 29, std::nullopt},
        {AddPath::Mouse, "96", 1024, 8, 30, 1},
        // Other classes and widths select nothing.
        {AddPath::Mouse, "144", 1024, 8, 400, std::nullopt},
        {AddPath::Mouse, "96", 1366, 8, 400, std::nullopt},
        {AddPath::Enter, "", 1024, 8, 400, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddScrollTopRow(c.path, QString::fromLatin1(c.cls), c.width, c.font, c.rows), c.top)
            << c.cls << " " << c.width << " " << c.font << " " << c.rows;
}
