// The library's block codec and its compressed stream layout: any bytes compress within the
// bound the codec promises and decompress to themselves.

#include "dcl/blockcodec.h"
#include "dcl/dclstreams.h"
#include "support/fuzzsupport.h"

#include <vector>

// Fuzzes the block codec and the compressed stream layout. A prefix of the input, capped at
// kMaxCodecBlock, is compressed into a buffer sized by CompressBound; the result must fit that
// bound and stay within one byte of its source, then decompress back to the source. The whole
// input, uncapped, then goes through the stream encoder and decoder and must return unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> source(data, std::min(size, kMaxCodecBlock));
    std::vector<std::uint8_t> packed(CompressBound(source.size()));
    const std::size_t packedSize = CompressBlock(source, packed);
    fuzz::Check(packedSize <= CompressBound(source.size()), "compressed within the bound");
    // An empty source still has its bound checked, but is not decompressed or compared.
    if (!source.empty()) {
        fuzz::Check(packedSize <= source.size() + 1, "no block grows beyond its stored form");
        std::vector<std::uint8_t> unpacked(source.size());
        const std::size_t n = DecompressBlock({packed.data(), packedSize}, unpacked);
        fuzz::Check(n == source.size() && std::equal(unpacked.begin(), unpacked.end(), source.begin()),
                    "a block decompresses to its source");
    }

    const QByteArray bytes = fuzz::Bytes(data, size);
    fuzz::Check(DecodeCompressedStream(CompressedStreamBytes(bytes)) == bytes,
                "a compressed stream decodes to its source");
    return 0;
}
