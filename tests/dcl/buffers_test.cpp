/*
 * Tests the LIFO buffer's size limit and disposal rules, its stream layout, and the wave object's
 * checked loading, data property and file round trips. Items are heap blocks made by Block. The
 * buffer hands them to OnDisposeItem when it drops them, while Pop and refused pushes leave them
 * with the caller, who frees them. Wave builds a small RIFF layout whose form tag can be swapped
 * to get a layout the wave reader rejects.
 */
#include "dcl/dclbuffers.h"
#include "dcl/dclstreams.h"
#include "dcl/dclwave.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace {

void* Block(const char* text)
{
    // The text is copied with its terminator into a malloc'd block, so items can be freed with
    // std::free.
    const std::size_t n = std::strlen(text) + 1;
    void* block = std::malloc(n);
    std::memcpy(block, text, n);
    return block;
}

QStringList Items(TDclBuffer& buffer)
{
    QStringList items;
    // Walks from First through Next until IsEnd says the node is past the last.
    for (void* node = buffer.First(); !buffer.IsEnd(node); node = buffer.Next(node))
        items << static_cast<const char*>(buffer.ItemOf(node));
    return items;   // oldest first
}

QByteArray Wave(const QByteArray& form = "WAVE")
{
    // The layout is 4 + 4 + 4 + 4 + 4 + 16 + 4 + 6 = 46 bytes; only the form tag varies.
    QByteArray b = "RIFF" + QByteArray("\x24\0\0\0", 4) + form + "fmt " + QByteArray("\x10\0\0\0", 4);
    b += QByteArray("\x01\0\x01\0\x44\xAC\0\0\x88\x58\x01\0\x02\0\x10\0", 16);
    return b + "data" + QByteArray("\x02\0\0\0\x01\x02", 6);
}

} // namespace

TEST(LifoBuffer, FullBufferDropsItsOldest)
{
    QStringList disposed;
    TDclDynLIFOBuffer buffer;
    buffer.OnDisposeItem = [&](TDclBuffer*, void* item) {
        disposed << static_cast<const char*>(item);
        std::free(item);
    };
    // With a limit of three, the fourth push drops A, the oldest, through OnDisposeItem.
    buffer.MaxSize = 3;
    for (const char* s : {"A", "B", "C", "D"})
        buffer.Push(Block(s));
    EXPECT_EQ(disposed, QStringList({"A"}));
    EXPECT_EQ(Items(buffer), QStringList({"B", "C", "D"}));
    void* top = buffer.Pop();
    EXPECT_STREQ(static_cast<const char*>(top), "D");   // popped, not disposed
    std::free(top);
    EXPECT_EQ(buffer.Count(), 2);

    buffer.MaxSize = 1;   // a limit of one clears the buffer on every push
    buffer.Push(Block("E"));
    buffer.Push(Block("F"));
    EXPECT_EQ(Items(buffer), QStringList({"F"}));
    // Pushing E onto B and C under a limit of one disposed C and then B, and pushing F disposed E.
    EXPECT_EQ(disposed, QStringList({"A", "C", "B", "E"}));   // Clear goes from the newest

    buffer.DropOldest = false;   // refused, and the caller keeps the item
    void* kept = Block("G");
    EXPECT_FALSE(buffer.Push(kept));
    EXPECT_EQ(Items(buffer), QStringList({"F"}));
    std::free(kept);

    for (int limit : {0, -5}) {   // no room at all: refused even when dropping the oldest
        TDclDynLIFOBuffer none;
        none.MaxSize = limit;
        void* item = Block("H");
        EXPECT_FALSE(none.Push(item));
        EXPECT_TRUE(none.IsEmpty());
        std::free(item);
    }
}

TEST(LifoBuffer, StreamLayoutRoundTrip)
{
    TDclDynLIFOBuffer empty;
    TMemoryStream nothing;
    empty.SaveToStream(nothing);
    // The header alone is a four-byte length of 23, then the 22-character signature and its
    // terminator: 27 bytes in all.
    EXPECT_EQ(nothing.Bytes(), QByteArray("\x17\0\0\0@DclBufferStream-V0.1@\0", 27));

    TDclDynLIFOBuffer buffer;
    // Item sizes come from this callback, so each string is stored with its terminator.
    auto sizes = [](TDclBuffer*, void* item, int& size) { size = int(std::strlen(static_cast<char*>(item)) + 1); };
    buffer.OnGetItemSize = sizes;
    for (const char* s : {"one", "two", "three"})
        buffer.Push(Block(s));
    TMemoryStream s;
    buffer.SaveToStream(s);
    // Each item follows the header as a four-byte length and its bytes, so "one" takes 4 + 4.
    EXPECT_EQ(s.Bytes().mid(27), QByteArray("\x04\0\0\0one\0\x04\0\0\0two\0\x06\0\0\0three\0", 26));

    TDclDynLIFOBuffer loaded;
    // Loading replaces this item: only the three loaded items remain.
    loaded.Push(Block("old"));
    s.SetPosition(0);
    loaded.LoadFromStream(s);
    EXPECT_EQ(Items(loaded), QStringList({"one", "two", "three"}));
    EXPECT_NE(loaded.ItemOf(loaded.First()), buffer.ItemOf(buffer.First()));   // new copies

    // A length of 4 followed by "abc" is not the buffer's header, so loading reads nothing and
    // keeps the items.
    TMemoryStream other(QByteArray("\x04\0\0\0abc\0rest", 12));
    loaded.LoadFromStream(other);
    EXPECT_EQ(loaded.Count(), 3);   // another header: unchanged

    // Ends inside the second item: the read error, the first item kept.
    TMemoryStream cut(s.Bytes().left(27 + 8 + 6));
    TDclDynLIFOBuffer partial;
    // The cut of 27 + 8 + 6 bytes holds the header, the whole first item and six bytes of the
    // second: its length and two of its four bytes.
    EXPECT_THROW(partial.LoadFromStream(cut), EReadError);
    EXPECT_EQ(Items(partial), QStringList({"one"}));
    // An item length of -1 after a good header also raises the read error.
    TMemoryStream negative(s.Bytes().left(27) + QByteArray("\xFF\xFF\xFF\xFF", 4));
    EXPECT_THROW(partial.LoadFromStream(negative), EReadError);

    // A bounded buffer that keeps its items takes what fits and frees the blocks it refuses.
    const struct { int maxSize; bool dropOldest; QStringList items; } bounded[] = {
        {2, false, {"one", "two"}},
        {0, true, {}},
        {2, true, {"two", "three"}},
    };
    for (const auto& b : bounded) {
        TDclDynLIFOBuffer buffer;
        buffer.MaxSize = b.maxSize;
        buffer.DropOldest = b.dropOldest;
        s.SetPosition(0);
        // With a limit of 2, keeping items stops after "one" and "two", while dropping the oldest
        // ends with "two" and "three"; a limit of 0 takes nothing.
        buffer.LoadFromStream(s);
        EXPECT_EQ(Items(buffer), b.items) << b.maxSize;
    }
}

TEST(Wave, ExaminedLoad)
{
    TDclWave wave;
    int changes = 0;
    wave.OnChange = [&](TDclObject*) { ++changes; };
    TMemoryStream good(Wave());
    // The load checks the RIFF layout before taking it and fires OnChange once.
    wave.LoadFromStream(good);
    EXPECT_EQ(wave.Data(), Wave());
    EXPECT_EQ(wave.GetSize(), Wave().size());
    EXPECT_EQ(changes, 1);

    TMemoryStream shortOne("RIFF" + QByteArray("\x04\0\0\0", 4) + "WAVE");
    // A layout that ends right after the form tag raises the read error.
    EXPECT_THROW(wave.LoadFromStream(shortOne), EReadError);
    TMemoryStream notWave(Wave("AVI "));
    try {
        wave.LoadFromStream(notWave);
        FAIL();
    } catch (const EInvalidWave& e) {
        // The message comes back with its placeholder unfilled.
        EXPECT_EQ(e.Message(), "TDclWave: Cannot open file %s");
    }
    EXPECT_EQ(wave.Data(), Wave());   // kept

    TMemoryStream none;
    // An empty stream empties the wave instead of raising an error.
    wave.LoadFromStream(none);
    EXPECT_TRUE(wave.IsEmpty());
    EXPECT_EQ(wave.GetSize(), 0);
}

TEST(Wave, DataPropertyBlocksAndFiles)
{
    TDclWave wave;
    TMemoryStream source(Wave());
    wave.LoadFromStream(source);

    TMemoryStream data;
    wave.WriteData(data);
    // WriteData puts the byte count, 0x2E = 46, in front of the layout.
    EXPECT_EQ(data.Bytes(), QByteArray("\x2E\0\0\0", 4) + Wave());
    for (bool compressed : {false, true}) {
        TMemoryStream block;
        WriteWaveBlock(block, wave, compressed);
        if (!compressed) {
            // Uncompressed, the block is the same bytes as WriteData.
            EXPECT_EQ(block.Bytes(), data.Bytes());
        }
        block.SetPosition(0);
        TDclWave copy;
        ReadWaveBlock(block, copy, compressed);
        EXPECT_EQ(copy.Data(), Wave());
    }
    // A declared length of 0x0FFFFFFF with only 46 bytes behind it raises the read error.
    TMemoryStream huge(QByteArray("\xFF\xFF\xFF\x0F", 4) + Wave());
    TDclWave other;
    EXPECT_THROW(other.ReadData(huge), EReadError);

    QTemporaryDir dir;
    const QString path = dir.filePath("a.wav");
    wave.SaveToFile(path);
    EXPECT_EQ(TDclWave::CreateFromFile(path)->Data(), Wave());
    // A file that does not exist raises EFOpenError.
    EXPECT_THROW(other.LoadFromFile(dir.filePath("missing.wav")), EFOpenError);

    TDclWave assigned;
    assigned.Assign(&wave);
    EXPECT_EQ(assigned.Data(), Wave());
    // Assigning null empties the wave.
    assigned.Assign(nullptr);
    EXPECT_TRUE(assigned.IsEmpty());
}
