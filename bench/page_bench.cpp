// One run measures the page of 100,000 contacts: reading it into the grid, writing it, writing
// the working copy, repainting one screen with the filter set, and the floor (the file's bytes
// read and decoded alone). The last line is "page read ratio: R" (page read time / floor time).

#include "logpage/logcellpaint.h"
#include "logpage/pagelayout.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "toolkit/tstringgrid.h"

#include "benchenvironment.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int kContacts = 100000;
const QString kToday = QStringLiteral("14.05.2024");
const QString kFilter = QStringLiteral("RA3DXQ");

QString g_pagePath;
QString g_writePath;

std::vector<QStringList> BuildPage(int contacts)
{
    const QStringList bands = {"1.850", "3.650", "7.050", "14.150", "21.200", "28.500"};
    const QStringList modes = {"SSB", "CW", "FT8", "RTTY"};
    const QStringList calls = {"UA3ABC", "RA3DXQ", "RK9UE", "UA0LM", "R7AB", "UN7QX", "EW1AA", "UR5ZZ"};
    const QStringList names = {"Иван", "Сергей", "Александр", "Владимир", "Юрий", "Николай"};
    const QStringList towns = {"Москва", "Новосибирск", "Екатеринбург", "Хабаровск", "Ростов-на-Дону", "Тверь"};
    const QStringList remarks = {"", "", "", "QSL via бюро", "диплом Р-100-О", "тест"};
    std::vector<QStringList> rows;
    rows.reserve(size_t(contacts) + 1);
    for (int i = 1; i <= contacts; ++i) {
        const int h = (i / 40) % 24, m = i % 60, s = (i * 7) % 60;
        rows.push_back({QString::number(i), bands[i % bands.size()], modes[i % modes.size()],
                        calls[(i * 5) % calls.size()], "59", "57", names[i % names.size()],
                        towns[(i * 3) % towns.size()], QStringLiteral("KO%1").arg(i % 100, 2, 10, QChar('0')),
                        QStringLiteral("МО-%1").arg(i % 60), QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QChar('0')).arg(s, 2, 10, QChar('0')),
                        QStringLiteral("%1:%2:%3").arg((h + 21) % 24).arg(m, 2, 10, QChar('0')).arg(s, 2, 10, QChar('0')),
                        i > contacts - 50 ? kToday : QStringLiteral("%1.04.2024").arg(1 + i % 28, 2, 10, QChar('0')),
                        remarks[i % remarks.size()]});
    }
    rows.push_back(QStringList(14, QString()));
    return rows;
}

std::unique_ptr<TStringGrid> LoadedGrid()
{
    auto grid = std::make_unique<TStringGrid>(nullptr);
    QString error;
    if (!ReadPageFile(*grid, g_pagePath, LogPageHeaders(), &error))
        qFatal("page read failed: %s", qPrintable(error));
    return grid;
}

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
        grid.SetRowCount(2);   // a page is opened into an emptied grid
        state.ResumeTiming();
        QString error;
        if (!ReadPageFile(grid, g_pagePath, LogPageHeaders(), &error))
            state.SkipWithError("read failed");
    }
    state.counters["rows"] = grid.RowCount();
}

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
    for (QStringList& row : BuildPage(contacts))
        for (QString& cell : row)
            cells.push_back(std::move(cell));
    grid->SetTable(std::move(cells), 14);
    grid->Widget()->setAttribute(Qt::WA_DontShowOnScreen);
    grid->SetBounds(0, 0, 1280, 900);
    grid->Widget()->show();
    grid->SetDefaultColWidth(80);
    grid->SetDefaultRowHeight(16);
    grid->SetTopRow(grid->RowCount());
    LogCellStyle style;
    style.filterText = kFilter;
    style.todayText = kToday;
    grid->OnDrawCell = [&](TComponent*, int col, int row, TRect rect, TGridDrawState st) {
        PaintLogCell(*grid, *grid->Canvas(), col, row, rect, st, style);
    };
    QImage image(grid->Width(), grid->Height(), QImage::Format_RGB32);
    for (auto _ : state) {
        grid->Widget()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["visible_rows"] = grid->VisibleRowCount();
}

// Prints as the console reporter does and keeps each benchmark's time per iteration.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.iterations > 0)
                seconds[run.benchmark_name()] = run.GetAdjustedRealTime()
                    * benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
};

} // namespace

BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkingCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintScreen)->Arg(1000)->Arg(kContacts)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    const BenchEnvironment root(argc, argv);
    QDir().mkpath(platform::driveRoot(QLatin1Char('C')));

    g_pagePath = root.FilePath(QStringLiteral("page.trv"));
    g_writePath = root.FilePath(QStringLiteral("saved.trv"));
    QString error;
    if (!platform::writeFileAtomically(g_pagePath, EncodePage(BuildPage(kContacts), 14), &error)) {
        std::fprintf(stderr, "cannot write the page: %s\n", qPrintable(error));
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double floor = reporter.seconds["BM_Floor"];
    const double read = reporter.seconds["BM_PageRead"];
    if (floor <= 0 || read <= 0) {
        std::printf("page read ratio: n/a\n");
        return 1;
    }
    std::printf("page read ratio: %.2f\n", read / floor);
    return 0;
}
