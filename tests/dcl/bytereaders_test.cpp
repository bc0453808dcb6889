/*
 * Feeds every byte reader good layouts, then each prefix of them and single-byte damage, to hold
 * the rule stated on the test. The layouts come from the library's own writers, plus a LIFO buffer
 * layout written out by hand. Readers may answer or raise any Exception, which readAll swallows,
 * so only another kind of exception or a crash fails the test.
 */
#include "dcl/bytereaders.h"
#include "dcl/dclcontainer.h"
#include "dcl/dclstreams.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

// Every reader answers or raises one of the library's exceptions for any bytes, never more:
// truncations and random flips of good layouts.
TEST(ByteReaders, DamagedInputFailsCleanly)
{
    TMemoryStream strings, graphic;
    WriteStringsBlock(strings, {"one", "two"}, true);
    TBitmap bitmap(3, 3);
    WriteGraphicBlock(graphic, bitmap, true, -1);
    // The 27-byte buffer header is followed by one item: a length of 2 and "ab".
    const QByteArray lifo = QByteArray("\x17\0\0\0@DclBufferStream-V0.1@\0\x02\0\0\0ab", 33);
    TDclImageList images;
    auto* strip = static_cast<TDclImageListItem*>(images.Add());
    strip->SetWidth(2);
    strip->SetHeight(2);
    strip->SetMasked(true);
    strip->Add(&bitmap, nullptr);
    strip->Description = "x";
    TMemoryStream imageStream;
    images.SaveToStream(imageStream, true);
    TDclStringList lines;
    static_cast<TDclStringListItem*>(lines.Add())->Lines = QStringList({"a"});
    TMemoryStream lineFile;
    WriteStreamShortString(lineFile, ContainerSignature(3));
    lines.SaveToStream(lineFile, true);
    const QByteArray layouts[] = {strings.Bytes(), graphic.Bytes(), lifo, imageStream.Bytes(), lineFile.Bytes()};
    // These calls first confirm that the good layouts read: the saved image list as kind 0 with
    // offsets, and the line file with the 3 its signature was written with.
    EXPECT_EQ(dclreaders::ContainerStream(imageStream.Bytes(), 0, true), 1);
    EXPECT_EQ(dclreaders::ContainerFile(lineFile.Bytes()), 3);

    EXPECT_EQ(dclreaders::StringsBlock(strings.Bytes(), true), QStringList({"one", "two"}));
    EXPECT_EQ(dclreaders::GraphicBlock(graphic.Bytes(), true).size(), QSize(3, 3));
    EXPECT_EQ(dclreaders::LifoBuffer(lifo), 1);

    QRandomGenerator random(16);
    auto readAll = [](const QByteArray& bytes) {
        const auto guarded = [](auto f) {
            try {
                f();
            } catch (const Exception&) {
            }
        };
        guarded([&] { dclreaders::CompressedStream(bytes); });
        guarded([&] { dclreaders::CodecBlock(bytes.mid(4)); });
        guarded([&] { dclreaders::LifoBuffer(bytes); });
        guarded([&] { dclreaders::WaveData(bytes); });
        guarded([&] { dclreaders::WaveBlock(bytes, true); });
        guarded([&] { dclreaders::StringsBlock(bytes, true); });
        guarded([&] { dclreaders::StringsBlock(bytes, false); });
        guarded([&] { dclreaders::GraphicBlock(bytes, true); });
        guarded([&] { dclreaders::ShortString(bytes); });
        // Each of the four container kinds is tried both with and without offsets.
        for (int kind = 0; kind < 4; ++kind)
            for (bool offsets : {false, true})
                guarded([&] { dclreaders::ContainerStream(bytes, kind, offsets); });
        guarded([&] { dclreaders::ContainerFile(bytes); });
    };
    for (const QByteArray& good : layouts) {
        // Prefixes run from the empty array up to all but the last byte.
        for (qsizetype cut = 0; cut < good.size(); ++cut)
            readAll(good.left(cut));
        for (int round = 0; round < 200; ++round) {
            QByteArray bad = good;
            // One byte at a random index gets a random value; the fixed seed repeats the same 200
            // damaged copies per layout on every run.
            bad[random.bounded(int(bad.size()))] = char(random.bounded(256));
            readAll(bad);
        }
    }
}
