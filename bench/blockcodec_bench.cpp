/*
 * These benchmarks time CompressBlock and DecompressBlock on one chunk of kCompressChunk bytes of
 * text-like data. Each one reports its throughput as uncompressed bytes per second.
 */
#include "dcl/blockcodec.h"
#include "dcl/dclstreams.h"

#include <QRandomGenerator>
#include <cstring>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// A chunk like a string list's text: repeated words with some variety.
std::vector<std::uint8_t> TextChunk()
{
    std::vector<std::uint8_t> chunk;
    // The fixed seed makes every run compress the same bytes, so timings can be compared between
    // runs.
    QRandomGenerator random(3);
    const char* words[] = {"UA3ABC ", "14.074 ", "FT8 ", "599 ", "Moscow ", "KO85 ", "\r\n"};
    while (chunk.size() < std::size_t(kCompressChunk)) {
        const char* w = words[random.bounded(7)];
        chunk.insert(chunk.end(), w, w + std::strlen(w));
    }
    // The last word appended can run past the limit, and resizing trims the chunk to exactly
    // kCompressChunk bytes.
    chunk.resize(kCompressChunk);
    return chunk;
}

void BM_CompressChunk(benchmark::State& state)
{
    const auto chunk = TextChunk();
    std::vector<std::uint8_t> out(CompressBound(chunk.size()));
    for (auto _ : state)
        benchmark::DoNotOptimize(CompressBlock(chunk, out));
    state.SetBytesProcessed(state.iterations() * std::int64_t(chunk.size()));
}
BENCHMARK(BM_CompressChunk);

void BM_DecompressChunk(benchmark::State& state)
{
    const auto chunk = TextChunk();
    std::vector<std::uint8_t> block(CompressBound(chunk.size())), out(chunk.size());
    // Only the compressed bytes are kept, so DecompressBlock is handed one exact block. Its output
    // buffer is sized to the original chunk.
    block.resize(CompressBlock(chunk, block));
    for (auto _ : state)
        benchmark::DoNotOptimize(DecompressBlock(block, out));
    state.SetBytesProcessed(state.iterations() * std::int64_t(chunk.size()));
}
BENCHMARK(BM_DecompressChunk);

} // namespace

BENCHMARK_MAIN();
