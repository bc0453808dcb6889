/*
 * Checks KeyPasses for five key filters (numeric, callsign, name, QTH and locator) against a table
 * of characters. Each row gives the expected yes or no per filter, and one loop checks every row
 * against all five.
 */
#include "app/keyfilters.h"

#include <gtest/gtest.h>

// Which characters each field takes: a row per character, a column per filter.
TEST(KeyFilters, CharactersByField)
{
    // The booleans follow the same order as the five checks in the loop below, so a row reads left
    // to right as numeric, callsign, name, QTH, locator.
    struct Case { QChar key; bool numeric, callsign, name, qth, locator; };
    // Control keys (backspace, Enter, Escape) pass every filter. Cyrillic letters pass callsign,
    // name and QTH but not locator. A character that is not in the code page is refused by all
    // filters, unless the table marks it otherwise.
    const Case cases[] = {
        {u'7', true, true, false, false, true},
        {u'.', true, false, false, false, false},
        {u' ', true, true, true, true, true},
        {u'\'', true, true, true, true, true},
        {u'/', false, true, false, false, false},
        {u'-', false, false, false, true, true},
        {u'+', false, false, false, false, false},
        {u'd', false, true, true, true, true},
        {u'R', false, true, true, true, true},
        {u'ж', false, true, true, true, false},
        {u'Я', false, true, true, true, false},
        {u'№', false, false, false, false, false},   // code 185
        {u'`', true, true, true, true, true},        // 96 passes every filter
        {u'~', true, true, true, true, true},        // 126
        {u'Ё', true, true, true, true, true},        // 168
        {u'_', false, false, false, false, false},
        {u'(', false, false, false, false, false},
        {u'%', false, false, false, false, false},
        {QChar(8), true, true, true, true, true},     // backspace
        {QChar(13), true, true, true, true, true},
        {QChar(27), true, true, true, true, true},
        // Characters the log files cannot hold would be saved as "?".
        {u'€', true, true, true, true, true},        // in the code page: 136
        {u'ü', false, false, false, false, false},
        {u'中', false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The key's code is streamed after each expectation, so a failure names the row that
        // broke.
        EXPECT_EQ(KeyPasses(KeyFilter::Numeric, c.key), c.numeric) << int(c.key.unicode());
        EXPECT_EQ(KeyPasses(KeyFilter::Callsign, c.key), c.callsign) << int(c.key.unicode());
        EXPECT_EQ(KeyPasses(KeyFilter::Name, c.key), c.name) << int(c.key.unicode());
        EXPECT_EQ(KeyPasses(KeyFilter::Qth, c.key), c.qth) << int(c.key.unicode());
        EXPECT_EQ(KeyPasses(KeyFilter::Locator, c.key), c.locator) << int(c.key.unicode());
    }
}
