/*
 * Loads sound files in both sample modes and checks layout, length and loudness, then the errors
 * for damaged files, the WAV codec on bytes in memory, and clips named by scene data. The same
 * fixtures go through both modes, so decoding late must not change the result or hide an error.
 * The scene test copies a fixture into a temporary directory and loads it through a full Runtime.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "AudioTestKit.h"
#include "platform/audio/AudioClipLoader.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace pf {
namespace {

using test::AudioFixture;

// The fixtures were made with sox, e.g. `sox -R -n -r 8000 -c 2 -b 24 tone_stereo24.wav synth 0.25
// sine 300 sine 600 vol 0.5`: each is a tone at half of full scale.
struct ClipCase {
    const char* file;
    int channels;
    int frequency;
    float seconds;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClipCase. Without it, failures would print the struct's raw bytes.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.file; }

class AudioClipLoading : public ::testing::TestWithParam<ClipCase> {};

// Decoded at once, or (as nothing hears it headless) with its samples decoded when first asked.
TEST_P(AudioClipLoading, decodes_layout_length_and_sound) {
    const ClipCase& c = GetParam();
    for (ClipSamples mode : {ClipSamples::Decoded, ClipSamples::WhenAsked}) {
        SCOPED_TRACE(mode == ClipSamples::Decoded ? "decoded" : "when asked");
        LogCapture cap;
        auto clip = AudioClipLoader::LoadFile(AudioFixture(c.file), c.file, mode);
        // The message is only built when the load failed, and back() may not be called on an empty
        // list, hence the check.
        ASSERT_NE(clip, nullptr) << (cap.Lines().empty() ? "" : cap.Lines().back().text);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.frequency);
        EXPECT_NEAR(clip->length(), c.seconds, 0.002f);
        EXPECT_EQ(clip->name(), std::filesystem::path(c.file).stem().string());
        // samples() is first called here, after the layout and length checks, so in WhenAsked mode
        // those values must be right before the samples are decoded.
        PcmData pcm{clip->channels(), clip->frequency(), clip->samples()};
        EXPECT_EQ(pcm.samples.size(), clip->frameCount() * static_cast<std::size_t>(c.channels));
        // A sine's RMS is its peak over the square root of 2, so half of full scale gives about
        // 0.354. Checking each channel alone catches a silent one.
        for (int ch = 0; ch < c.channels; ++ch) EXPECT_NEAR(test::ChannelRms(pcm, ch), 0.5 / std::sqrt(2.0), 0.02) << ch;
        EXPECT_FALSE(cap.ContainsError(""));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioClipLoading,
                         ::testing::Values(ClipCase{"tone_mono16.wav", 1, 22050, 0.25f},
                                           ClipCase{"tone_stereo24.wav", 2, 8000, 0.25f},
                                           ClipCase{"tone_float.wav", 1, 16000, 0.125f},
                                           ClipCase{"tone_u8.wav", 1, 11025, 0.2f},
                                           ClipCase{"tone.ogg", 2, 22050, 0.5f}),
                         [](const ::testing::TestParamInfo<ClipCase>& info) {
                             std::string name = info.param.file;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so \"tone.ogg\" becomes \"tone_ogg\". The cast is needed
                             // because isalnum is undefined for negative char values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(AudioClipLoadingErrors, bad_files_give_an_error_line_naming_the_file) {
    struct Bad {
        const char* file;
        const char* reason;
    };
    const Bad cases[] = {
        {"not_a_sound.ogg", "neither a WAV nor an OGG Vorbis file"},
        {"truncated.ogg", "not a readable OGG Vorbis stream"},
        {"cut_header.wav", "the format chunk runs past the end of the file"},
        {"quad.wav", "only mono and stereo"},
        {"missing.wav", "cannot be opened"},
    };
    for (const Bad& b : cases)
        for (ClipSamples mode : {ClipSamples::Decoded, ClipSamples::WhenAsked}) {
            LogCapture cap;
            // The file is opened by its fixture path but reported under the second argument, so
            // the made-up \"sounds/\" prefix shows which of the two the message uses. WhenAsked
            // must fail here too, not later when samples are wanted.
            EXPECT_EQ(AudioClipLoader::LoadFile(AudioFixture(b.file), std::string("sounds/") + b.file, mode), nullptr)
                << b.file;
            EXPECT_TRUE(cap.ContainsError(std::string("Sound 'sounds/") + b.file + "'")) << b.file;
            EXPECT_TRUE(cap.ContainsError(b.reason)) << b.file << ": " << (cap.Lines().empty() ? "" : cap.Lines()[0].text);
        }
}

TEST(WavFileCodec, round_trips_and_survives_damaged_sizes) {
    PcmData pcm{2, 44100, {0, 1, -1, 32767, -32768, 1234}};
    std::vector<std::uint8_t> bytes = WavFile::Encode(pcm);
    PcmData back;
    std::string error;
    ASSERT_TRUE(WavFile::Decode(bytes, back, error)) << error;
    EXPECT_EQ(back.channels, 2);
    EXPECT_EQ(back.frequency, 44100);
    EXPECT_EQ(back.samples, pcm.samples);

    // A data size larger than the file (a recording cut short) keeps the whole frames there.
    bytes.resize(bytes.size() - 3);
    ASSERT_TRUE(WavFile::Decode(bytes, back, error)) << error;
    EXPECT_EQ(back.samples.size(), 4u);

    // A format chunk that claims more than the file holds is refused, not read past the end.
    std::vector<std::uint8_t> shortFmt(bytes.begin(), bytes.begin() + 24);
    // 24 bytes cover the 12-byte RIFF header, the 8-byte chunk header and only 4 bytes of the
    // format data.
    EXPECT_FALSE(WavFile::Decode(shortFmt, back, error));
}

// Scene data names clips by path; the audio module's loader makes them.
TEST(AudioClipAssets, scene_data_authors_a_source_with_its_clip) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("pf_audio_assets_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "sounds");
    fs::copy_file(AudioFixture("tone.ogg"), dir / "sounds" / "hum.ogg");
    std::ofstream(dir / "scenes" / "0-test.json") << R"({"objects": [
        {"name": "Camera", "components": [{"type": "AudioListener"}]},
        {"name": "Lamp", "position": [1, 2, 3], "components": [{"type": "AudioSource", "clip": "sounds/hum.ogg",
         "loop": true, "volume": 0.25, "spatial": false, "minDistance": 2, "maxDistance": 9}]}]})";
    {
        Runtime rt(RuntimeOptions{dir});
        InstallAudio(rt, AudioBackendKind::Null);
        ASSERT_TRUE(rt.LoadSceneNow(0));
        AudioSource* source = rt.world().FindComponent<AudioSource>();
        ASSERT_NE(source, nullptr);
        ASSERT_NE(source->clip, nullptr);
        EXPECT_NEAR(source->clip->length(), 0.5f, 0.002f);
        EXPECT_TRUE(source->loop);
        EXPECT_FLOAT_EQ(source->volume, 0.25f);
        EXPECT_FALSE(source->spatial);
        EXPECT_FLOAT_EQ(source->maxDistance, 9.0f);
        EXPECT_TRUE(source->isPlaying());  // plays on awake
        // The cache hands out one clip per path.
        EXPECT_EQ(rt.assets().Load<AudioClip>("sounds/hum.ogg"), source->clip);
    }
    {
        // A scene naming a clip that is not there is not built, and says which one.
        std::ofstream(dir / "scenes" / "1-broken.json")
            << R"({"objects": [{"name": "Radio", "components": [{"type": "AudioSource", "clip": "sounds/nope.ogg"}]}]})";
        // A new Runtime starts with its own asset cache, so nothing loaded in the block above can
        // play a part.
        Runtime rt(RuntimeOptions{dir});
        InstallAudio(rt, AudioBackendKind::Null);
        LogCapture cap;
        EXPECT_FALSE(rt.LoadSceneNow(1));
        // Two lines are expected: the loader names the sound, and the scene loading names the
        // field that asked for it.
        EXPECT_TRUE(cap.ContainsError("Sound 'sounds/nope.ogg'"));
        EXPECT_TRUE(cap.ContainsError("field 'clip'"));
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace pf
