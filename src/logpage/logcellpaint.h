#pragma once

#include "toolkit/tstringgrid.h"
#include "toolkit/types.h"

#include <QString>

class SettingsStore;

// What the log page's cell drawing needs from the window: the page filter, today's date as the
// date column writes it, and the colours of the colour scheme.
struct LogCellStyle {
    QString filterText;   // cells equal to it are highlighted; empty: no highlight
    QString todayText;    // rows from the first one dated today get coloured row numbers
    TColor todayColor = RGB(166, 202, 240);
    TColor filterTextColor = RGB(255, 255, 255);
    TColor filterBackColor = RGB(128, 0, 0);

    // The first row dated today, remembered while the grid's cells stay the same, so that a
    // repaint does not scan a long page once per cell; after a change only the rows from the
    // first changed one are looked at again.
    struct TodayCache {
        const TStringGrid* grid = nullptr;
        quint64 tableId = 0;
        quint64 version = 0;
        QString today;
        int firstRow = -1;
    };
    mutable TodayCache cache;
};

// The colours from the settings store: today lines 30-32, filter text 7-9, filter background
// 10-12; a line that is not a number gives that component's default.
LogCellStyle LogCellStyleFromSettings(const SettingsStore& settings, const QString& filterText,
                                      const QString& todayText);

// The first row r >= 1 whose date cell equals `todayText`, or -1.
int FirstRowDatedToday(const TStringGrid& grid, const QString& todayText);

// Draws over the grid's own drawing of a log page cell: the row numbers from the first row dated
// today to the entry row stand on the today colour, and a cell equal to the filter (fixed cells
// included) is highlighted, over the today colour.
void PaintLogCell(const TStringGrid& grid, TCanvas& canvas, int col, int row, const TRect& rect,
                  TGridDrawState state, const LogCellStyle& style);
