#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The library's block codec: LZ copies of up to 18 bytes within 4095 bytes back, runs of 16 to
// 4111 equal bytes, and blocks that would not shrink stored as they are.
//
// Layout: a flag byte (0x40 compressed, 0x80 stored); stored: the bytes follow unchanged;
// compressed: groups of a 16-bit control word (high byte first, bit 15 for the first item) and
// up to 16 items: a literal byte (bit 0), a 2-byte copy (offset << 4 | length - 3) or a 4-byte
// run (0, length - 16 as 12 bits, the byte) (bit 1).

constexpr std::size_t kMaxCodecBlock = 65535;

// The room a compressed block of `count` source bytes may need: the stored form is count + 1,
// and the compressor may pass the source's length by one item and a control word before it stops.
constexpr std::size_t CompressBound(std::size_t count) { return count + 8; }

// Compresses at most kMaxCodecBlock bytes into dest (at least CompressBound(source.size()) bytes)
// and answers the compressed length.
std::size_t CompressBlock(std::span<const std::uint8_t> source, std::span<std::uint8_t> dest);

// Decompresses one block into dest and answers the length. A block that is empty, that copies
// from before the output's start, that ends inside an item or would pass dest's end raises
// EReadError; nothing outside the two spans is touched.
std::size_t DecompressBlock(std::span<const std::uint8_t> source, std::span<std::uint8_t> dest);
