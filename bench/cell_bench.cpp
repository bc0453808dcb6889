// A page whose remarks cell holds one line of megabytes: one repaint of the grid, with the page's
// own cell painting and the filter set to that cell's text, so both the default text and the
// highlighted one are drawn. Reports the time of one repaint.

#include "benchenvironment.h"
#include "gridpaint.h"
#include "logpage/logcellpaint.h"
#include "logpage/pagelayout.h"
#include "toolkit/tstringgrid.h"

#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_PaintMegabyteCell(benchmark::State& state)
{
    const int megabytes = int(state.range(0));
    const QString huge(megabytes * 1024 * 1024, QLatin1Char('W'));
    auto grid = std::make_unique<TStringGrid>(nullptr);
    std::vector<QString> cells;
    for (const QString& h : LogPageHeaders())
        cells.push_back(h);
    for (int row = 1; row <= 2; ++row)
        for (int col = 0; col < 14; ++col)
            cells.push_back(row == 1 && col == 13 ? huge : QString());
    grid->SetTable(std::move(cells), 14);
    PlaceGridForPainting(*grid);
    LogCellStyle style;
    style.filterText = huge;
    RenderLogPageEachIteration(state, *grid, style);
}

} // namespace

BENCHMARK(BM_PaintMegabyteCell)->Arg(20)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
