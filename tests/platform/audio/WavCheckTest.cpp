#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "AudioTestKit.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/LoopbackAudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace pf {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A runtime whose sound is mixed into memory by OpenAL Soft, with a listener at the origin
// facing +Z (right is +X).
struct LoopbackRig {
    Runtime rt;
    AudioSystem& audio = InstallAudio(rt, AudioBackendKind::Loopback);
    LoopbackAudioBackend* mix = audio.backendAs<LoopbackAudioBackend>();
    SceneObject& ears = rt.world().CreateObject("Camera");

    LoopbackRig() {
        ears.AddComponent<AudioListener>();
        rt.Frame(kFrame);
    }
    AudioSource& Speaker(const Vec3& position, bool spatial, std::shared_ptr<AudioClip> clip) {
        SceneObject& o = rt.world().CreateObject("Speaker");
        o.transform().SetPosition(position);
        auto& s = o.AddComponent<AudioSource>();
        s.spatial = spatial;
        s.loop = true;
        s.clip = std::move(clip);
        s.Play();
        return s;
    }
    void Run(double seconds) { rt.RunFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }
    double Rms(int channel) const {
        return test::ChannelRms(mix->recording(), channel, static_cast<std::size_t>(0.05 * mix->recording().frequency));
    }
};

// Next to the test program, wherever it is run from.
std::filesystem::path CheckFile() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::temp_directory_path() : exe.parent_path()) / "audio-check.wav";
}

// The CI check: a short mix through the real mixer, written to a WAV file next to the test
// program (audio-check.wav, for `sox audio-check.wav -n stat`), must be audible and must place a
// sound on the right in the right channel.
TEST(WavCheck, a_rendered_mix_is_audible_and_pans) {
    LoopbackRig rig;
    ASSERT_NE(rig.mix, nullptr) << "OpenAL Soft without loopback support";
    auto drone = test::MakeTone(1.0f, 110.0f, 0.1f);
    AudioSource& flat = rig.Speaker(Vec3(0.0f), false, drone);
    rig.Speaker(Vec3(2.0f, 0.0f, 0.0f), true, test::MakeTone(0.5f, 660.0f, 0.8f));
    flat.PlayOneShot(test::MakeTone(0.05f, 2000.0f, 0.9f));
    rig.Run(1.0);

    const std::filesystem::path file = CheckFile();
    std::string error;
    ASSERT_TRUE(rig.mix->WriteWav(file, error)) << error;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PcmData heard;
    ASSERT_TRUE(WavFile::Decode(bytes, heard, error)) << error;
    ASSERT_EQ(heard.channels, 2);
    EXPECT_NEAR(static_cast<double>(heard.samples.size()) / 2 / heard.frequency, 1.0, 0.02);

    const double left = test::ChannelRms(heard, 0), right = test::ChannelRms(heard, 1);
    EXPECT_GT(left, 0.02) << "the mix is silent on the left";
    EXPECT_GT(right, 0.02) << "the mix is silent on the right";
    EXPECT_GT(right, 2.0 * left) << "a sound on the right is not louder on the right";
}

// Two loud sounds at once add up to nearly twice full scale; the master limiter pulls the mix
// down instead of letting it clip. A clipped wave sits flat at full scale for several samples in
// a row; a limited one only touches the top at the crest of a wave.
TEST(WavCheck, two_loud_sources_together_never_clip) {
    LoopbackRig rig;
    ASSERT_TRUE(rig.mix->limiterOn());
    rig.Speaker(Vec3(0.0f), false, test::MakeTone(1.0f, 220.0f, 0.95f));
    rig.Speaker(Vec3(0.0f), false, test::MakeTone(1.0f, 220.0f, 0.95f));
    rig.Run(1.0);
    const auto& samples = rig.mix->recording().samples;
    ASSERT_GT(samples.size(), 80000u);
    int flatTops = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) {
        const bool top = std::abs(static_cast<int>(samples[i])) >= 32767;
        if (top && samples[i] == samples[i - 2]) ++flatTops;  // the same channel's previous sample
    }
    EXPECT_EQ(flatTops, 0);
    EXPECT_GT(rig.Rms(0), 0.4);
}

TEST(WavCheck, nothing_playing_renders_silence) {
    LoopbackRig rig;
    ASSERT_NE(rig.mix, nullptr);
    AudioSource& s = rig.Speaker(Vec3(1.0f, 0.0f, 1.0f), true, test::MakeTone(0.2f));
    s.Stop();
    rig.Run(0.5);
    EXPECT_LT(rig.Rms(0) + rig.Rms(1), 1e-4);
    EXPECT_NEAR(rig.mix->recording().samples.size() / 2.0, 0.5 * LoopbackAudioBackend::kDefaultFrequency, 2.0);
}

TEST(WavCheck, position_and_facing_decide_the_louder_side) {
    struct Case {
        const char* what;
        Vec3 source;
        float listenerYaw;
        int louder;  // 0 left, 1 right, -1 balanced
    };
    const Case cases[] = {
        {"right of the listener", {3.0f, 0.0f, 0.0f}, 0.0f, 1},
        {"left of the listener", {-3.0f, 0.0f, 0.0f}, 0.0f, 0},
        {"on the right but the listener turned round", {3.0f, 0.0f, 0.0f}, 180.0f, 0},
        {"ahead after a quarter turn to the right", {3.0f, 0.0f, 0.0f}, 90.0f, -1},
        {"straight ahead", {0.0f, 0.0f, 3.0f}, 0.0f, -1},
    };
    for (const Case& c : cases) {
        LoopbackRig rig;
        ASSERT_NE(rig.mix, nullptr);
        rig.ears.transform().SetEulerAngles(Vec3(0.0f, c.listenerYaw, 0.0f));
        rig.Speaker(c.source, true, test::MakeTone(1.0f, 440.0f, 0.8f));
        rig.Run(0.4);
        const double left = rig.Rms(0), right = rig.Rms(1);
        ASSERT_GT(left + right, 0.02) << c.what;
        if (c.louder == 1) {
            EXPECT_GT(right, 1.5 * left) << c.what;
        } else if (c.louder == 0) {
            EXPECT_GT(left, 1.5 * right) << c.what;
        } else {
            EXPECT_NEAR(left / right, 1.0, 0.1) << c.what;
        }
    }
}

TEST(WavCheck, farther_and_quieter_sources_are_heard_less) {
    auto loudness = [](Vec3 position, float volume, float master, bool spatial) {
        LoopbackRig rig;
        rig.audio.SetMasterVolume(master);
        rig.Speaker(position, spatial, test::MakeTone(1.0f, 440.0f, 0.8f)).volume = volume;
        rig.Run(0.3);
        return rig.Rms(0) + rig.Rms(1);
    };
    const double near = loudness({0.0f, 0.0f, 2.0f}, 1.0f, 1.0f, true);
    EXPECT_NEAR(loudness({0.0f, 0.0f, 8.0f}, 1.0f, 1.0f, true) / near, 0.25, 0.03);  // 1/distance beyond 1 m
    EXPECT_NEAR(loudness({0.0f, 0.0f, 2.0f}, 0.5f, 1.0f, true) / near, 0.5, 0.03);
    EXPECT_NEAR(loudness({0.0f, 0.0f, 2.0f}, 1.0f, 0.5f, true) / near, 0.5, 0.03);
    // A flat source ignores distance.
    EXPECT_NEAR(loudness({0.0f, 0.0f, 50.0f}, 1.0f, 1.0f, false) / loudness({0.0f, 0.0f, 1.0f}, 1.0f, 1.0f, false), 1.0,
                0.03);
}

TEST(WavCheck, a_clip_ends_in_the_mix_when_the_source_says_it_ends) {
    LoopbackRig rig;
    AudioSource& s = rig.Speaker(Vec3(0.0f), false, test::MakeTone(0.25f, 440.0f, 0.8f));
    s.loop = false;
    rig.Run(0.5);
    EXPECT_FALSE(s.isPlaying());
    const PcmData& pcm = rig.mix->recording();
    const std::size_t rate = pcm.frequency;
    EXPECT_GT(test::ChannelRms(pcm, 0, rate / 20, rate / 10), 0.1);                // sounding at 0.05..0.15 s
    EXPECT_LT(test::ChannelRms(pcm, 0, rate * 3 / 10, rate / 10), 1e-4);         // silent at 0.3..0.4 s
}

TEST(AudioDevice, opening_the_device_never_fails_and_says_so_once) {
    LogCapture cap;
    auto backend = MakeAudioBackend(AudioBackendKind::Device);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(cap.Count("Sound: "), 1) << backend->name();
    if (dynamic_cast<NullAudioBackend*>(backend.get())) {
        EXPECT_TRUE(cap.Contains("plays silently"));
    }
    EXPECT_FALSE(cap.ContainsError(""));
}

}  // namespace
}  // namespace pf
