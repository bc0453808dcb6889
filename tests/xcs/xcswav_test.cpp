/*
 * Tests the WAV reader and the TxcsWav player against an in-memory sound backend. WAVE files are
 * built byte by byte in the test, so each header field can be set or broken on purpose. The
 * fixture installs a fresh MemorySound before each test and logs the OnPlayBefore and OnPlayAfter
 * events into a list. Play is then driven from a file, from stored data, from a system event and
 * from a resource, and the test checks the busy rules and when the beep is used instead.
 */
#include "doubles/memorysound.h"
#include "support/testfiles.h"

#include "platform/sound.h"
#include "platform/wavefile.h"
#include "xcs/xcswav.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Little-endian encoding of the low bytes of v; for example, Le(0x1234, 2) gives the bytes 0x34
// 0x12.
QByteArray Le(quint32 v, int bytes)
{
    QByteArray b(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

// A RIFF/WAVE file with the given format fields and samples.
QByteArray Wave(int format, int channels, int rate, int bits, const QByteArray& samples, const QByteArray& extraChunk = {})
{
    // Byte rate and block align are derived from the other fields. For 2 channels at 8000 Hz and
    // 16 bits they come to 32000 and 4.
    QByteArray fmt = Le(format, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * channels * bits / 8, 4)
        + Le(channels * bits / 8, 2) + Le(bits, 2);
    // The fmt chunk is always 16 bytes, and the optional chunk goes between fmt and data so the
    // reader has to skip it.
    QByteArray body = "WAVE" + QByteArray("fmt ") + Le(16, 4) + fmt + extraChunk + QByteArray("data") + Le(samples.size(), 4) + samples;
    // The RIFF size counts everything after its own field, starting at "WAVE".
    return "RIFF" + Le(body.size(), 4) + body;
}

TEST(WaveFile, ReadsPcmAndRefusesTheRest)
{
    const QByteArray samples("\x01\x02\x03\x04", 4);
    // The LIST chunk has an odd size of 3 and is followed by a pad byte, so the reader must round
    // chunk sizes up to even to find the data chunk.
    const auto wave = platform::parseWave(Wave(1, 2, 8000, 16, samples, QByteArray("LIST") + Le(3, 4) + "abc" + '\0'));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->channels, 2);
    EXPECT_EQ(wave->sampleRate, 8000);
    EXPECT_EQ(wave->bitsPerSample, 16);
    EXPECT_EQ(wave->samples, samples);

    EXPECT_FALSE(platform::parseWave(Wave(2, 1, 8000, 16, samples)));            // compressed
    EXPECT_FALSE(platform::parseWave(Wave(1, 1, 8000, 24, samples)));            // 24-bit
    // Removing two bytes leaves the data chunk shorter than the 4 bytes its header declares.
    EXPECT_FALSE(platform::parseWave(Wave(1, 1, 8000, 8, samples).chopped(2)));  // cut short
    EXPECT_FALSE(platform::parseWave("RIFX"));
}

class WavTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The raw pointer is taken before ownership moves into installSound, so the test can
        // inspect what was played.
        auto s = std::make_unique<platform::MemorySound>();
        sound = s.get();
        platform::installSound(std::move(s));
        wav.OnPlayBefore = [this](TComponent*) { order << QStringLiteral("before"); };
        wav.OnPlayAfter = [this](TComponent*) { order << QStringLiteral("after"); };
    }
    platform::MemorySound* sound = nullptr;
    TxcsWav wav{nullptr};
    QStringList order;
    // 800 mono 8-bit samples at 8000 Hz last 0.1 s, and 0x80 is the midpoint of unsigned 8-bit
    // PCM.
    const QByteArray tone = Wave(1, 1, 8000, 8, QByteArray(800, '\x80'));
};

TEST_F(WavTest, PlaysFromAFileOrTheStoredData)
{
    QTemporaryDir dir;
    WriteBytes(dir.filePath(QStringLiteral("ding.wav")), tone);
    wav.SetFileName(dir.filePath(QStringLiteral("ding.wav")));
    wav.Looped = true;
    EXPECT_TRUE(wav.Play());
    ASSERT_EQ(sound->waves.size(), 1);
    EXPECT_EQ(sound->waves[0].bytes, tone);
    EXPECT_EQ(sound->waves[0].options, (platform::WaveOptions{true, true, false, true}));
    EXPECT_EQ(order, (QStringList{"before", "after"}));

    // Busy: the default gives up at once; without NoWaitIfBusy the old sound is replaced.
    wav.PlayFrom = pfDFM;
    wav.SetData(tone);
    // The looped file sound is still busy, and by default Play gives up instead of waiting.
    EXPECT_FALSE(wav.Play());
    wav.NoWaitIfBusy = false;
    EXPECT_TRUE(wav.Play());
    wav.NoStopSound = true;
    // With NoStopSound the busy sound is not replaced, so only two waves are ever recorded.
    EXPECT_FALSE(wav.Play());
    EXPECT_EQ(sound->waves.size(), 2);
    wav.Stop();
    EXPECT_FALSE(sound->waveBusy());
}

TEST_F(WavTest, EventsAndMissingSoundsFallBackToTheBeep)
{
    wav.PlayFrom = pfSystemEvent;
    EXPECT_TRUE(wav.Play());
    // A system event is recorded as a beep in played, not as wave bytes.
    EXPECT_EQ(sound->played, (QList<platform::MemorySound::Played>{platform::MemorySound::beepOf()}));

    wav.PlayFrom = pfFile;
    wav.SetFileName(QStringLiteral("C:\\nowhere.wav"));
    EXPECT_FALSE(wav.Play());                // NoDefaultSound: silence
    EXPECT_EQ(sound->played.size(), 1);
    wav.NoDefaultSound = false;
    wav.PlayFrom = pfResource;
    // A resource source with no wave to play falls back to the beep once NoDefaultSound is off,
    // and still nothing reaches waves.
    EXPECT_TRUE(wav.Play());
    EXPECT_EQ(sound->played.size(), 2);
    EXPECT_TRUE(sound->waves.isEmpty());
}

} // namespace
