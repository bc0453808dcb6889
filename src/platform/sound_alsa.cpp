/*
 * Plays tones and wave sounds on ALSA's default device. A tone is built as a faded sine and played
 * on the caller's thread, which it holds for about the tone's length whether or not a device
 * opens. A wave is parsed by parseWave and played on the player_ thread, which stop_ ends between
 * chunks and which clears busy_ when done. playWave always stops and joins the previous thread
 * before starting the next, so at most one plays.
 */
#include "platform/sound_alsa.h"

#include "platform/clock.h"
#include "platform/wavefile.h"

#include <QElapsedTimer>

#include <alsa/asoundlib.h>

#include <cmath>
#include <cstdarg>
#include <numbers>
#include <vector>

namespace platform {
namespace {

// Tones are mono signed 16-bit at this rate.
constexpr unsigned kRate = 48000;
constexpr int kFadeMs = 3;          // ramps at both ends keep the tone from clicking
constexpr int kSlackMs = 150;       // what opening and starting the device may add
constexpr unsigned kLatencyUs = 60000;

void quiet(const char*, int, const char*, int, const char*, ...)
{
    // Without a sound card ALSA would write a line to stderr on every tone.
}

std::vector<int16_t> sineWave(int hz, int ms)
{
    // Example: 440 Hz for 100 ms gives 4800 frames and a fade of min(2400, 144) = 144 frames at
    // each end; a 4 ms tone has 192 frames and a fade of 96.
    const size_t frames = size_t(kRate) * size_t(ms) / 1000;
    const size_t fade = std::min(frames / 2, size_t(kRate) * kFadeMs / 1000);
    std::vector<int16_t> samples(frames);
    const double step = 2 * std::numbers::pi * hz / kRate;
    for (size_t i = 0; i < frames; ++i) {
        // The peak is 0.3 of full scale, about 9830.
        double gain = 0.3;
        if (i < fade)
            gain *= double(i) / double(fade);
        else if (frames - i <= fade)
            gain *= double(frames - i - 1) / double(fade);
        samples[i] = int16_t(std::lround(32767 * gain * std::sin(step * double(i))));
    }
    return samples;
}

// Plays the samples, returning by the deadline whatever the device does.
void play(snd_pcm_t* pcm, const std::vector<int16_t>& samples, const QElapsedTimer& timer, qint64 deadlineMs)
{
    auto remaining = [&] { return int(std::max<qint64>(0, deadlineMs - timer.elapsed())); };
    size_t done = 0;
    while (done < samples.size() && remaining() > 0) {
        const snd_pcm_sframes_t n = snd_pcm_writei(pcm, samples.data() + done, samples.size() - done);
        if (n == -EAGAIN) {
            // The device is opened non-blocking, so a full buffer gives -EAGAIN; waiting at most
            // 20 ms keeps the deadline checked.
            snd_pcm_wait(pcm, std::min(remaining(), 20));
        } else if (n < 0) {
            // Recovery handles underruns and suspends quietly; a failure to recover ends the tone
            // early.
            if (snd_pcm_recover(pcm, int(n), 1) < 0)
                return;
        } else {
            done += size_t(n);
        }
    }
    // A tone shorter than the buffer has not started by itself yet.
    if (snd_pcm_state(pcm) == SND_PCM_STATE_PREPARED)
        snd_pcm_start(pcm);
    snd_pcm_sframes_t delay = 0;
    // Sleeps while queued frames remain, at most their play time per round: a delay of 4800 frames
    // is 100 ms.
    while (remaining() > 0 && snd_pcm_state(pcm) == SND_PCM_STATE_RUNNING
           && snd_pcm_delay(pcm, &delay) == 0 && delay > 0)
        sleepMs(std::min(remaining(), std::max(1, int(delay * 1000 / kRate))));
}

} // namespace

void AlsaSound::tone(int hz, int ms)
{
    if (hz < kLowestToneHz || hz > kHighestToneHz || ms <= 0)
        return;
    QElapsedTimer timer;
    timer.start();
    // A function-local static runs the handler installation once, even with several threads
    // calling.
    static const bool silenced = (snd_lib_error_set_handler(quiet), true);
    Q_UNUSED(silenced);

    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        sleepMs(ms);  // keep the caller's pacing as if the tone had played
        return;
    }
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1, kLatencyUs) == 0)
        play(pcm, sineWave(hz, ms), timer, ms + kSlackMs);
    // Drop discards whatever has not played by the deadline.
    snd_pcm_drop(pcm);
    snd_pcm_close(pcm);
    // Pads the call out to at least ms when the device finished early or refused the format.
    const qint64 left = ms - timer.elapsed();
    if (left > 0)
        sleepMs(int(left));
}

namespace {

// Plays the samples once on an open device; false when stopped.
bool playOnce(snd_pcm_t* pcm, const WaveData& wave, const std::atomic<bool>& stop)
{
    // Example: 2 channels of 16 bits give 4-byte frames; a trailing partial frame is left out by
    // the division.
    const int frameBytes = wave.channels * wave.bitsPerSample / 8;
    const char* data = wave.samples.constData();
    const snd_pcm_uframes_t total = snd_pcm_uframes_t(wave.samples.size() / frameBytes);
    snd_pcm_uframes_t done = 0;
    while (done < total) {
        if (stop)
            return false;
        // Writing 2048 frames at a time lets a stop take effect between writes.
        const snd_pcm_uframes_t chunk = std::min<snd_pcm_uframes_t>(total - done, 2048);
        const snd_pcm_sframes_t n = snd_pcm_writei(pcm, data + done * frameBytes, chunk);
        if (n < 0) {
            if (snd_pcm_recover(pcm, int(n), 1) < 0)
                return false;
        } else {
            done += snd_pcm_uframes_t(n);
        }
    }
    return true;
}

void playWaveOn(const WaveData& wave, bool loop, const std::atomic<bool>& stop)
{
    static const bool silenced = (snd_lib_error_set_handler(quiet), true);
    Q_UNUSED(silenced);
    snd_pcm_t* pcm = nullptr;
    // Unlike tone, this open blocks, because the player runs on its own thread.
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return;
    // parseWave admits only 8 or 16 bits; 8-bit wave samples are unsigned.
    const snd_pcm_format_t format = wave.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    if (snd_pcm_set_params(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(wave.channels),
                           unsigned(wave.sampleRate), 1, 100000) == 0) {
        // A looped sound repeats until a pass ends early, either stopped or failed.
        while (playOnce(pcm, wave, stop) && loop) {
        }
        // A stop discards the queued sound; a natural end lets it finish playing.
        if (stop)
            snd_pcm_drop(pcm);
        else
            snd_pcm_drain(pcm);
    }
    snd_pcm_close(pcm);
}

} // namespace

// Joins the player before the thread member is destroyed; destroying a joinable std::thread
// terminates the program.
AlsaSound::~AlsaSound()
{
    stopWave();
}

bool AlsaSound::playWave(const QByteArray& bytes, const WaveOptions& options)
{
    const std::optional<WaveData> wave = parseWave(bytes);
    if (!wave || wave->samples.isEmpty())
        return false;
    // When busy, either flag means give up; with neither, the playing sound is stopped.
    if (busy_ && (options.noStop || options.noWait))
        return false;
    stopWave();
    // Cleared only after stopWave has joined, since stopWave leaves stop_ set.
    stop_ = false;
    busy_ = true;
    // The thread gets its own copy of the parsed wave, so the caller's bytes need not outlive it.
    player_ = std::thread([this, data = *wave, loop = options.loop] {
        playWaveOn(data, loop, stop_);
        busy_ = false;
    });
    // A looped sound always plays in the background, as it would never return otherwise.
    if (!options.async && !options.loop)
        player_.join();
    return true;
}

void AlsaSound::stopWave()
{
    // Set before the join so the player leaves at its next chunk check.
    stop_ = true;
    if (player_.joinable())
        player_.join();
    busy_ = false;
}

bool AlsaSound::waveBusy()
{
    return busy_;
}

void AlsaSound::beep()
{
    // A 100 ms tone at 750 Hz, blocking like any tone.
    tone(750, 100);
}

} // namespace platform
