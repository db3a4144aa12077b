/*
 * Checks audio sources, listeners and group volumes by running whole runtime frames against a
 * backend that plays no sound. A test sets fields on a source, calls Play, PlayOneShot, Pause or
 * Stop, runs some frames, and then compares what the source reports with the voices the backend
 * holds. Both sides matter, since a source could call itself stopped while its voice lives on.
 * Time moves only by the frame lengths passed in, so clip positions can be worked out beforehand.
 */
#include <gtest/gtest.h>

#include "AudioTestKit.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace pf {
namespace {

// Run turns seconds into whole frames of this length: 0.25 s is 15 frames and 0.1 s is 6.
constexpr double kFrame = 1.0 / 60.0;

// A headless runtime with the null backend; frames of 1/60 s (the first frame of a runtime has
// no duration).
struct AudioRig {
    // Members are initialised in the order they are declared: the audio system needs the runtime,
    // and the backend reference needs the audio system.
    Runtime rt;
    AudioSystem& audio = InstallAudio(rt, AudioBackendKind::Null);
    NullAudioBackend& backend = *audio.backendAs<NullAudioBackend>();

    // Uses up the frame without duration, so that a later Run(0.25) moves the clock by its full 15
    // frames.
    AudioRig() { rt.Frame(kFrame); }
    // The object in the rig's world owns the source; the caller gets only a reference. Without a
    // clip the source can still play one-shots.
    AudioSource& MakeSource(std::shared_ptr<AudioClip> clip = nullptr, bool playOnAwake = false) {
        SceneObject& o = rt.world().CreateObject("Speaker");
        // Fields are set before the component is enabled, as the scene loader does.
        auto owned = std::make_unique<AudioSource>();
        owned->clip = std::move(clip);
        owned->playOnAwake = playOnAwake;
        // Adding to an active object enables the source inside this call, so with playOnAwake set
        // it is already playing on return.
        return static_cast<AudioSource&>(o.AddComponent(std::move(owned)));
    }
    void Run(double seconds) {
        // Rounds because the quotient can land just below a whole number, and truncating it would
        // lose a frame.
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        rt.RunFrames(frames, kFrame);
    }
};

TEST(AudioSourceState, a_clip_plays_to_its_end_and_stops) {
    AudioRig rig;
    AudioSource& s = rig.MakeSource(test::MakeTone(0.5f));
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    rig.Run(0.25);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 0.001f);
    ASSERT_EQ(rig.backend.voices().size(), 1u);
    // 0.25 + 0.2 = 0.45 s, still short of the clip's 0.5 s; the next 0.1 s passes the end.
    rig.Run(0.2);
    EXPECT_TRUE(s.isPlaying());
    rig.Run(0.1);
    EXPECT_FALSE(s.isPlaying());
    // The time is reset at the end rather than left at the clip's length, hence the exact
    // comparison.
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_TRUE(rig.backend.voices().empty());
}

TEST(AudioSourceState, a_looping_clip_wraps_and_plays_until_stopped) {
    AudioRig rig;
    AudioSource& s = rig.MakeSource(test::MakeTone(0.5f));
    s.loop = true;
    s.Play();
    // 1.25 s is two full rounds of the 0.5 s clip and 0.25 s of the third.
    rig.Run(1.25);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 0.001f);
    EXPECT_TRUE(rig.backend.voices().begin()->second.loop);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
    // No frame has run since Stop, so Stop itself must remove the voice.
    EXPECT_TRUE(rig.backend.voices().empty());
}

TEST(AudioSourceState, pause_holds_the_time_and_play_restarts) {
    AudioRig rig;
    AudioSource& s = rig.MakeSource(test::MakeTone(1.0f));
    s.Play();
    rig.Run(0.3);
    s.Pause();
    // Half a second passes without moving the time, and the backend keeps the voice, marked as
    // paused, instead of dropping it.
    rig.Run(0.5);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    EXPECT_NEAR(s.time(), 0.3f, 0.001f);
    EXPECT_TRUE(rig.backend.voices().begin()->second.paused);
    s.UnPause();
    // Goes on from the held position: 0.3 + 0.2 = 0.5 s.
    rig.Run(0.2);
    EXPECT_NEAR(s.time(), 0.5f, 0.001f);
    const int starts = rig.backend.startCount();
    s.Play();  // from the start again
    EXPECT_EQ(s.time(), 0.0f);
    rig.Run(kFrame);
    // Restarting counts as exactly one new start in the backend, and after this one frame the
    // voice still stands at 0.
    EXPECT_EQ(rig.backend.startCount(), starts + 1);
    EXPECT_EQ(rig.backend.voices().begin()->second.time, 0.0);
}

TEST(AudioSourceState, one_shots_overlap_each_other_and_the_clip) {
    AudioRig rig;
    AudioSource& s = rig.MakeSource(test::MakeTone(2.0f));
    s.loop = true;
    s.volume = 0.8f;
    s.Play();
    auto shortShot = test::MakeTone(0.2f);
    auto longShot = test::MakeTone(0.6f);
    s.PlayOneShot(shortShot, 0.5f);
    s.PlayOneShot(shortShot);
    s.PlayOneShot(longShot);
    s.PlayOneShot(nullptr);  // a missing clip is silently nothing
    EXPECT_EQ(s.playingOneShots(), 3);
    rig.Run(kFrame);
    // The clip and three shots; the null clip made no voice.
    ASSERT_EQ(rig.backend.voices().size(), 4u);
    std::vector<float> gains;
    // Picking gains by index relies on the voices being listed in the order they were started, the
    // clip first. A shot's gain is the source's volume times its own scale: 0.8 * 0.5 = 0.4.
    for (const auto& [id, v] : rig.backend.voices()) gains.push_back(v.gain);
    EXPECT_NEAR(gains[0], 0.8f, 1e-6f);  // the clip
    EXPECT_NEAR(gains[1], 0.4f, 1e-6f);  // the half-volume shot
    EXPECT_NEAR(gains[2], 0.8f, 1e-6f);
    // With the frame before it this makes 16 frames, about 0.27 s: past the 0.2 s shots but not
    // the 0.6 s one, which ends during the next half second.
    rig.Run(0.25);
    EXPECT_EQ(s.playingOneShots(), 1);  // the two short ones ended
    rig.Run(0.5);
    EXPECT_EQ(s.playingOneShots(), 0);
    EXPECT_TRUE(s.isPlaying());  // the looping clip was never disturbed
    EXPECT_EQ(rig.backend.voices().size(), 1u);

    // A one-shot alone keeps the source playing; Stop ends everything.
    s.Stop();
    s.PlayOneShot(longShot);
    EXPECT_TRUE(s.isPlaying());
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    // No frame ran between PlayOneShot and Stop, so this frame also shows that a stopped shot is
    // not started late.
    rig.Run(kFrame);
    EXPECT_TRUE(rig.backend.voices().empty());
}

TEST(AudioSourceState, many_one_shots_keep_the_newest) {
    AudioRig rig;
    // Has no clip, so the voices counted below are one-shots alone.
    AudioSource& s = rig.MakeSource();
    auto shot = test::MakeTone(1.0f);
    // Plays five more shots than the cap, a frame apart so that they differ in age. Source and
    // backend must both end at exactly the cap, so a shot that is dropped has to give up its voice
    // too.
    for (int i = 0; i < AudioSource::kMaxOneShots + 5; ++i) {
        s.PlayOneShot(shot);
        rig.Run(kFrame);
    }
    EXPECT_EQ(s.playingOneShots(), AudioSource::kMaxOneShots);
    EXPECT_EQ(rig.backend.voices().size(), static_cast<std::size_t>(AudioSource::kMaxOneShots));
}

TEST(AudioSourceState, enable_plays_on_awake_and_disable_or_destroy_silences) {
    AudioRig rig;
    AudioSource& s = rig.MakeSource(test::MakeTone(1.0f), /*playOnAwake=*/true);
    EXPECT_TRUE(s.isPlaying());
    rig.Run(0.1);
    s.object().SetActive(false);
    // Disabling takes effect at once, before another frame runs.
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(rig.backend.voices().empty());
    {
        // On a disabled source both calls leave the state as it is and only log; the message names
        // the object, not the clip.
        LogCapture cap;
        s.Play();
        s.PlayOneShot(s.clip);
        EXPECT_FALSE(s.isPlaying());
        EXPECT_TRUE(cap.Contains("Can not play a disabled audio source ('Speaker')"));
    }
    s.object().SetActive(true);  // plays on awake again
    EXPECT_TRUE(s.isPlaying());
    rig.Run(0.1);
    EXPECT_EQ(rig.backend.voices().size(), 1u);
    // Destroying has to end the voice and also take the source off the system's count. From here
    // on only the rig is read, because the source goes with its object.
    rig.rt.world().Destroy(s.object());
    rig.Run(kFrame);
    EXPECT_TRUE(rig.backend.voices().empty());
    EXPECT_EQ(rig.audio.sourceCount(), 0u);
}

TEST(AudioSourceState, fields_reach_the_backend_every_frame) {
    AudioRig rig;
    AudioSource& s = rig.MakeSource(test::MakeTone(5.0f));
    s.object().transform().SetPosition(Vec3(3.0f, 1.0f, -2.0f));
    s.minDistance = 2.0f;
    s.Play();
    rig.Run(kFrame);
    // Read only until the next frame; the later checks look the voice up again.
    const VoiceState& v = rig.backend.voices().begin()->second;
    EXPECT_TRUE(v.spatial);
    EXPECT_EQ(v.position, Vec3(3.0f, 1.0f, -2.0f));
    EXPECT_FLOAT_EQ(v.minDistance, 2.0f);
    // Volume is clamped to 0..1; a fade written each frame is heard each frame.
    s.volume = 1.7f;
    rig.Run(kFrame);
    EXPECT_FLOAT_EQ(rig.backend.voices().begin()->second.gain, 1.0f);
    s.volume = 0.3f;
    s.spatial = false;
    s.object().transform().SetPosition(Vec3(0.0f));
    rig.Run(kFrame);
    EXPECT_FLOAT_EQ(rig.backend.voices().begin()->second.gain, 0.3f);
    EXPECT_FALSE(rig.backend.voices().begin()->second.spatial);
    // Pitch speeds the clock up.
    const float before = s.time();
    s.pitch = 2.0f;
    // At pitch 2 half a second of real time covers 1.0 s of the clip, and the 5 s tone is long
    // enough not to end meanwhile.
    rig.Run(0.5);
    EXPECT_NEAR(s.time() - before, 1.0f, 0.001f);
    // Another clip assigned while playing silences the old one.
    s.clip = test::MakeTone(1.0f);
    // The source and its voice are checked after a frame, in which the changed clip is noticed.
    rig.Run(kFrame);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(rig.backend.voices().empty());
}

TEST(AudioSourceState, sound_runs_in_real_time_while_the_game_is_paused) {
    AudioRig rig;
    AudioSource& s = rig.MakeSource(test::MakeTone(0.5f));
    s.Play();
    // Scaled time stands still from here, so the 0.5 s clip can end within 0.6 s only if audio
    // counts unscaled time.
    Time::SetTimeScale(0.0f);
    rig.Run(0.6);
    // The scale is set by a static call, not on this runtime, so it is put back to 1 before the
    // test ends.
    Time::SetTimeScale(1.0f);
    EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSourceState, a_source_without_the_service_keeps_its_state) {
    Runtime rt;  // no audio service at all
    rt.Frame(kFrame);
    AudioSource& s = rt.world().CreateObject("Speaker").AddComponent<AudioSource>();
    s.clip = test::MakeTone(0.1f);
    s.Play();
    // 30 frames are 0.5 s, five times the clip's length. The source still reports playing because
    // the audio service is what moves its time and finds the end.
    rt.RunFrames(30, kFrame);
    EXPECT_TRUE(s.isPlaying());  // nobody counts its time
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST(AudioListenerChoice, the_last_enabled_listener_hears_at_the_master_volume) {
    AudioRig rig;
    EXPECT_EQ(rig.audio.activeListener(), nullptr);
    SceneObject& player = rig.rt.world().CreateObject("PlayerCamera");
    player.transform().SetPosition(Vec3(1.0f, 1.6f, 0.0f));
    auto& playerEars = player.AddComponent<AudioListener>();
    SceneObject& camera = rig.rt.world().CreateObject("SecurityCamera");
    camera.transform().SetPosition(Vec3(5.0f, 3.0f, 5.0f));
    // A yaw of 90 degrees turns the forward direction from +Z to +X, which is why forward.x is
    // expected to be 1.
    camera.transform().SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
    auto& cameraEars = camera.AddComponent<AudioListener>();
    rig.audio.SetMasterVolume(0.4f);
    rig.Run(kFrame);
    EXPECT_EQ(rig.audio.activeListener(), &cameraEars);
    EXPECT_EQ(rig.backend.listener().position, Vec3(5.0f, 3.0f, 5.0f));
    EXPECT_NEAR(rig.backend.listener().forward.x, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(rig.backend.listener().gain, 0.4f);
    // The player's listener stayed enabled all along, so it takes over without being enabled
    // again.
    cameraEars.SetEnabled(false);
    rig.Run(kFrame);
    EXPECT_EQ(rig.audio.activeListener(), &playerEars);
    EXPECT_EQ(rig.backend.listener().position, Vec3(1.0f, 1.6f, 0.0f));
    rig.audio.SetMasterVolume(3.0f);
    // The clamp happens when the volume is set; no frame is needed to see it.
    EXPECT_FLOAT_EQ(rig.audio.masterVolume(), 1.0f);
}

TEST(AudioMixGroups, each_source_is_heard_at_its_volume_times_its_group_s) {
    AudioRig rig;
    AudioSource& music = rig.MakeSource(test::MakeTone(2.0f));
    music.mixGroup = AudioMixGroup::Music;
    music.volume = 0.8f;
    AudioSource& voice = rig.MakeSource(test::MakeTone(2.0f));
    voice.mixGroup = AudioMixGroup::Voice;
    // Sets neither group nor volume, so its expected gain of 1 rests on the defaults.
    AudioSource& effect = rig.MakeSource(test::MakeTone(2.0f));
    rig.audio.SetGroupVolume(AudioMixGroup::Music, 0.5f);
    rig.audio.SetGroupVolume(AudioMixGroup::Voice, 0.0f);
    rig.audio.SetGroupVolume(AudioMixGroup::Effects, 7.0f);  // held to 1
    for (AudioSource* s : {&music, &voice, &effect}) s->Play();
    rig.Run(kFrame);
    // A group at volume 0 mutes its source but does not end it, so there are still three voices.
    ASSERT_EQ(rig.backend.voices().size(), 3u);
    std::vector<float> gains;
    for (const auto& [id, v] : rig.backend.voices()) gains.push_back(v.gain);
    // The order follows the Play calls: music 0.8 * 0.5 = 0.4, voice times 0 = 0, effect 1 * 1 =
    // 1.
    EXPECT_NEAR(gains[0], 0.4f, 1e-6f);
    EXPECT_NEAR(gains[1], 0.0f, 1e-6f);
    EXPECT_NEAR(gains[2], 1.0f, 1e-6f);
}

}  // namespace
}  // namespace pf
