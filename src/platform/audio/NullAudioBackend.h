#pragma once
#include <map>

#include "platform/audio/AudioBackend.h"

namespace pf {

// The headless backend: nothing is heard, but it keeps what each voice would sound like, so
// tests can ask which voices play and how loud.
class NullAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    bool audible() const override { return false; }
    void StartVoice(VoiceId id, const VoiceState& state) override;
    void UpdateVoice(VoiceId id, const VoiceState& state) override;
    void StopVoice(VoiceId id) override { voices_.erase(id); }
    void SetListener(const ListenerState& listener) override { listener_ = listener; }

    const std::map<VoiceId, VoiceState>& voices() const { return voices_; }
    const ListenerState& listener() const { return listener_; }
    int startCount() const { return starts_; }

private:
    std::map<VoiceId, VoiceState> voices_;
    ListenerState listener_;
    int starts_ = 0;
};

}  // namespace pf
