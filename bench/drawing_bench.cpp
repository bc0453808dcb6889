// What drawing over rectangles at the limits of int costs on a small bitmap: it should follow
// the bitmap's size (microseconds), not the rectangle's.
#include "benchenvironment.h"

#include "dcl/bitmaps.h"
#include "dcl/gradientfill.h"
#include "toolkit/tcanvas.h"

#include <benchmark/benchmark.h>
#include <limits>

namespace {

constexpr int kLo = std::numeric_limits<int>::min(), kHi = std::numeric_limits<int>::max();

const TRect kRects[] = {Rect(0, 0, kHi, kHi), Rect(kLo, kLo, kHi, kHi), Rect(-50000, -50000, 50000, 50000)};

void BM_FocusRectOverHugeRectangle(benchmark::State& state)
{
    TBitmap paper(256, 256);
    const TRect r = kRects[state.range(0)];
    for (auto _ : state) {
        paper.Canvas()->DrawFocusRect(r);
        benchmark::DoNotOptimize(paper.Canvas()->Pixels(0, 0));
    }
}

void BM_MaskFromCanvasOverHugeRectangle(benchmark::State& state)
{
    TBitmap paper(256, 256);
    const TRect r = kRects[state.range(0)];
    for (auto _ : state) {
        TBitmap mask, image;
        CreateMaskFromCanvas(paper.Canvas(), r, &mask, clWhite, &image);
        benchmark::DoNotOptimize(image.Width());
    }
}

void BM_OffScreenGradientOverHugeRectangle(benchmark::State& state)
{
    TBitmap paper(256, 256);
    const TRect r = kRects[state.range(0)];
    const std::vector<TColor> colors = {clRed, clGreen, clBlue, clYellow};
    for (auto _ : state) {
        FillGradient(paper.Canvas(), r, gstSquare, 0, dclbmp::OffScreen, nullptr, &colors);
        benchmark::DoNotOptimize(paper.Canvas()->Pixels(0, 0));
    }
}

} // namespace

BENCHMARK(BM_FocusRectOverHugeRectangle)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MaskFromCanvasOverHugeRectangle)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OffScreenGradientOverHugeRectangle)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
