// Row operations on a page of 100,000 contacts, and the spreadsheet exchange of the largest page
// the worksheet format holds (65,534 records with the header and entry rows).

#include "benchenvironment.h"
#include "logpage/gridrows.h"
#include "logpage/spreadsheetwriter.h"
#include "platform/spreadsheetreader.h"
#include "toolkit/tstringgrid.h"

#include <benchmark/benchmark.h>

namespace {

// The page has records + 2 rows of 14 cells. The first and last rows are empty, as a header row
// and an entry row would be, and cell (r, c) of every other row reads "Ячейка r/c".
std::unique_ptr<TStringGrid> Page(int records)
{
    std::vector<QString> cells;
    cells.reserve(size_t(records + 2) * 14);
    for (int r = 0; r < records + 2; ++r) {
        for (int c = 0; c < 14; ++c)
            cells.push_back(r == 0 || r == records + 1 ? QString() : QStringLiteral("Ячейка %1/%2").arg(r).arg(c));
    }
    auto grid = std::make_unique<TStringGrid>(nullptr);
    grid->SetTable(cells, 14);
    return grid;
}

// After the timed insertion and renumbering, the row is deleted untimed. Every iteration therefore
// starts from the same 100,002 rows.
void BM_InsertAboveRowOne(benchmark::State& state)
{
    auto grid = Page(100000);
    for (auto _ : state) {
        InsertRowAt(*grid, 1);
        RenumberRows(*grid);
        state.PauseTiming();
        DeleteGridRow(*grid, 1);
        state.ResumeTiming();
    }
}

// This mirrors the insertion benchmark: the timed deletion and renumbering, then an untimed
// reinsertion to restore the row count.
void BM_DeleteRowOne(benchmark::State& state)
{
    auto grid = Page(100000);
    for (auto _ : state) {
        DeleteGridRow(*grid, 1);
        RenumberRows(*grid);
        state.PauseTiming();
        InsertRowAt(*grid, 1);
        state.ResumeTiming();
    }
}

void BM_EncodeGridAsXls(benchmark::State& state)
{
    // Page(65533) gives 65,535 rows: 65,533 filled records plus the empty first and last rows.
    const auto grid = Page(65533);
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeGridAsXls(*grid));
}

void BM_ReadWorksheetStream(benchmark::State& state)
{
    // The bytes are encoded once, outside the loop, so only the reading of the worksheet stream is
    // timed.
    const QByteArray bytes = EncodeGridAsXls(*Page(65533));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::readWorksheetStream(bytes, nullptr));
}

} // namespace

BENCHMARK(BM_InsertAboveRowOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteRowOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeGridAsXls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWorksheetStream)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
