/*
 * Holds a clip's samples, or a decoder that samples() runs at most once to fill them in.
 */
#include "platform/audio/AudioClip.h"

namespace pf {

// frames_ is declared before samples_, so the size is read before the vector is moved. An
// incomplete last frame is not counted.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int channels, int frequency, std::size_t frames, Decoder decode)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), frames_(frames), decode_(std::move(decode)) {}

float AudioClip::length() const {
    if (frequency_ <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(frameCount()) / frequency_);
}

const std::vector<std::int16_t>& AudioClip::samples() const {
    if (decode_) {
        // Dropping the decoder also frees whatever it captured.
        Decoder decode = std::move(decode_);
        decode_ = nullptr;
        samples_ = decode();
        // Pads with silence or cuts to the promised length.
        samples_.resize(frames_ * static_cast<std::size_t>(channels_ > 0 ? channels_ : 0));
    }
    return samples_;
}

}  // namespace pf
