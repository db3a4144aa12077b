/*
 * Synthesises clips in memory, so that tests need no sound files, and measures how loud samples
 * are. The two fit together: a whole tone at amplitude 0.5 measures about 0.35, its amplitude over
 * the square root of 2.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"

namespace pf::test {

inline std::string AudioFixture(const std::string& name) {
    return std::string(RUVEVA_SOURCE_DIR) + "/tests/platform/audio/fixtures/" + name;
}

// A mono sine tone of `seconds` at `amplitude` (0..1 of full scale).
inline std::shared_ptr<AudioClip> MakeTone(float seconds, float hertz = 440.0f, float amplitude = 0.5f,
                                           int frequency = 22050) {
    // Half a second at 22050 Hz gives 11025 frames.
    const std::size_t frames = static_cast<std::size_t>(std::lround(seconds * frequency));
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = static_cast<std::int16_t>(
            std::lround(amplitude * 32767.0 * std::sin(2.0 * 3.14159265358979 * hertz * i / frequency)));
    return std::make_shared<AudioClip>("tone", 1, frequency, std::move(samples));
}

// Root mean square of one channel (0..1 of full scale), over the frames [first, first + count).
inline double ChannelRms(const PcmData& pcm, int channel, std::size_t first = 0, std::size_t count = SIZE_MAX) {
    // Samples are interleaved, so channel c of frame f sits at f * channels + c.
    const std::size_t frames = pcm.samples.size() / pcm.channels;
    // SIZE_MAX stands for "to the end" and is tested first, because adding it to first would wrap
    // around.
    const std::size_t end = count == SIZE_MAX ? frames : std::min(frames, first + count);
    double sum = 0.0;
    std::size_t n = 0;
    for (std::size_t f = first; f < end; ++f, ++n) {
        const double v = pcm.samples[f * pcm.channels + channel] / 32768.0;
        sum += v * v;
    }
    // An empty range gives 0 instead of a division by zero.
    return n ? std::sqrt(sum / n) : 0.0;
}

}  // namespace pf::test
