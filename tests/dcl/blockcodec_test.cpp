/*
 * Checks the block codec and the chunked stream layout built on it, through round trips, exact
 * byte layouts and damaged inputs that must end in EReadError. Compress and Decompress wrap the
 * raw calls: each sizes an output vector, lets the codec fill it and trims it to the count the
 * codec returns. The stream tests then read a layout by hand with ReadStreamInt to confirm that a
 * total comes first and a length comes before each chunk.
 */
#include "dcl/blockcodec.h"
#include "dcl/dclstreams.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// CompressBound gives room for the worst case, so CompressBlock never runs short; the vector is
// then cut to the bytes written.
Bytes Compress(const Bytes& source)
{
    Bytes out(CompressBound(source.size()));
    out.resize(CompressBlock(source, out));
    return out;
}

// DecompressBlock writes only into the room it is given and throws EReadError rather than go past
// it, as the damaged cases below show; the result is cut to the count it returns.
Bytes Decompress(const Bytes& block, std::size_t room = 65535)
{
    Bytes out(room);
    out.resize(DecompressBlock(block, out));
    return out;
}

} // namespace

TEST(BlockCodec, EqualBytesBecomeOneRunItem)
{
    const Bytes source(1000, 0x5A);
    const Bytes block = Compress(source);
    // Flag, control word with only its first bit set, run of 1000 - 16 = 0x3D8.
    EXPECT_EQ(block, (Bytes{0x40, 0x80, 0x00, 0x00, 0x03, 0xD8, 0x5A}));
    EXPECT_EQ(Decompress(block), source);
}

TEST(BlockCodec, BlocksThatDoNotShrinkAreStored)
{
    // Ten distinct bytes cannot shrink, so the block is the 0x80 flag followed by the bytes
    // unchanged; an empty source gives the flag alone.
    const Bytes source = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Bytes expected = {0x80};
    expected.insert(expected.end(), source.begin(), source.end());
    EXPECT_EQ(Compress(source), expected);
    EXPECT_EQ(Decompress(expected), source);
    EXPECT_EQ(Compress({}), Bytes{0x80});
}

TEST(BlockCodec, RoundTripsTextNoiseAndRuns)
{
    Bytes text;
    const QByteArray phrase = "CQ CQ DE UA3ABC UA3ABC K ";
    // The 25-byte phrase repeats 200 times, giving exactly 5000 bytes.
    while (text.size() < 5000)
        text.insert(text.end(), phrase.begin(), phrase.end());
    // 32781 bytes is also the chunk length of the compressed stream, so the noise fills one whole
    // chunk.
    Bytes noise(32781);
    QRandomGenerator random(7);
    for (auto& b : noise)
        b = std::uint8_t(random.bounded(256));
    Bytes mixed = text;
    // Mixed is the text, then 5000 zeros, then the first 300 noise bytes.
    mixed.insert(mixed.end(), 5000, 0);
    mixed.insert(mixed.end(), noise.begin(), noise.begin() + 300);
    for (const Bytes* source : {&text, &noise, &mixed}) {
        const Bytes block = Compress(*source);
        // At most one byte over the source: the stored form adds only its flag, so even noise
        // costs a single byte.
        EXPECT_LE(block.size(), source->size() + 1);
        EXPECT_EQ(Decompress(block), *source);
    }
    // Repetition must let the text shrink below a quarter, 1250 bytes.
    EXPECT_LT(Compress(text).size(), text.size() / 4);
}

TEST(BlockCodec, DamagedBlocksFailCleanly)
{
    const struct { const char* what; Bytes block; std::size_t room; } cases[] = {
        {"empty", {}, 100},
        {"copy before the output's start", {0x40, 0x80, 0x00, 0x05, 0x00}, 100},
        {"copy offset one past the output", {0x40, 0x40, 0x00, 'a', 0x00, 0x20}, 100},
        {"item cut short", {0x40, 0x80, 0x00, 0x00, 0x01}, 100},
        {"control word cut short", {0x40, 0x80}, 100},
        {"run past the output", {0x40, 0x80, 0x00, 0x00, 0x0F, 0xFF, 0x41}, 1000},
        {"literal past the output", {0x40, 0x00, 0x00, 'a', 'b', 'c'}, 2},
        {"stored past the output", {0x80, 1, 2, 3}, 2},
    };
    // Each damaged block must throw EReadError into an output of its listed room; the tag names
    // the case in a failure.
    for (const auto& c : cases) {
        Bytes out(c.room);
        EXPECT_THROW(DecompressBlock(c.block, out), EReadError) << c.what;
    }
}

TEST(CompressedStream, ChunksOf32781BytesWithTotalInFront)
{
    EXPECT_EQ(CompressedStreamBytes({}), QByteArray(4, '\0'));   // only the total 0

    // 32781 + 10 bytes give one full chunk and a second chunk of 10, so the layout holds two
    // length-prefixed blocks after the total.
    QByteArray data(32781 + 10, 'x');
    const QByteArray layout = CompressedStreamBytes(data);
    TMemoryStream s(layout);
    const int total = ReadStreamInt(s);
    // The total counts everything after its own four bytes.
    EXPECT_EQ(total, layout.size() - 4);
    const int first = ReadStreamInt(s);
    // Skips the first block's bytes to land on the second block's length.
    s.SetPosition(s.Position() + first);
    const int second = ReadStreamInt(s);
    // The two four-byte lengths plus both blocks make up the total exactly.
    EXPECT_EQ(8 + first + second, total);   // two blocks
    EXPECT_EQ(DecodeCompressedStream(layout), data);
}

TEST(CompressedStream, StopsWhenTheSourceEndsEarly)
{
    TMemoryStream source(QByteArray("abcdef")), dest;
    // The writer is asked for 100000 bytes, but the source holds six; it stops there and writes a
    // layout for those six.
    WriteCompressedStream(source, dest, 100000);
    EXPECT_EQ(DecodeCompressedStream(dest.Bytes()), QByteArray("abcdef"));
    // Nothing follows the layout: the write leaves the destination's position at its end.
    EXPECT_EQ(dest.Position(), dest.Size());
}

TEST(CompressedStream, DamagedLayoutsRaiseTheReadError)
{
    // Builds the four bytes of an int as held in memory, for the totals and block lengths of the
    // damaged layouts.
    auto le = [](int v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    const QByteArray good = CompressedStreamBytes("hello hello hello");
    const QByteArray cases[] = {
        QByteArray("\x01\x00", 2),                           // short total
        le(-5),                                              // negative total
        le(100),                                             // total beyond the stream
        le(70000) + le(69996) + QByteArray(69996, 'a'),      // block longer than the buffer
        le(8) + le(6) + QByteArray("\x40\x80\x00", 3),       // block beyond the stream
        le(4) + le(1) + QByteArray("\x80", 1),               // block beyond the total
        good.left(good.size() - 1),                          // cut short
    };
    // Each layout must raise EReadError; the first 40 hex digits tag a failure.
    for (const QByteArray& layout : cases)
        EXPECT_THROW(DecodeCompressedStream(layout), EReadError) << layout.toHex().left(40).data();
}
