// The WAVE reader: no crash and no copy beyond the input on any bytes; a sound it reads is one
// the player can open (PCM of 8 or 16 bits, 1 to 8 channels, a positive rate) with no more
// samples than the file holds, and written again as a plain file it reads back the same.

#include "platform/wavefile.h"
#include "support/fuzzsupport.h"

#include <QtEndian>

namespace {

QByteArray Le(quint32 value, int bytes)
{
    const quint32 little = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char*>(&little), bytes);
}

QByteArray PlainFile(const platform::WaveData& wave)
{
    const int frameBytes = wave.channels * wave.bitsPerSample / 8;
    const QByteArray format = Le(1, 2) + Le(quint32(wave.channels), 2) + Le(quint32(wave.sampleRate), 4)
        + Le(quint32(wave.sampleRate) * quint32(frameBytes), 4) + Le(quint32(frameBytes), 2)
        + Le(quint32(wave.bitsPerSample), 2);
    QByteArray body = "WAVEfmt " + Le(16, 4) + format + "data" + Le(quint32(wave.samples.size()), 4) + wave.samples;
    if (wave.samples.size() % 2)
        body += '\0';
    return "RIFF" + Le(quint32(body.size()), 4) + body;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    std::optional<platform::WaveData> wave;
    {
        fuzz::MemoryBound bound(2 * std::size_t(size) + (64 << 10), "wave read");
        wave = platform::parseWave(bytes);
    }
    if (!wave)
        return 0;
    fuzz::Check(wave->channels >= 1 && wave->channels <= 8, "channels the player takes");
    fuzz::Check(wave->sampleRate > 0, "a positive rate");
    fuzz::Check(wave->bitsPerSample == 8 || wave->bitsPerSample == 16, "8 or 16 bits");
    fuzz::Check(wave->samples.size() <= bytes.size(), "no more samples than bytes");

    const std::optional<platform::WaveData> again = platform::parseWave(PlainFile(*wave));
    fuzz::Check(again.has_value(), "a plain file of what was read is read");
    fuzz::Check(again->channels == wave->channels && again->sampleRate == wave->sampleRate
                    && again->bitsPerSample == wave->bitsPerSample && again->samples == wave->samples,
                "a plain file reads back the same");
    return 0;
}
