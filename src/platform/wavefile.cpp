/*
 * Parses a RIFF/WAVE file by walking its chunks until the data chunk, keeping the PCM format
 * fields and the sample bytes.
 */
#include "platform/wavefile.h"

#include <QtEndian>

namespace platform {

std::optional<WaveData> parseWave(const QByteArray& bytes)
{
    // The 12-byte header is "RIFF", a size that is not checked, then "WAVE".
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    WaveData wave;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        // A chunk claiming more bytes than remain rejects the file; the unsigned comparison also
        // covers sizes near 4 GiB.
        if (size > quint32(bytes.size() - body))
            return std::nullopt;
        if (id == "fmt ") {
            if (size < 16)
                return std::nullopt;
            const char* f = bytes.constData() + body;
            // Format tag 1 is uncompressed PCM.
            if (qFromLittleEndian<quint16>(f) != 1)   // PCM only
                return std::nullopt;
            wave.channels = qFromLittleEndian<quint16>(f + 2);
            wave.sampleRate = int(qFromLittleEndian<quint32>(f + 4));
            wave.bitsPerSample = qFromLittleEndian<quint16>(f + 14);
            haveFormat = true;
        } else if (id == "data") {
            // A data chunk before any fmt chunk, or with unsupported channels or sample size,
            // rejects the file.
            if (!haveFormat || wave.channels < 1 || wave.channels > 8 || wave.sampleRate <= 0
                || (wave.bitsPerSample != 8 && wave.bitsPerSample != 16))
                return std::nullopt;
            wave.samples = bytes.mid(body, size);
            return wave;
        }
        // Example: a 17-byte chunk at offset 12 moves the walk to 12 + 8 + 17 + 1 = 38.
        at = body + qsizetype(size) + (size & 1);   // chunks are padded to even sizes
    }
    // Chunks ran out without a data chunk.
    return std::nullopt;
}

} // namespace platform
