#pragma once

#include <QByteArray>
#include <optional>

namespace platform {

// Uncompressed PCM sound from a RIFF/WAVE file.
struct WaveData {
    int channels = 1;
    int sampleRate = 0;
    int bitsPerSample = 0;   // 8 or 16
    QByteArray samples;
};

// Nothing for bytes that are not 8- or 16-bit PCM in a RIFF/WAVE container, or are cut short.
std::optional<WaveData> parseWave(const QByteArray& bytes);

} // namespace platform
