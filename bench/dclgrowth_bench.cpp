// How the library's buffers and image strips grow: each operation below is done N times, and the
// printed complexity shows whether the whole costs N or N squared.

#include "benchenvironment.h"

#include "dcl/dclbuffers.h"
#include "dcl/imagestrip.h"
#include "toolkit/tcanvas.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

void* Item()
{
    return std::calloc(1, 8);
}

// Saving walks the items from the oldest to the newest.
void BM_SaveBufferToStream(benchmark::State& state)
{
    TDclDynLIFOBuffer buffer;
    buffer.OnGetItemSize = [](TDclBuffer*, void*, int& size) { size = 8; };
    for (std::int64_t i = 0; i < state.range(0); ++i)
        buffer.Push(Item());
    for (auto _ : state) {
        TMemoryStream stream;
        buffer.SaveToStream(stream);
        benchmark::DoNotOptimize(stream.Size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveBufferToStream)->RangeMultiplier(2)->Range(1 << 10, 1 << 14)->Complexity(benchmark::oN);

// Half of the pushes find the buffer full and drop its oldest item.
void BM_PushIntoFullBuffer(benchmark::State& state)
{
    for (auto _ : state) {
        TDclDynLIFOBuffer buffer;
        buffer.MaxSize = std::int32_t(state.range(0) / 2);
        for (std::int64_t i = 0; i < state.range(0); ++i)
            buffer.Push(Item());
        benchmark::DoNotOptimize(buffer.Count());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PushIntoFullBuffer)->RangeMultiplier(2)->Range(1 << 10, 1 << 14)->Complexity(benchmark::oN);

// Masked 16 x 16 images added one by one, up to the widest strip (2048 of them).
void BM_AddMaskedImages(benchmark::State& state)
{
    TBitmap image(16, 16);
    image.Canvas()->Brush()->SetColor(clRed);
    image.Canvas()->FillRect(Rect(4, 4, 12, 12));
    for (auto _ : state) {
        TDclImageListItem strip(16, 16);
        strip.SetMasked(true);
        for (std::int64_t i = 0; i < state.range(0); ++i)
            strip.AddMasked(&image, clWhite);
        benchmark::DoNotOptimize(strip.Count());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AddMaskedImages)->RangeMultiplier(2)->Range(64, 2048)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
