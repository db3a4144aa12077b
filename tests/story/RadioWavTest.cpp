/*
 * Plays one radio conversation through the loopback backend and judges the rendered samples, not
 * the state of the components. A small world with a listener, strings, a level and a radio is put
 * together by hand and run for one frame before the conversation starts. The mix is written to
 * disk before it is measured, so the WAV is there to listen to even when a loudness check fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "levels/LevelController.h"
#include "localization/GlobalStringDatabase.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTestKit.h"
#include "platform/audio/LoopbackAudioBackend.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Text.h"
#include "story/UiRadio.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Uses the folder that the running executable's link points to. When the link cannot be read, ec
// is set and the temporary directory serves instead.
std::filesystem::path CheckFile() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::temp_directory_path() : exe.parent_path()) / "radio-check.wav";
}

// The CI check of the radio: a spoken line mixed by the real mixer into a WAV file next to the
// test program (radio-check.wav) must be heard while its subtitle shows, and the radio must be
// silent before it switches on.
TEST(RadioWav, a_radio_line_is_audible_in_the_rendered_mix) {
    pf::Runtime rt;
    pf::AudioSystem& audio = pf::InstallAudio(rt, pf::AudioBackendKind::Loopback);
    auto* mix = audio.backendAs<pf::LoopbackAudioBackend>();
    ASSERT_NE(mix, nullptr) << "OpenAL Soft without loopback support";
    pf::World& world = rt.world();
    world.CreateObject("Camera").AddComponent<pf::AudioListener>();
    world.CreateObject("Strings").AddComponent<rv::GlobalStringDatabase>();
    world.CreateObject("Level").AddComponent<rv::LevelController>().levelName = "Main Hall";
    pf::SceneObject& panel = world.CreateObject("Radio");
    auto& radio = panel.AddComponent<rv::UiRadio>();
    auto flat = [&](const char* name) {
        auto& source = world.CreateObject(name, &panel).AddComponent<pf::AudioSource>();
        // Without spatial placement the voice reaches both channels alike, which the last
        // expectation relies on.
        source.spatial = false;
        source.playOnAwake = false;
        return pf::Ref<pf::AudioSource>(&source);
    };
    radio.radioSource = flat("Switch");
    radio.radioTalkSource = flat("Talk");
    radio.textDialogueDisplay = pf::Ref<pf::Text>(&world.CreateObject("Subtitle", &panel).AddComponent<pf::Text>());
    rv::UiRadio::DialogueChunk chunk;
    chunk.omitOverride = true;
    // This delay makes the silent stretch that the first loudness window measures.
    chunk.startDelayBeforeSwitchOn = 0.5f;
    chunk.stringIndexes = {302};
    radio.chunks.push_back(chunk);
    rt.Frame(kFrame);
    const auto clip = radio.VoiceClip(302, "en");
    ASSERT_TRUE(clip);

    radio.Talk(0, nullptr);
    // Delay, clip and half a second of tail: a 2 s clip gives 3 s, about 180 frames.
    rt.RunFrames(static_cast<int>((0.5 + clip->length() + 0.5) / kFrame), kFrame);
    std::string error;
    ASSERT_TRUE(mix->WriteWav(CheckFile(), error)) << error;

    const pf::PcmData& heard = mix->recording();
    // Turns seconds into a sample position in one channel: 0.5 s at 48000 Hz is 24000.
    const auto at = [&](double seconds) { return static_cast<std::size_t>(seconds * heard.frequency); };
    const double before = pf::test::ChannelRms(heard, 0, at(0.0), at(0.4));
    // Both windows keep 0.1 s away from the switch-on at 0.5 s. Ending at the clip's length rather
    // than 0.5 s later keeps the tail out: a 2 s clip is measured from 0.6 s to 2.0 s.
    const double line = pf::test::ChannelRms(heard, 0, at(0.6), at(clip->length()));
    EXPECT_LT(before, 1e-4) << "silent before the radio switches on";
    EXPECT_GT(line, 0.01) << "the line cannot be heard";
    EXPECT_NEAR(pf::test::ChannelRms(heard, 1, at(0.6), at(clip->length())), line, 0.01 * line)
        << "the radio is flat, the same in both ears";
}

}  // namespace
