/*
 * Checks keyboard layout handling: splitting an XKB symbols name into the layout of each group,
 * mapping layouts and group names to layout ids and back, X11Keyboard with and without an X
 * display, the program's own table that turns US keys into Russian characters, and MemoryKeyboard
 * falling back to that table when no Russian group is configured.
 */
#include "platform/keyboard.h"
#include "platform/keyboard_xkb.h"
#include "platform/xkblayouts.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Keyboard, GroupLayoutsFromSymbolsName)
{
    // A number after a colon is the layout's group, otherwise group 1, so "pc+de+ru:3+us:2" gives
    // de, us, ru; variants in parentheses are dropped, pc, inet and option parts are not layouts,
    // a missing group 1 stays as an empty entry, and "|" separates parts as "+" does.
    const struct { const char* symbols; QStringList groups; } rows[] = {
        {"pc+us+ru:2+inet(evdev)+group(alt_shift_toggle)", {"us", "ru"}},
        {"pc+us+inet(evdev)", {"us"}},
        {"pc+ru+us:2+inet(evdev)+capslock(grouplock)", {"ru", "us"}},
        {"pc+us(dvorak)+ru(phonetic):2+inet(evdev)", {"us", "ru"}},
        {"pc+de+ru:3+us:2+inet(evdev)+level3(ralt_switch)", {"de", "us", "ru"}},
        {"pc+inet(evdev)+ru:2", {"", "ru"}},
        {"pc+by+ru:2+us:3|inet(evdev)", {"by", "ru", "us"}},
        {"", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(xkb::groupLayouts(QString::fromLatin1(row.symbols)), row.groups) << row.symbols;
}

TEST(Keyboard, LayoutIds)
{
    // Only ru and us have ids here; de and the empty layout give an empty id.
    EXPECT_EQ(xkb::layoutId("ru"), "00000419");
    EXPECT_EQ(xkb::layoutId("us"), "00000409");
    EXPECT_EQ(xkb::layoutId("de"), "");
    EXPECT_EQ(xkb::layoutId(""), "");
    // Any Russian variant maps to ru, but only English (US) maps to us.
    EXPECT_EQ(xkb::layoutOfGroupName("Russian"), "ru");
    EXPECT_EQ(xkb::layoutOfGroupName("Russian (phonetic)"), "ru");
    EXPECT_EQ(xkb::layoutOfGroupName("English (US)"), "us");
    EXPECT_EQ(xkb::layoutOfGroupName("English (UK)"), "");
    // From an id back to layouts: 00000407 gives none.
    EXPECT_EQ(xkb::xkbLayoutsFor("00000419"), QStringList{"ru"});
    EXPECT_TRUE(xkb::xkbLayoutsFor("00000407").isEmpty());
}

TEST(Keyboard, WithoutDisplayKeepsStateInMemory)
{
    // DISPLAY is cleared so the keyboard is made with no display, and put back once all calls are
    // done, before the checks.
    const QByteArray saved = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    X11Keyboard keyboard;
    EXPECT_FALSE(keyboard.capsLock());
    keyboard.setCapsLock(true);
    const bool capsOn = keyboard.capsLock();
    const QString first = keyboard.activeLayout();
    const bool russian = keyboard.loadLayout("00000419");
    const QString after = keyboard.activeLayout();
    const bool german = keyboard.loadLayout("00000407");
    if (!saved.isEmpty())
        qputenv("DISPLAY", saved);

    EXPECT_TRUE(capsOn);
    // With no display the active layout starts as the us id; loading the ru id is remembered,
    // while 00000407 is refused.
    EXPECT_EQ(first, "00000409");
    EXPECT_TRUE(russian);
    EXPECT_EQ(after, "00000419");
    EXPECT_FALSE(german);
}

TEST(Keyboard, CapsLockAndLayoutsOnTheDisplay)
{
    // Runs only with a real X display, and puts back everything it changes.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs an X display";
    X11Keyboard keyboard;
    const bool caps = keyboard.capsLock();
    // Caps Lock is flipped and then restored, so the display ends as it began.
    keyboard.setCapsLock(!caps);
    EXPECT_EQ(keyboard.capsLock(), !caps);
    keyboard.setCapsLock(caps);
    EXPECT_EQ(keyboard.capsLock(), caps);

    const QString original = keyboard.activeLayout();
    // A layout the display does not offer may be refused, so only a layout that loads is checked
    // to become active.
    for (const char* id : {"00000419", "00000409"})
        if (keyboard.loadLayout(id)) {
            EXPECT_EQ(keyboard.activeLayout(), id);
        }
    EXPECT_FALSE(keyboard.loadLayout("00000407"));
    // The layout in force at the start is loaded again, if there was one.
    if (!original.isEmpty()) {
        EXPECT_TRUE(keyboard.loadLayout(original));
    }
}

TEST(Keyboard, OwnRussianTableIsTheYcukenLayout)
{
    // Each US key's character, and what the Russian layout gives on the same key.
    const struct { const char* us; const char* ru; } rows[] = {
        {"qwertyuiop[]", "йцукенгшщзхъ"},
        {"asdfghjkl;'", "фывапролджэ"},
        {"zxcvbnm,./", "ячсмитьбю."},
        {"QWERTYUIOP{}", "ЙЦУКЕНГШЩЗХЪ"},
        {"ASDFGHJKL:\"", "ФЫВАПРОЛДЖЭ"},
        {"ZXCVBNM<>?", "ЯЧСМИТЬБЮ,"},
        {"`~", "ёЁ"},
        {"!@#$%^&*()", "!\"№;%:?*()"},
        {"1234567890-= \\|", "1234567890-= \\/"},
    };
    for (const auto& row : rows) {
        const QString us = QString::fromUtf8(row.us), ru = QString::fromUtf8(row.ru);
        // Rows must pair character by character; a row of unequal length stops here, before the
        // index runs past the shorter string.
        ASSERT_EQ(us.size(), ru.size()) << row.us;
        for (qsizetype i = 0; i < us.size(); ++i)
            EXPECT_EQ(ownRussianCharacter(us[i]), ru[i]) << row.us << " at " << i;
    }
    EXPECT_EQ(ownRussianCharacter(QChar(0x0416)), QChar(0x0416));   // a Russian keymap's own letters pass
}

TEST(Keyboard, RussianWithoutARussianGroupIsTheProgramsOwnTable)
{
    MemoryKeyboard keyboard;
    // Only English is configured, so Russian cannot come from the system keymap.
    keyboard.configured = {QString::fromLatin1(kEnglishLayout)};
    // Loading Russian still succeeds and makes it active, with the program's own table standing
    // in.
    EXPECT_TRUE(keyboard.loadLayout(QString::fromLatin1(kRussianLayout)));
    EXPECT_EQ(keyboard.activeLayout(), QString::fromLatin1(kRussianLayout));
    EXPECT_TRUE(keyboard.typesOwnRussian());
    EXPECT_TRUE(keyboard.loadLayout(QString::fromLatin1(kEnglishLayout)));
    EXPECT_FALSE(keyboard.typesOwnRussian());
    // 00000407, which maps to no XKB layout, is refused.
    EXPECT_FALSE(keyboard.loadLayout(QStringLiteral("00000407")));

    keyboard.configured << QString::fromLatin1(kRussianLayout);   // a real Russian group: no table
    EXPECT_TRUE(keyboard.loadLayout(QString::fromLatin1(kRussianLayout)));
    EXPECT_FALSE(keyboard.typesOwnRussian());
}
