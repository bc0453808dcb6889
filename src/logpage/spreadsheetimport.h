#pragma once

#include <QString>

class TStringGrid;

// Reads the first worksheet of `fileName` (a program path) into the grid: the range from A1 to
// the last used cell, the sheet's first row in grid row 0, followed by two empty rows. False,
// with the message for the operator, when the sheet cannot be read; the grid is then unchanged.
bool ImportPageFromExcel(TStringGrid& grid, const QString& fileName, QString* errorText);
