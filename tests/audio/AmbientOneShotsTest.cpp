/*
 * Runs the random one-shot player on a real runtime with a null audio backend, so game time
 * advances by fixed frames. Rig builds one object with a source and the player, and a test changes
 * the intervals or clips before the first frame. StartsOver then steps the runtime and counts how
 * often a clip begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/AmbientOneShots.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"

namespace rv {
namespace {

// A power of two, so the summed time is exact: 10 seconds are 640 frames.
constexpr double kFrame = 1.0 / 64.0;

std::shared_ptr<pf::AudioClip> Clip(float seconds) {
    const int rate = 8000;
    return std::make_shared<pf::AudioClip>("groan", 1, rate, std::vector<std::int16_t>(rate * seconds, 1000));
}

struct Rig {
    pf::Runtime rt;
    pf::AudioSource* source = nullptr;
    AmbientOneShots* shots = nullptr;

    Rig() {
        pf::InstallAudio(rt, std::make_unique<pf::NullAudioBackend>());
        pf::SceneObject& o = rt.world().CreateObject("House Groans");
        source = &o.AddComponent<pf::AudioSource>();
        source->playOnAwake = false;
        source->spatial = false;
        shots = &o.AddComponent<AmbientOneShots>();
        shots->clips = {Clip(0.5f)};
    }
    // How many one-shots started over `seconds` of game time.
    int StartsOver(double seconds) {
        int starts = 0, before = source->playingOneShots();
        for (double t = 0.0; t < seconds; t += kFrame) {
            rt.Frame(kFrame);
            // A start shows as a rise in the number of sounding one-shots. This works because the
            // 0.5 s clip has ended before the next wait of at least a second is over.
            if (source->playingOneShots() > before) ++starts;
            before = source->playingOneShots();
        }
        return starts;
    }
};

TEST(AmbientOneShots, a_clip_sounds_once_per_wait_drawn_between_the_intervals) {
    struct Case {
        float minInterval, maxInterval;
        double seconds;
        int fewest, most;
    };
    // Swapped intervals are put right; a wait under a second would be a loop and is lengthened.
    const Case cases[] = {{10.0f, 20.0f, 100.0, 5, 10}, {20.0f, 10.0f, 100.0, 5, 10}, {0.0f, 0.0f, 10.0, 9, 10}};
    pf::LogCapture log;  // the swapped pair says so
    for (const Case& c : cases) {
        Rig rig;
        rig.shots->minInterval = c.minInterval;
        rig.shots->maxInterval = c.maxInterval;
        // Waits of 10 to 20 s fit 5 to 10 times into 100 s; a one-second wait fits 10 times into
        // 10 s, or 9 if the last falls just past the end.
        const int starts = rig.StartsOver(c.seconds);
        EXPECT_GE(starts, c.fewest) << c.minInterval << ".." << c.maxInterval;
        EXPECT_LE(starts, c.most) << c.minInterval << ".." << c.maxInterval;
    }
    // Counted over all three cases: the swapped pair reports once, not at each wait.
    EXPECT_EQ(log.Count("are swapped"), 1);
}

TEST(AmbientOneShots, without_a_clip_nothing_sounds_and_without_a_source_the_error_names_the_object) {
    pf::LogCapture log;
    Rig noClip;
    noClip.shots->clips.clear();
    noClip.shots->minInterval = noClip.shots->maxInterval = 1.0f;
    EXPECT_EQ(noClip.StartsOver(5.0), 0);
    EXPECT_TRUE(log.Lines().empty());

    pf::SceneObject& bare = noClip.rt.world().CreateObject("Bare");
    auto& shots = bare.AddComponent<AmbientOneShots>();
    shots.clips = {Clip(0.5f)};
    shots.minInterval = shots.maxInterval = 1.0f;
    // Five seconds span several waits, yet the error may appear only once.
    noClip.rt.RunFrames(5 * 64, kFrame);
    EXPECT_EQ(log.Count("Ambient one-shots on Bare have no audio source"), 1);
}

}  // namespace
}  // namespace rv
