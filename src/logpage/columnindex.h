#pragma once

#include <QStringView>

#include <vector>

class TStringGrid;

// Finds the last row of a long grid whose cell in one column reads a given text, without reading
// every row's text: it keeps a hash of each row's cell, brought up to date from the rows the grid
// reports changed (all of them when the grid cannot tell, or for another grid or column).
class ColumnIndex {
public:
    explicit ColumnIndex(int col) : col_(col) {}

    // The last row whose cell in the column equals `text`, or -1.
    int FindLast(const TStringGrid& grid, QStringView text);

private:
    void Update(const TStringGrid& grid);
    void HashRows(const TStringGrid& grid, int first);

    int col_;
    const TStringGrid* grid_ = nullptr;
    quint64 tableId_ = 0;
    quint64 version_ = 0;
    std::vector<quint32> hashes_;   // by row, the low half of each hash
};
