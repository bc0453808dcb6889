// Peak memory of reading a page of empty lines, per file size: the rise of the process's resident
// memory while the page is read into a grid, and that rise divided by the file's size. Lines end
// in CR LF (as the program writes them) or in a lone LF (the most cells a byte can give).
// Peak memory of closing a page opened from a file whose one remark fills it: the working copy
// written and compared with the file, and the comparison alone.

#include "app/programroutines.h"
#include "logpage/pagefiles.h"
#include "logpage/pagelayout.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "toolkit/tstringgrid.h"

#include "support/pagebytes.h"
#include "support/peakmemory.h"

#include "benchenvironment.h"

#include <QDir>
#include <QFile>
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

void BM_CloseOneLinePage(benchmark::State& state)
{
    const qsizetype size = qsizetype(state.range(0)) << 20;
    const QString page = QStringLiteral("C:\\TRV\\long.trv");
    QDir().mkpath(platform::hostPath(QStringLiteral("C:\\TRV")));
    {
        std::vector<QStringList> rows(2, QStringList(14, QString()));
        rows[0][0] = QStringLiteral("1");
        rows[0][13] = QString(size, QLatin1Char('x'));
        QString error;
        if (!platform::writeFileAtomically(platform::hostPath(page), PageFileBytes(rows, 14), &error)) {
            state.SkipWithError("cannot write the page");
            return;
        }
    }
    // Opened as the open command does: the bytes read become the working copy's.
    TStringGrid grid(nullptr);
    QByteArray bytes;
    QString error;
    if (!ReadPageFile(grid, platform::hostPath(page), LogPageHeaders(), &error, &bytes)) {
        state.SkipWithError("read failed");
        return;
    }
    LogPageRead(grid, bytes);
    bytes = QByteArray();
    long long closing = 0;
    long long comparing = 0;
    for (auto _ : state) {
        QFile::remove(platform::hostPath(QStringLiteral("C:\\TempTRV")));
        const PeakMemory peak;
        bool equal = WriteWorkingCopy(grid, &error) && FilesAreEqual(QStringLiteral("C:\\TempTRV"), page);
        closing = peak.GrowthBytes();
        const PeakMemory comparison;
        equal = equal && FilesAreEqual(QStringLiteral("C:\\TempTRV"), page);
        comparing = comparison.GrowthBytes();
        if (!equal)
            state.SkipWithError("the unchanged page compared as changed");
    }
    state.counters["close_peak_MB"] = double(closing) / (1 << 20);
    state.counters["compare_peak_MB"] = double(comparing) / (1 << 20);
}

} // namespace

// File size in MB, and whether lines end in a lone LF.
BENCHMARK(BM_PageOfEmptyLines)
    ->ArgsProduct({{16, 64, 256}, {0, 1}})
    ->ArgNames({"MB", "lf"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// File size in MB.
BENCHMARK(BM_CloseOneLinePage)->Arg(50)->ArgName("MB")->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    const BenchEnvironment root(argc, argv);
    g_folder = root.Root();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
