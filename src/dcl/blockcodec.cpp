/*
 * Codes one block in the format set out in blockcodec.h. CompressBlock walks the source once, and
 * at each position chooses a run of equal bytes, a back copy or a literal. Back copies are found
 * through a hash table of recent three-byte sequences. Each item adds one bit to a control word,
 * which goes into two bytes reserved before its group of 16. When the coded form grows past the
 * source, the block is rewritten in stored form. DecompressBlock reads control words high bit
 * first and checks each item against both spans before writing.
 */
#include "dcl/blockcodec.h"

#include "toolkit/sysutils.h"
#include "toolkit/tstream.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr std::uint8_t kCompressed = 0x40, kStored = 0x80;
constexpr std::uint16_t kEmpty = 0xFFFF;
constexpr std::size_t kWindow = 4096, kMaxCopy = 18, kMinRun = 16, kMaxRun = 4095;

// Maps three bytes to a 12-bit index into the 4096-entry table.
unsigned Hash(const std::uint8_t* p)
{
    const unsigned h = ((((unsigned(p[0]) << 4) ^ p[1]) << 4) ^ p[2]) * 40543u;
    return (h >> 4) & 0xFFF;
}

} // namespace

std::size_t CompressBlock(std::span<const std::uint8_t> source, std::span<std::uint8_t> dest)
{
    // Only the first kMaxCodecBlock bytes are coded, and the room check runs before anything is
    // written.
    const std::size_t count = std::min(source.size(), kMaxCodecBlock);
    if (dest.size() < CompressBound(count))
        throw Exception(QStringLiteral("LZRW Error!"));
    // Holds the last position seen for each hash, or kEmpty for none. Positions fit 16 bits
    // without meeting kEmpty because a hashed position is at most 65532.
    std::vector<std::uint16_t> table(4096, kEmpty);
    const std::uint8_t* src = source.data();
    std::uint8_t* out = dest.data();

    out[0] = kCompressed;
    // Bytes 1 and 2 are kept for the first control word, and items start at 3. The loop ends once
    // the output passes the source's length.
    std::size_t controlAt = 1, o = 3, pos = 0;
    unsigned control = 0, items = 0;
    while (pos < count && o <= count) {
        if (items == 16) {
            out[controlAt] = std::uint8_t(control >> 8);
            out[controlAt + 1] = std::uint8_t(control);
            controlAt = o;
            o += 2;
            control = 0;
            items = 0;
        }
        std::size_t run = 1;
        while (pos + run < count && run < kMaxRun && src[pos + run] == src[pos])
            ++run;
        unsigned bit = 1;
        if (run >= kMinRun) {
            // A run of 20 bytes b gives 00 00 04 b. The leading zero makes the offset field 0,
            // which is how the decoder tells runs from copies.
            const std::size_t n = run - kMinRun;
            out[o++] = 0;
            out[o++] = std::uint8_t(n >> 8);
            out[o++] = std::uint8_t(n);
            out[o++] = src[pos];
            pos += run;
        } else {
            std::size_t length = 0, offset = 0;
            if (pos + 3 <= count) {
                const unsigned h = Hash(src + pos);
                const std::uint16_t candidate = table[h];
                // The hashed position is only a hint: the length is found by comparing bytes, and
                // a collision gives a length under 3 and so a literal.
                if (candidate != kEmpty && pos - candidate < kWindow) {
                    offset = pos - candidate;
                    while (length < kMaxCopy && pos + length < count
                           && src[candidate + length] == src[pos + length])
                        ++length;
                }
                table[h] = std::uint16_t(pos);
            }
            if (length >= 3) {
                // The offset is 1 to 4095 because the table is updated after the lookup, and the
                // length 3 to 18 fits four bits. Offset 10 with length 5 gives 00 A2.
                const unsigned word = unsigned(offset << 4) | unsigned(length - 3);
                out[o++] = std::uint8_t(word >> 8);
                out[o++] = std::uint8_t(word);
                pos += length;
            } else {
                out[o++] = src[pos++];
                bit = 0;
            }
        }
        control = (control << 1) | bit;
        ++items;
    }
    // The last, shorter group is shifted so its first item still sits at bit 15.
    control <<= 16 - items;
    out[controlAt] = std::uint8_t(control >> 8);
    out[controlAt + 1] = std::uint8_t(control);

    // An empty source leaves o at 3 and comes out as the flag byte alone.
    if (o > count) {
        out[0] = kStored;
        if (count)
            std::memcpy(out + 1, src, count);
        return count + 1;
    }
    return o;
}

std::size_t DecompressBlock(std::span<const std::uint8_t> source, std::span<std::uint8_t> dest)
{
    if (source.empty())
        throw EReadError();
    const std::uint8_t* in = source.data();
    const std::size_t length = source.size();
    std::uint8_t* out = dest.data();
    const std::size_t room = dest.size();

    // Any flag other than kStored is read as compressed.
    if (in[0] == kStored) {
        const std::size_t n = length - 1;
        if (n > room)
            throw EReadError();
        if (n)
            std::memcpy(out, in + 1, n);
        return n;
    }

    auto need = [&](std::size_t at, std::size_t bytes) {
        if (at + bytes > length)
            throw EReadError();
    };
    std::size_t i = 1, o = 0;
    // items at 16 makes the first pass read a control word. A control word at the very end of the
    // block ends it.
    unsigned control = 0, items = 16;
    while (i < length) {
        if (items == 16) {
            need(i, 2);
            control = unsigned(in[i]) << 8 | in[i + 1];
            i += 2;
            items = 0;
            if (i >= length)
                break;
        }
        const bool literal = !(control & 0x8000);
        control <<= 1;
        ++items;
        if (literal) {
            if (o >= room)
                throw EReadError();
            out[o++] = in[i++];
            continue;
        }
        need(i, 2);
        const unsigned word = unsigned(in[i]) << 8 | in[i + 1];
        const std::size_t offset = word >> 4;
        if (offset == 0) {
            need(i, 4);
            // The run length is 12 bits, from the low half of the second byte and the whole third
            // byte, plus 16.
            const std::size_t run = ((std::size_t(in[i + 1]) & 0x0F) << 8 | in[i + 2]) + kMinRun;
            if (run > room - o)
                throw EReadError();
            std::memset(out + o, in[i + 3], run);
            o += run;
            i += 4;
        } else {
            const std::size_t copy = (word & 0x0F) + 3;
            if (offset > o || copy > room - o)
                throw EReadError();
            // Copying byte by byte lets overlapping copies repeat: offset 1 with length 5 writes
            // the last byte five times.
            for (std::size_t k = 0; k < copy; ++k, ++o)
                out[o] = out[o - offset];
            i += 2;
        }
    }
    return o;
}
