// Peak memory of reading a page of empty lines, per file size: the rise of the process's resident
// memory while the page is read into a grid, and that rise divided by the file's size. Lines end
// in CR LF (as the program writes them) or in a lone LF (the most cells a byte can give).

#include "logpage/pagelayout.h"
#include "platform/files.h"
#include "toolkit/tstringgrid.h"

#include "support/peakmemory.h"

#include "benchenvironment.h"

#include <benchmark/benchmark.h>

namespace {

QString g_folder;

void BM_PageOfEmptyLines(benchmark::State& state)
{
    const qsizetype size = qsizetype(state.range(0)) << 20;
    const bool lfOnly = state.range(1) != 0;
    const QString path = g_folder + QStringLiteral("/empty.trv");
    {
        QByteArray bytes(size, '\n');
        if (!lfOnly)
            for (qsizetype i = 0; i + 1 < size; i += 2)
                bytes[i] = '\r';
        QString error;
        if (!platform::writeFileAtomically(path, bytes, &error)) {
            state.SkipWithError("cannot write the page");
            return;
        }
    }
    long long growth = 0;
    int rows = 0;
    for (auto _ : state) {
        TStringGrid grid(nullptr);
        const PeakMemory peak;
        QString error;
        if (!ReadPageFile(grid, path, LogPageHeaders(), &error))
            state.SkipWithError("read failed");
        growth = peak.GrowthBytes();
        rows = grid.RowCount();
    }
    state.counters["rows"] = rows;
    state.counters["peak_MB"] = double(growth) / (1 << 20);
    state.counters["peak_per_file_byte"] = double(growth) / double(size);
}

} // namespace

// File size in MB, and whether lines end in a lone LF.
BENCHMARK(BM_PageOfEmptyLines)
    ->ArgsProduct({{16, 64, 256}, {0, 1}})
    ->ArgNames({"MB", "lf"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    const BenchEnvironment root(argc, argv);
    g_folder = root.Root();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
