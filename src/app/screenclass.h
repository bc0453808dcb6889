#pragma once

#include <QString>
#include <optional>

// Font sizes of the main window chosen by the Screen class (pixels per inch as text) and the
// screen width; an empty value leaves that font as it is.
struct MainWindowFonts {
    std::optional<int> lastContactLine;   // Label11
    std::optional<int> captions;          // the nine captions above the entry fields
    std::optional<int> addButton;         // SpeedButton1
    std::optional<int> deleteButton;      // SpeedButton2
    std::optional<int> pageButtons;       // SpeedButton9, SpeedButton5, SpeedButton6
};

MainWindowFonts MainWindowFontsFor(const QString& screenClass, int screenWidth);
