#include "platform/audio/AudioClip.h"

namespace pf {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), samples_(std::move(samples)) {}

float AudioClip::length() const {
    if (frequency_ <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(frameCount()) / frequency_);
}

}  // namespace pf
