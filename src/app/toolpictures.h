#pragma once

#include <QImage>

// The images of the main window's tool bar buttons, of its small page tool buttons and of the
// correspondent window's title-bar button.
enum class ToolPictureId {
    Create,
    Open,
    Save,
    Print,
    Award,
    Statistics,     // page information
    Matches,        // show the rows that match the filter
    Top,            // to the first row
    LastRow,        // to the last rows
    Enlarge,        // larger grid
    StandardSize,   // standard grid size
    AddressBar,     // show the address bar
    Count
};

QImage ToolPicture(ToolPictureId id);
