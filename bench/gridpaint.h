#pragma once

// Repaints of a log page grid for the benchmarks: the grid laid out off screen at a screen's
// size, its cells painted as the log page window paints them, rendered once per iteration.

#include "logpage/logcellpaint.h"
#include "toolkit/tstringgrid.h"

#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

inline void PlaceGridForPainting(TStringGrid& grid)
{
    grid.Widget()->setAttribute(Qt::WA_DontShowOnScreen);
    grid.SetBounds(0, 0, 1280, 900);
    grid.Widget()->show();
    grid.SetDefaultColWidth(80);
    grid.SetDefaultRowHeight(16);
}

inline void RenderLogPageEachIteration(benchmark::State& state, TStringGrid& grid, const LogCellStyle& style)
{
    grid.OnDrawCell = [&](TComponent*, int col, int row, TRect rect, TGridDrawState st) {
        PaintLogCell(grid, *grid.Canvas(), col, row, rect, st, style);
    };
    QImage image(grid.Width(), grid.Height(), QImage::Format_RGB32);
    for (auto _ : state) {
        grid.Widget()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
