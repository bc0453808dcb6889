/*
 * Checks MainWindowFontsFor, which maps a pixels-per-inch text and a screen width to optional font
 * sizes for five main-window elements. Each table row lists the expected sizes, and an empty
 * optional means the function picks no size for that element.
 */
#include "app/screenclass.h"

#include <gtest/gtest.h>

TEST(ScreenClass, FontSizesByPixelsPerInchAndWidth)
{
    struct Case {
        const char* ppi;
        int width;
        std::optional<int> lastContact, captions, add, remove, page;
    };
    const Case cases[] = {
        {"96", 1280, {}, 10, 11, 10, 9},
        {"120", 1280, {}, 9, 9, 9, 8},
        {"96", 800, 7, 10, 11, 10, 9},
        {"144", 800, 7, {}, {}, {}, {}},
        {"144", 1024, {}, {}, {}, {}, {}},
        {" 96", 1024, {}, {}, {}, {}, {}},   // only the exact texts select anything
        {"", 801, {}, {}, {}, {}, {}},
    };
    // The message after each check names the ppi text and the width, so a failure points to its
    // table row.
    for (const Case& c : cases) {
        const MainWindowFonts f = MainWindowFontsFor(QString::fromLatin1(c.ppi), c.width);
        EXPECT_EQ(f.lastContactLine, c.lastContact) << c.ppi << " " << c.width;
        EXPECT_EQ(f.captions, c.captions) << c.ppi << " " << c.width;
        EXPECT_EQ(f.addButton, c.add) << c.ppi << " " << c.width;
        EXPECT_EQ(f.deleteButton, c.remove) << c.ppi << " " << c.width;
        EXPECT_EQ(f.pageButtons, c.page) << c.ppi << " " << c.width;
    }
}
