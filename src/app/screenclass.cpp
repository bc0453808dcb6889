/*
 * Picks main-window font sizes. A screen width of exactly 800 sets the last-contact line, and the
 * classes "120" and "96" set the other sizes; anything else leaves those empty.
 */
#include "app/screenclass.h"

MainWindowFonts MainWindowFontsFor(const QString& screenClass, int screenWidth)
{
    MainWindowFonts fonts;
    if (screenWidth == 800)
        fonts.lastContactLine = 7;
    if (screenClass == QLatin1String("120")) {
        fonts.captions = 9;
        fonts.addButton = 9;
        fonts.deleteButton = 9;
        fonts.pageButtons = 8;
    } else if (screenClass == QLatin1String("96")) {
        fonts.captions = 10;
        fonts.addButton = 11;
        fonts.deleteButton = 10;
        fonts.pageButtons = 9;
    }
    return fonts;
}
