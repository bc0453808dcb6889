// What drawing over rectangles at the limits of int costs on a small bitmap: it should follow
// the bitmap's size (microseconds), not the rectangle's.
#include "benchenvironment.h"

#include "dcl/bitmaps.h"
#include "dcl/gradientfill.h"
#include "support/peakmemory.h"
#include "toolkit/tcanvas.h"

#include <benchmark/benchmark.h>
#include <algorithm>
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

// A one-pixel line across a 200 x 200 bitmap from and to ±64M pixels: solid diagonal, then
// dashed; the line across the whole range of int.
void BM_LongLine(benchmark::State& state)
{
    constexpr int k64M = 1 << 26;
    TBitmap paper(200, 200);
    paper.Canvas()->Pen()->SetStyle(state.range(0) == 1 ? psDash : psSolid);
    const TPoint from = state.range(0) == 2 ? TPoint{kLo, kLo} : TPoint{-k64M, -k64M / 3};
    const TPoint to = state.range(0) == 2 ? TPoint{kHi, kHi} : TPoint{k64M, k64M / 3};
    long long growth = 0;
    for (auto _ : state) {
        const PeakMemory peak;
        paper.Canvas()->MoveTo(from.X, from.Y);
        paper.Canvas()->LineTo(to.X, to.Y);
        benchmark::DoNotOptimize(paper.Canvas()->Pixels(100, 100));
        growth = std::max(growth, peak.GrowthBytes());
    }
    state.counters["peak_MB"] = double(growth) / (1 << 20);
}

// A 3D frame as wide as int over the huge rectangles.
void BM_WideFrame3D(benchmark::State& state)
{
    TBitmap paper(200, 200);
    for (auto _ : state) {
        TRect r = kRects[state.range(0)];
        paper.Canvas()->Frame3D(r, clRed, clBlue, kHi);
        benchmark::DoNotOptimize(paper.Canvas()->Pixels(0, 0));
    }
}

} // namespace

BENCHMARK(BM_LongLine)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WideFrame3D)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FocusRectOverHugeRectangle)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MaskFromCanvasOverHugeRectangle)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OffScreenGradientOverHugeRectangle)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
