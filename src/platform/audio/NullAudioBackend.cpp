/*
 * Keeps voice states in a map; an update for an id not started, or already stopped, is dropped.
 */
#include "platform/audio/NullAudioBackend.h"

namespace pf {

void NullAudioBackend::StartVoice(VoiceId id, const VoiceState& state) {
    voices_[id] = state;
    ++starts_;
}

void NullAudioBackend::UpdateVoice(VoiceId id, const VoiceState& state) {
    if (auto it = voices_.find(id); it != voices_.end()) it->second = state;
}

}  // namespace pf
