/*
 * Drives one OpenAL context: each voice id owns a source, and voices playing the same clip share
 * its buffer. Start creates the source, attaches the buffer and plays; Update pushes new settings
 * and the pause state; Stop deletes the source. Voices hold their clip strongly and buffers hold
 * it weakly, so a buffer whose clip has expired has no voice using it and can be deleted. OpenAL
 * acts on whichever context is current, so the public calls that touch sources, buffers or the
 * listener select this one first.
 */
#include "platform/audio/OpenAlMixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/log/Log.h"

namespace pf {
namespace {

// OpenAL is right-handed (-Z forward); the engine is left-handed (+Z forward).
void ToAl(const Vec3& v, ALfloat out[3]) {
    // Flipping one axis mirrors between the two systems: (1, 2, 3) becomes (1, 2, -3). Positions
    // and directions need the same flip to stay consistent.
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

// The caller's attributes with the output limiter asked for: many loud sounds at once are pulled
// down together instead of clipping.
std::vector<ALCint> WithLimiter(const ALCint* attributes) {
    std::vector<ALCint> all;
    for (const ALCint* a = attributes; a && a[0] != 0; a += 2) {
        // A limiter entry from the caller is dropped so the pair added at the end is the one that
        // counts. A null list yields just that pair.
        if (a[0] == ALC_OUTPUT_LIMITER_SOFT) continue;
        all.push_back(a[0]);
        all.push_back(a[1]);
    }
    all.insert(all.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    return all;
}

}  // namespace

std::unique_ptr<OpenAlMixer> OpenAlMixer::Create(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    const std::vector<ALCint> asked = WithLimiter(attributes);
    ALCcontext* context = alcCreateContext(device, asked.data());
    if (!context) {
        Log::Error("Sound: the audio device opened but refused a mixing context; playing silently");
        alcCloseDevice(device);
        return nullptr;
    }
    std::unique_ptr<OpenAlMixer> mixer(new OpenAlMixer(device, context));
    mixer->MakeCurrent();
    // Asking for the limiter does not guarantee it, so the result is read back once the context
    // exists.
    ALCint limiter = ALC_FALSE;
    if (alcIsExtensionPresent(device, "ALC_SOFT_output_limiter")) alcGetIntegerv(device, ALC_OUTPUT_LIMITER_SOFT, 1, &limiter);
    mixer->limiterOn_ = limiter == ALC_TRUE;
    if (!mixer->limiterOn_) Log::Info("Sound: this OpenAL has no output limiter; loud moments may clip");
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return mixer;
}

OpenAlMixer::~OpenAlMixer() {
    MakeCurrent();
    // Sources go before buffers because OpenAL refuses to delete a buffer still attached to a
    // source. The context is then released before it is destroyed, and the device closes last.
    for (auto& [id, voice] : voices_) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
    }
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.buffer);
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void OpenAlMixer::MakeCurrent() {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

ALuint OpenAlMixer::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end() && !it->second.clip.expired()) return it->second.buffer;
    if (it != buffers_.end()) {  // a clip died and another took its address
        alDeleteBuffers(1, &it->second.buffer);
        buffers_.erase(it);
    }
    // Clears any older error so that the check below judges these calls alone.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, clip->samples().data(),
                 static_cast<ALsizei>(clip->samples().size() * sizeof(std::int16_t)), clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("Sound '" + clip->name() + "': the audio device refused its data");
        alDeleteBuffers(1, &buffer);
        // Nothing is cached on failure, so the next start of this clip tries the upload again.
        return 0;
    }
    buffers_[clip.get()] = Buffer{clip, buffer};
    return buffer;
}

void OpenAlMixer::Apply(ALuint source, const VoiceState& s) {
    alSourcef(source, AL_GAIN, std::max(0.0f, s.gain));
    alSourcef(source, AL_PITCH, std::max(0.01f, s.pitch));
    alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    ALfloat pos[3] = {0.0f, 0.0f, 0.0f};
    if (s.spatial) {
        ToAl(s.position, pos);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSourcef(source, AL_ROLLOFF_FACTOR, 1.0f);
        // With the clamped inverse model, distance leaves the gain alone up to minDistance and
        // then lowers it: with minDistance 2, a sound 4 away is scaled by 2 / (2 + (4 - 2)) = 0.5.
        // The fall stops at maxDistance.
        alSourcef(source, AL_REFERENCE_DISTANCE, std::max(0.01f, s.minDistance));
        alSourcef(source, AL_MAX_DISTANCE, std::max(s.minDistance, s.maxDistance));
    } else {
        // Placed at offset zero from the listener with no roll-off, the sound keeps its volume
        // wherever the listener goes.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    }
    alSourcefv(source, AL_POSITION, pos);
}

void OpenAlMixer::Start(VoiceId id, const VoiceState& s) {
    if (!s.clip || s.clip->frameCount() == 0) return;
    MakeCurrent();
    Voice& voice = voices_[id];
    if (voice.source == 0) {
        alGetError();
        alGenSources(1, &voice.source);
        if (alGetError() != AL_NO_ERROR) {
            if (!reportedOutOfVoices_) Log::Error("Sound: the audio device has no free voices; some sounds are dropped");
            reportedOutOfVoices_ = true;
            voices_.erase(id);
            return;
        }
    }
    // OpenAL rejects a buffer change on a playing or paused source, so a restarted id is stopped
    // first.
    alSourceStop(voice.source);
    const ALuint buffer = BufferFor(s.clip);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    // Replaced after the new buffer is attached, so the old clip stays alive while its buffer is
    // in use.
    voice.clip = s.clip;
    if (buffer == 0) return;
    Apply(voice.source, s);
    const double length = s.clip->length();
    // A looping time wraps: 5.5 s into a 2 s loop, playback begins at 1.5 s. A one-shot time is
    // capped at the length instead.
    double offset = s.loop && length > 0.0 ? std::fmod(s.time, length) : std::min(s.time, length);
    alSourcef(voice.source, AL_SEC_OFFSET, static_cast<ALfloat>(std::max(0.0, offset)));
    if (!s.paused) alSourcePlay(voice.source);
}

void OpenAlMixer::Update(VoiceId id, const VoiceState& s) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    MakeCurrent();
    const ALuint source = it->second.source;
    Apply(source, s);
    // AL_INITIAL below is a voice that was started paused and has yet to play.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (s.paused && state == AL_PLAYING) alSourcePause(source);
    // A voice that finished by itself stays finished: the service stops it at the same moment.
    if (!s.paused && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(source);
}

void OpenAlMixer::Stop(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    MakeCurrent();
    alSourceStop(it->second.source);
    alSourcei(it->second.source, AL_BUFFER, 0);
    alDeleteSources(1, &it->second.source);
    voices_.erase(it);
}

void OpenAlMixer::SetListener(const ListenerState& l) {
    MakeCurrent();
    ALfloat pos[3];
    ToAl(l.position, pos);
    ALfloat at[3], up[3];
    ToAl(l.forward, at);
    ToAl(l.up, up);
    const ALfloat orientation[6] = {at[0], at[1], at[2], up[0], up[1], up[2]};
    alListenerfv(AL_POSITION, pos);
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, std::max(0.0f, l.gain));
}

void OpenAlMixer::CollectBuffers() {
    MakeCurrent();
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace pf
