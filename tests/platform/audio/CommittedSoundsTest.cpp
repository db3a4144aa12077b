#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AudioTestKit.h"
#include "platform/audio/AudioClipLoader.h"
#include "platform/log/Log.h"

namespace pf {
namespace {

namespace fs = std::filesystem;

fs::path SoundsDir() { return fs::path(RUVEVA_SOURCE_DIR) / "assets" / "sounds"; }

bool IsLoop(const std::string& name) { return name.size() > 5 && name.compare(name.size() - 5, 5, "_loop") == 0; }

std::vector<fs::path> CommittedClips() {
    std::vector<fs::path> clips;
    for (const auto& entry : fs::recursive_directory_iterator(SoundsDir()))
        if (entry.path().extension() == ".ogg") clips.push_back(entry.path());
    std::sort(clips.begin(), clips.end());
    return clips;
}

// The game's generated sounds (tools/sounds/generate.sh, tools/voice/) all decode, are mono (they
// are placed in the world), are heard and never reach full scale; loops are long enough to loop.
TEST(CommittedSounds, every_clip_decodes_is_heard_and_never_clips) {
    const char* expected[] = {"footstep_1", "footstep_tile_1", "footstep_carpet_1",
                              "footstep_gravel_1", "footstep_grass_1", "door_open", "door_close", "door_slam",
                              "door_break", "door_locked", "door_unlock", "closet_open", "drawer_open", "pickup",
                              "ui_click", "sting", "sting_sharp", "monster_growl", "monster_scream",
                              "monster_scrape", "monster_breath_loop", "music_stage1_loop", "music_stage2_loop",
                              "music_stage3_loop", "ambience_house_loop", "ambience_grounds_loop", "vault_door",
                              "explosion", "wick_loop", "gunshot", "radio_on", "radio_off"};
    for (const char* name : expected) EXPECT_TRUE(fs::exists(SoundsDir() / (std::string(name) + ".ogg"))) << name;
    const std::vector<fs::path> clips = CommittedClips();
    EXPECT_GE(clips.size(), 60u);
    for (const fs::path& file : clips) {
        const std::string name = fs::relative(file, SoundsDir()).string();
        LogCapture cap;
        auto clip = AudioClipLoader::LoadFile(file, name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_GT(clip->length(), 0.02f) << name;
        PcmData pcm{1, clip->frequency(), clip->samples()};
        EXPECT_GT(test::ChannelRms(pcm, 0), 0.01) << name << " is all but silent";
        int peak = 0;
        for (std::int16_t v : clip->samples()) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_LT(peak, 32767 * 0.95) << name << " reaches full scale";
        if (IsLoop(name)) {
            EXPECT_GE(clip->length(), 1.0f) << name;
        }
    }
}

// Headless runs read a clip's layout and length from its pages and decode it only when asked:
// what they know before decoding must be what decoding gives, or a headless run's timing would
// differ from a heard one's.
TEST(CommittedSounds, every_clip_read_before_decoding_has_its_decoded_length) {
    for (const fs::path& file : CommittedClips()) {
        const std::string name = fs::relative(file, SoundsDir()).string();
        auto decoded = AudioClipLoader::LoadFile(file, name, ClipSamples::Decoded);
        auto later = AudioClipLoader::LoadFile(file, name, ClipSamples::WhenAsked);
        ASSERT_NE(decoded, nullptr) << name;
        ASSERT_NE(later, nullptr) << name;
        EXPECT_FALSE(later->decoded()) << name;
        EXPECT_EQ(later->channels(), decoded->channels()) << name;
        EXPECT_EQ(later->frequency(), decoded->frequency()) << name;
        EXPECT_EQ(later->frameCount(), decoded->frameCount()) << name;
        EXPECT_TRUE(later->samples() == decoded->samples()) << name;
    }
}

// Runs a command; its exit status, and its output in `out`.
int RunCommand(const std::string& command, std::string& out) {
    FILE* pipe = popen(("( " + command + " ) 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each clip's integrated loudness (ITU-R BS.1770, tools/sounds/lufs.py) lies in its class's
// range and its peak under the class's cap (tools/sounds/check.py holds the table). The meter
// needs python3 with numpy and sox; without them this is skipped with a line saying so.
TEST(CommittedSounds, every_clip_meets_its_loudness_class) {
    std::string probe;
    std::string python;
    for (const char* candidate : {"python3", "/usr/bin/python3"}) {
        probe.clear();
        if (RunCommand(std::string(candidate) + " -c 'import numpy' && sox --version", probe) == 0) {
            python = candidate;
            break;
        }
    }
    if (python.empty()) GTEST_SKIP() << "the loudness meter needs python3 with numpy and sox: " << probe;
    std::string report;
    const fs::path check = fs::path(RUVEVA_SOURCE_DIR) / "tools" / "sounds" / "check.py";
    const int status = RunCommand(python + " '" + check.string() + "' '" + SoundsDir().string() + "'", report);
    EXPECT_EQ(status, 0) << report;
    EXPECT_NE(report.find(" 0 off"), std::string::npos) << report;
}

}  // namespace
}  // namespace pf
