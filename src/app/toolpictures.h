#pragma once

#include <QImage>

// The images of the main window's tool bar buttons and of its small page tool buttons.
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
    Count
};

QImage ToolPicture(ToolPictureId id);
