#pragma once

#include "logpage/pagelayout.h"
#include "toolkit/tstringgrid.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

// The bytes of a page file holding `rows`, `colCount` cells each (missing cells empty), written
// as the program writes its grid.
inline QByteArray PageFileBytes(const std::vector<QStringList>& rows, int colCount)
{
    if (rows.empty())
        return {};
    std::vector<QString> cells;
    cells.reserve(rows.size() * size_t(colCount));
    for (const QStringList& row : rows)
        for (int c = 0; c < colCount; ++c)
            cells.push_back(c < row.size() ? row[c] : QString());
    TStringGrid grid(nullptr);
    grid.SetTable(cells, colCount);
    return EncodeGridRows(grid, 0, grid.RowCount() - 1);
}
