#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/Asset.h"

namespace pf {

// A sound in memory: 16-bit PCM, mono or stereo, interleaved. Loaded from WAV or OGG Vorbis files
// under assets/ (see AudioClipLoader) or made in code. A clip nothing can hear (headless runs)
// may know only its layout and length and decode its samples the first time they are asked for.
class AudioClip : public Asset {
public:
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples);
    // Decodes with `decode` on the first call of samples(); the samples are then made `frames`
    // long, so the length given here stays the clip's length.
    using Decoder = std::function<std::vector<std::int16_t>()>;
    AudioClip(std::string name, int channels, int frequency, std::size_t frames, Decoder decode);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames (one sample per channel each).
    std::size_t frameCount() const { return frames_; }
    // Seconds.
    float length() const;
    const std::vector<std::int16_t>& samples() const;
    bool decoded() const { return !decode_; }

private:
    std::string name_;
    int channels_;
    int frequency_;
    std::size_t frames_;
    mutable std::vector<std::int16_t> samples_;
    mutable Decoder decode_;
};

}  // namespace pf
