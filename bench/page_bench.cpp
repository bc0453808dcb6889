// One run measures the page of 100,000 contacts: reading it into the grid, writing it, writing
// the working copy, repainting one screen with the filter set, and the floor (the file's bytes
// read and decoded alone). The last line is "page read ratio: R" (page read time / floor time).

#include "benchpage.h"
#include "gridpaint.h"
#include "collectingreporter.h"

#include "logpage/logcellpaint.h"
#include "logpage/pagelayout.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "toolkit/tstringgrid.h"

#include "benchenvironment.h"
#include "support/pagebytes.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kContacts = 100000;
// This date marks the last 50 records of the generated page, so the repaint has today's rows to
// highlight.
const QString kToday = QStringLiteral("14.05.2024");
// BuildPage takes the call from index (i * 5) % 8, and this call sits at index 1. That index comes
// up when i % 8 == 5, so records 5, 13, 21 and so on match the filter.
const QString kFilter = QStringLiteral("RA3DXQ");

// Both paths are set in main before any benchmark runs, and every benchmark below reads them.
QString g_pagePath;
QString g_writePath;

std::unique_ptr<TStringGrid> LoadedGrid()
{
    auto grid = std::make_unique<TStringGrid>(nullptr);
    QString error;
    // A failed read ends the whole process, because the benchmarks that need a loaded grid cannot
    // run without one.
    if (!ReadPageFile(*grid, g_pagePath, LogPageHeaders(), &error))
        qFatal("page read failed: %s", qPrintable(error));
    return grid;
}

// No grid is involved here: only the page's bytes are read and decoded from CP1251. This time is
// the denominator of the ratio printed at the end.
void BM_Floor(benchmark::State& state)
{
    for (auto _ : state) {
        QString error;
        const auto bytes = platform::readWholeFile(g_pagePath, &error);
        QString text = platform::fromCp1251(*bytes);
        benchmark::DoNotOptimize(text.data());
    }
}

void BM_PageRead(benchmark::State& state)
{
    TStringGrid grid(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        // Emptying the grid between reads is left out of the timed part.
        grid.SetRowCount(2);   // a page is opened into an emptied grid
        state.ResumeTiming();
        QString error;
        if (!ReadPageFile(grid, g_pagePath, LogPageHeaders(), &error))
            state.SkipWithError("read failed");
    }
    state.counters["rows"] = grid.RowCount();
}

// The grid is loaded once, and each iteration writes it again over the same file.
void BM_PageWrite(benchmark::State& state)
{
    const auto grid = LoadedGrid();
    for (auto _ : state) {
        QString error;
        if (!WritePageFile(*grid, g_writePath, &error))
            state.SkipWithError("write failed");
    }
}

void BM_WorkingCopy(benchmark::State& state)
{
    const auto grid = LoadedGrid();
    // main creates the drive C root before any benchmark runs, so this path can be written.
    const QString path = platform::hostPath(QStringLiteral("C:\\TempTRV"));
    for (auto _ : state) {
        QString error;
        if (!WritePageFile(*grid, path, &error))
            state.SkipWithError("working copy failed");
    }
}

// One full screen repaint with the filter set, at the end of a page of state.range(0) contacts.
void BM_PaintScreen(benchmark::State& state)
{
    const int contacts = int(state.range(0));
    auto grid = std::make_unique<TStringGrid>(nullptr);
    std::vector<QString> cells;
    for (const QString& h : LogPageHeaders())
        cells.push_back(h);
    for (QStringList& row : BuildPage(contacts, kToday))
        for (QString& cell : row)
            cells.push_back(std::move(cell));
    grid->SetTable(std::move(cells), 14);
    PlaceGridForPainting(*grid);
    // Asking for the top row to be the row count leaves the grid at the page's end, where the
    // records dated today are.
    grid->SetTopRow(grid->RowCount());
    LogCellStyle style;
    style.filterText = kFilter;
    style.todayText = kToday;
    RenderLogPageEachIteration(state, *grid, style);
    state.counters["visible_rows"] = grid->VisibleRowCount();
}

} // namespace

BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkingCopy)->Unit(benchmark::kMillisecond);
// Registering 1,000 contacts alongside 100,000 shows whether a screen's repaint depends on the
// page's length.
BENCHMARK(BM_PaintScreen)->Arg(1000)->Arg(kContacts)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    const BenchEnvironment root(argc, argv);
    QDir().mkpath(platform::driveRoot(QLatin1Char('C')));

    g_pagePath = root.FilePath(QStringLiteral("page.trv"));
    g_writePath = root.FilePath(QStringLiteral("saved.trv"));
    QString error;
    // The page is written only once. If that fails, the program returns 1 before any benchmark
    // runs.
    if (!platform::writeFileAtomically(g_pagePath, PageFileBytes(BuildPage(kContacts, kToday), 14), &error)) {
        std::fprintf(stderr, "cannot write the page: %s\n", qPrintable(error));
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // operator[] yields 0 for a name that never ran, for example one left out by a benchmark
    // filter, and that leads to "n/a" and exit code 1.
    const double floor = reporter.seconds["BM_Floor"];
    const double read = reporter.seconds["BM_PageRead"];
    if (floor <= 0 || read <= 0) {
        std::printf("page read ratio: n/a\n");
        return 1;
    }
    // For example, a 120 ms read against a 40 ms floor prints "page read ratio: 3.00".
    std::printf("page read ratio: %.2f\n", read / floor);
    return 0;
}
