#pragma once
// Internal to the audio folder: the only header that includes OpenAL.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>
#include <memory>
#include <unordered_map>

#include "platform/audio/AudioBackend.h"

namespace pf {

// One OpenAL context on one device, with a source per voice and a buffer per clip. Shared by the
// device backend and the loopback renderer. The output limiter is always asked for, so the master
// mix never passes full scale however many loud sounds play together.
class OpenAlMixer {
public:
    using VoiceId = AudioBackend::VoiceId;

    // Takes over `device` (closing it on failure); nullptr after a log line when no context can
    // be made on it.
    static std::unique_ptr<OpenAlMixer> Create(ALCdevice* device, const ALCint* attributes);
    ~OpenAlMixer();
    OpenAlMixer(const OpenAlMixer&) = delete;
    OpenAlMixer& operator=(const OpenAlMixer&) = delete;

    ALCdevice* device() const { return device_; }
    // Tests may run several runtimes one after another; each call makes sure it talks to ours.
    void MakeCurrent();

    void Start(VoiceId id, const VoiceState& state);
    void Update(VoiceId id, const VoiceState& state);
    void Stop(VoiceId id);
    void SetListener(const ListenerState& listener);
    // Frees the buffers of clips nobody holds any more.
    void CollectBuffers();
    std::size_t voiceCount() const { return voices_.size(); }
    // Whether the device keeps the mix under full scale (ALC_SOFT_output_limiter).
    bool limiterOn() const { return limiterOn_; }

private:
    OpenAlMixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    struct Voice {
        ALuint source = 0;
        std::shared_ptr<const AudioClip> clip;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };

    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void Apply(ALuint source, const VoiceState& state);

    ALCdevice* device_;
    ALCcontext* context_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::map<const AudioClip*, Buffer> buffers_;
    bool reportedOutOfVoices_ = false;
    bool limiterOn_ = false;
};

}  // namespace pf
