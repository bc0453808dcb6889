// What one styled hint costs: the window's size, the screen copy and the composed picture.
#include "doubles/memoryscreen.h"

#include "components/hintmanager.h"
#include "components/hintwindows.h"
#include "components/paintroutines.h"
#include "components/sthtml.h"
#include "platform/screen.h"
#include "toolkit/tapplication.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

const QString kHint = QStringLiteral("Сохраняет выбранные цвета для последующих сеансов  работы.");

// The simple style is set up here: a transparent background, a shadow 41 transparent, offset by 13
// and unblurred, 9-pixel margins and a maximum width of 230. Only BM_SimplyHintShown calls this.
void Configure(TstHintManager& m)
{
    m.stStyle()->Background()->SetMode(bgsTransparent);
    m.stStyle()->Shadow()->SetTransparency(41);
    m.stStyle()->Shadow()->SetOffset(13);
    m.stStyle()->Shadow()->SetBlur(0);
    m.stStyle()->Painting()->SetTransparency(0);
    m.SetMarginH(9);
    m.SetMarginV(9);
    m.SetMaxWidth(230);
    m.SetStyle(hsSimply);
}

void BM_SimplyHintShown(benchmark::State& state)
{
    // Each hint benchmark builds its own application object and hint manager before its window, so
    // neither benchmark inherits the other's settings.
    TApplication app;
    auto* m = new TstHintManager(&app);
    Configure(*m);
    TstSimplyHintWindow w(nullptr);
    for (auto _ : state) {
        // Each iteration both sizes the hint, with 1000 as the width limit, and shows it. The time
        // therefore covers the measuring and the composing of the picture that is read back below.
        const TRect r = w.CalcHintRect(1000, kHint, nullptr);
        w.ActivateHint(r, kHint);
        benchmark::DoNotOptimize(w.Surface().Image().constBits());
    }
}

void BM_EllipseHintShown(benchmark::State& state)
{
    TApplication app;
    auto* m = new TstHintManager(&app);   // the ellipse preset
    // No style is set here, so the window paints with whatever the manager starts with.
    TstEllipseHintWindow w(nullptr);
    for (auto _ : state) {
        const TRect r = w.CalcHintRect(1000, kHint, nullptr);
        w.ActivateHint(r, kHint);
        benchmark::DoNotOptimize(w.Surface().Image().constBits());
    }
    (void)m;
}

// The shadow rectangle starts at 13, 13, the same offset Configure gives the hint shadow. The
// registered arguments 0 and 6 are passed as the fifth argument of DrawRoundShadow.
void BM_RoundShadow(benchmark::State& state)
{
    TBitmap b(300, 120);
    for (auto _ : state)
        DrawRoundShadow(b, Rect(13, 13, 300, 120), 41, clBlack, int(state.range(0)), 0);
}

// A markup hint whose one tag holds the given number of bytes of attributes: the time grows
// with the tag's length, not with its square.
void BM_MarkupLongTag(benchmark::State& state)
{
    QString tag = QStringLiteral("<FONT");
    // Each pass adds 40 characters, so the tag overshoots the requested length by less than 40.
    // For 10,240 it takes 256 passes and ends at 5 + 10,240 = 10,245 characters.
    while (tag.size() < state.range(0))
        tag += QStringLiteral(" a COLOR=BLUE SIZE=-1 FACE=\"DejaVu Sans\"");
    const QString text = QStringLiteral("a") + tag + QStringLiteral(" SIZE=14>b</FONT>c");
    TBitmap b(1, 1);
    for (auto _ : state) {
        // The font size is reset before each render so every iteration starts from size 10.
        b.Canvas()->Font()->SetSize(10);
        TstHtml html;
        html.Init(&b, text, Rect(0, 0, 230, 0));
        TRect used;
        html.Render(used);
        benchmark::DoNotOptimize(used);
    }
    // N is the requested length, not the exact tag length, which is at most 39 characters longer.
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_MarkupLongTag)->RangeMultiplier(2)->Range(10 << 10, 40 << 10)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_SimplyHintShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EllipseHintShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundShadow)->Arg(0)->Arg(6)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The offscreen platform is chosen only when none is set, and it must be set before
    // QApplication reads the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The in-memory screen service is installed once, before any benchmark runs, and every hint
    // window then takes its screen copy from it.
    platform::installScreenService(std::make_unique<platform::MemoryScreen>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
