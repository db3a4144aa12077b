#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Asset.h"

namespace pf {

// A sound in memory: 16-bit PCM, mono or stereo, interleaved. Loaded from WAV or OGG Vorbis files
// under assets/ (see AudioClipLoader) or made in code.
class AudioClip : public Asset {
public:
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames (one sample per channel each).
    std::size_t frameCount() const { return channels_ > 0 ? samples_.size() / channels_ : 0; }
    // Seconds.
    float length() const;
    const std::vector<std::int16_t>& samples() const { return samples_; }

private:
    std::string name_;
    int channels_;
    int frequency_;
    std::vector<std::int16_t> samples_;
};

}  // namespace pf
