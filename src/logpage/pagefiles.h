#pragma once

#include <QString>

class TStringGrid;

// Writes the grid's rows 1 to the last as the working copy "C:\TempTRV"; false with the error
// text when it cannot be written.
bool WriteWorkingCopy(const TStringGrid& grid, QString* errorText);
