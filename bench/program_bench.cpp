// The program as the operator meets it:
// - start-up: a bare Qt window (bare_window), stock Qt widgets of the main window's kind
//   (plain_form_window) and the station log (station_log_start), each a program beside this one,
//   timed from exec until its main window is mapped, painted and idle (the splash's designed half
//   second passes at once under a test clock); medians of alternating runs;
// - adding one contact by the button and by Enter on pages of 1,000, 10,000 and 100,000 contacts,
//   the repaint included;
// - opening a page of 100,000 contacts through the window (its first showing and paint included)
//   against the page reader alone;
// each of these repeated, with the median and the best of the repetitions printed.
// The last lines are "startup ratio: R", "add ms at 100000: M" and "open ratio: R".

#include "benchpage.h"
#include "collectingreporter.h"
#include "displayplatform.h"

#include "doubles/memoryprocesses.h"
#include "doubles/memoryshell.h"
#include "doubles/memorysound.h"
#include "support/pagebytes.h"

#include "windows/logpage/tform5.h"
#include "windows/main/createforms.h"
#include "windows/main/tform1.h"
#include "logpage/pagelayout.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/paths.h"
#include "platform/processes.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "toolkit/dialogs.h"
#include "toolkit/tapplication.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kStartupRounds = 11;
constexpr int kRepetitions = 5;
const QString kToday = QStringLiteral("14.05.2024");

// ---------------------------------------------------------------- start-up children

double MedianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double TimeChild(const QString& program)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The program finds its map pictures in the folder it starts in: the build folder, as the
    // start script runs it; elsewhere the missing picture's notice would wait for an answer.
    child.setWorkingDirectory(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    QElapsedTimer timer;
    timer.start();
    child.start(program, {});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        std::fprintf(stderr, "start-up child %s failed\n", qPrintable(program));
        return -1;
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

// Alternating runs, so that a busy moment of the machine falls on all sides alike.
double MeasureStartup()
{
    struct Child {
        const char* name;
        const char* program;
        std::vector<double> times;
        double median = 0;
    };
    Child children[] = {{"bare window", "bare_window", {}}, {"plain Qt form window", "plain_form_window", {}},
                        {"station log", "station_log_start", {}}};
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    for (int round = -1; round < kStartupRounds; ++round) {   // round -1 warms the caches and the drive root
        for (Child& child : children) {
            const double ms = TimeChild(folder + QLatin1String(child.program));
            if (ms <= 0)
                return -1;
            if (round >= 0)
                child.times.push_back(ms);
        }
    }
    for (Child& child : children) {
        child.median = MedianOf(child.times);
        std::printf("start-up %s ms: median %.1f, best %.1f\n", child.name, child.median,
                    *std::min_element(child.times.begin(), child.times.end()));
    }
    std::printf("plain form ratio: %.2f\n", children[1].median / children[0].median);
    return children[2].median / children[0].median;
}

// ---------------------------------------------------------------- the program in this process

// Answers the open dialog with the page to open and every box with its default.
class BenchResponder : public DialogResponder {
public:
    QString nextFile;
    int MessageBox(const MessageBoxRequest&) override { return IDOK; }
    void ModalForm(TForm&) override {}
    QString FileDialog(const FileDialogRequest&) override { return nextFile; }
};

BenchResponder g_responder;

QString PagePath(int contacts)
{
    return QStringLiteral("C:\\TRV\\bench%1.trv").arg(contacts);
}

void Pump()
{
    QCoreApplication::processEvents();
}

void ClosePage()
{
    if (Form1->PageOpen())
        Form5->Close();
    Pump();
}

void OpenPage(int contacts)
{
    ClosePage();
    g_responder.nextFile = PagePath(contacts);
    Form1->N2Click();
    Pump();
}

enum class AddBy { Button, Enter };

// One contact with a callsign the page has never seen, so the last-contact search runs the
// whole page as it does for a new correspondent.
void AddOne(AddBy path, int serial)
{
    Form1->ComboBox4->SetText(QStringLiteral("UA9X%1").arg(serial));
    if (path == AddBy::Button) {
        Form1->SpeedButton1MouseDown();
        Form1->SpeedButton1MouseUp();
    } else {
        int key = VK_RETURN;
        Form1->FormKeyDown(key, 0);
        key = VK_RETURN;
        Form1->FormKeyUp(key, 0);
    }
    Pump();
}

void BM_Add(benchmark::State& state, AddBy path)
{
    const int contacts = int(state.range(0));
    OpenPage(contacts);
    if (Form5->StringGrid1->RowCount() != contacts + 2) {
        state.SkipWithError("the page did not open");
        return;
    }
    int serial = 0;
    for (auto _ : state)
        AddOne(path, ++serial);
    ClosePage();
}

void BM_AddByButton(benchmark::State& state) { BM_Add(state, AddBy::Button); }
void BM_AddByEnter(benchmark::State& state) { BM_Add(state, AddBy::Enter); }

void BM_OpenThroughWindow(benchmark::State& state)
{
    const int contacts = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        ClosePage();
        g_responder.nextFile = PagePath(contacts);
        state.ResumeTiming();
        Form1->N2Click();
        Pump();
    }
    ClosePage();
}

void BM_PageReader(benchmark::State& state)
{
    const QString path = platform::hostPath(PagePath(int(state.range(0))));
    TStringGrid grid(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        grid.SetRowCount(2);
        state.ResumeTiming();
        QString error;
        if (!ReadPageFile(grid, path, LogPageHeaders(), &error))
            state.SkipWithError("read failed");
    }
}

// The part of an add that may grow with the page: writing the working copy's bytes.
void BM_WriteWorkingCopyBytes(benchmark::State& state)
{
    const QString path = platform::hostPath(PagePath(int(state.range(0))));
    const QByteArray bytes = *platform::readWholeFile(path, nullptr);
    const QString copy = platform::hostPath(QStringLiteral("C:\\TRV\\benchcopy.trv"));
    for (auto _ : state) {
        QString error;
        if (!platform::writeFileAtomically(copy, bytes, &error))
            state.SkipWithError("write failed");
    }
}

void WritePages()
{
    for (int contacts : {1000, 10000, 100000}) {
        QString error;
        if (!platform::writeFileAtomically(platform::hostPath(PagePath(contacts)),
                                           PageFileBytes(BuildPage(contacts, kToday), 14), &error))
            qFatal("cannot write the page: %s", qPrintable(error));
    }
}

void StartProgram()
{
    platform::installKeyboard(std::make_unique<platform::MemoryKeyboard>());
    platform::installSound(std::make_unique<platform::MemorySound>());
    platform::installShell(std::make_unique<platform::MemoryShell>());
    platform::installProcesses(std::make_unique<platform::MemoryProcesses>());
    dialogs::SetResponder(&g_responder);
    CreateAllForms();
    Application->MainForm()->Show();
    Pump();
}

} // namespace

BENCHMARK(BM_AddByButton)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
BENCHMARK(BM_AddByEnter)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
BENCHMARK(BM_WriteWorkingCopyBytes)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
BENCHMARK(BM_OpenThroughWindow)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
BENCHMARK(BM_PageReader)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);

int main(int argc, char** argv)
{
    ChooseDisplayPlatform();

    QTemporaryDir root;
    qputenv("TRV_ROOT", root.path().toLocal8Bit());
    // Each contact added looks its callsign up at once: the page is asked of this machine, where
    // no service listens, never of the real service.
    if (qEnvironmentVariableIsEmpty("TRV_LOOKUP_SERVICE"))
        qputenv("TRV_LOOKUP_SERVICE", "http://127.0.0.1:9");
    QDir().mkpath(platform::driveRoot(QLatin1Char('C')));
    QApplication qtApp(argc, argv);
    const double startupRatio = MeasureStartup();
    TApplication application;
    Application->SetTitle(QStringLiteral("Аппаратный журнал TRV..."));
    QDir().mkpath(platform::hostPath(QStringLiteral("C:\\TRV")));
    WritePages();
    StartProgram();

    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Each figure is the median and the best of the repetitions (each a mean over its runs), in
    // milliseconds; the closing lines take the best, the least disturbed by other work on the machine.
    const std::string repeated = "/repeats:" + std::to_string(kRepetitions) + "/real_time";
    const auto median = [&](const std::string& name) {
        const auto it = reporter.seconds.find(name + repeated + "_median");
        return it == reporter.seconds.end() ? -1.0 : it->second * 1e3;
    };
    const auto best = [&](const std::string& name) {
        const auto it = reporter.bestSeconds.find(name + repeated);
        return it == reporter.bestSeconds.end() ? -1.0 : it->second * 1e3;
    };
    const auto print = [&](const std::string& what, const std::string& name) {
        std::printf("%s: median %.1f ms, best %.1f ms\n", what.c_str(), median(name), best(name));
    };
    for (const char* path : {"BM_AddByButton", "BM_AddByEnter"})
        for (int contacts : {1000, 10000, 100000})
            print(std::string(path) + " at " + std::to_string(contacts), std::string(path) + "/" + std::to_string(contacts));
    print("file write alone at 1000", "BM_WriteWorkingCopyBytes/1000");
    print("file write alone at 100000", "BM_WriteWorkingCopyBytes/100000");
    print("open through the window", "BM_OpenThroughWindow/100000");
    print("page reader", "BM_PageReader/100000");
    const double open = best("BM_OpenThroughWindow/100000"), read = best("BM_PageReader/100000");

    std::printf("startup ratio: %.2f\n", startupRatio);
    std::printf("add ms at 100000: %.1f\n", std::max(best("BM_AddByButton/100000"), best("BM_AddByEnter/100000")));
    std::printf("open ratio: %.2f\n", open > 0 && read > 0 ? open / read : -1.0);
    std::fflush(stdout);
    // The windows are left to the end of the process, as the program leaves them at exit.
    std::_Exit(0);
}
