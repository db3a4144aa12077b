/*
 * Plays conversations on the radio and checks, frame by frame where timing matters, how long each
 * subtitle stands, when the voice stops and when a volume is told its talk has ended. Except where
 * real voice clips are tested, lines are spoken by tones of known length, so the expected times
 * are clip length plus pauses. The rule that recurs is that a volume gets its end once, whether
 * its talk runs out, is cut off, has to wait or finds the radio switched off. The closing tests
 * cover a dream that lives as long as its talk and a scare figure shown for a set time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "StoryWorld.h"
#include "levels/LevelController.h"
#include "localization/GlobalStringDatabase.h"
#include "persistence/SaveState.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/object/SceneManager.h"
#include "platform/audio/AudioTestKit.h"
#include "player/PlayerController.h"
#include "story/TriggerDreamSequence.h"
#include "story/TriggerRadioTalk.h"
#include "story/TriggerSting.h"
#include "story/UiRadio.h"

namespace rvtest {
namespace {

using pf::Vec3;

// A radio volume that counts the ends it is told of.
class EndCounter : public rv::TriggerRadioTalk {
public:
    int ends = 0;
    void RadioCallbackEnded() override {
        // The base runs first so that the volume's own end effects, such as the scrapbook unlock
        // read in a later test, still happen.
        TriggerRadioTalk::RadioCallbackEnded();
        ++ends;
    }
};

// One frame of the radio seen from outside.
struct Sample {
    // Seconds since Record began, taken after the frame has run, so the first sample reads one
    // step and not zero.
    float time;
    std::string subtitle;
    // The running total for the fixture's volume, not the ends of this frame alone.
    int ends;
};

class Radio : public ::testing::Test {
protected:
    void SetUp() override {
        s.radio->voiceFolder = "no-voices-here";  // the tones below speak the lines
        level = &s.w().rt().world().CreateObject("Level").AddComponent<rv::LevelController>();
        // The level needs a name, because a nameless one keeps the radio's switch clicks silent.
        level->levelName = "Main Hall";
        volume = &s.Volume<EndCounter>("Talk", Vec3(30.0f, 0.0f, 0.0f), 71);
        s.Step(1);
    }
    // Adds a talk whose line i shows text 301 + i and is spoken by a tone of seconds[i], with the
    // same pause after each line. For {0.5, 0.3} and 0.2 the lines stand 0.7 s and 0.5 s. The
    // result goes into a volume's talkIndex. Callers that adjust chunks.back() afterwards must do
    // so before adding another talk.
    int ToneTalk(const std::vector<float>& seconds, float delay) {
        std::vector<int> lines;
        for (std::size_t i = 0; i < seconds.size(); ++i) lines.push_back(301 + static_cast<int>(i));
        const int index = s.AddTalk(lines, true, delay);
        for (float length : seconds) s.radio->chunks.back().dialogueSound.push_back(pf::test::MakeTone(length));
        return index;
    }
    // Steps one frame at a time, as Run would leave no chance to see the subtitles in between.
    std::vector<Sample> Record(float seconds) {
        std::vector<Sample> samples;
        for (float t = 0.0f; t < seconds; t += PlayerTestWorld::kStep) {
            s.Step(1);
            samples.push_back({t + PlayerTestWorld::kStep, s.Subtitle(), volume->ends});
        }
        return samples;
    }
    // How long each text stood on screen, in order of appearance.
    static std::vector<std::pair<std::string, float>> Spans(const std::vector<Sample>& samples) {
        std::vector<std::pair<std::string, float>> spans;
        for (const Sample& x : samples) {
            // A span opens when the text changes, so equal lines in a row merge into one. Blank
            // time gets spans too: the first is the silence before the talk, which is why the
            // tests start reading at index 1.
            if (spans.empty() || spans.back().first != x.subtitle) spans.push_back({x.subtitle, 0.0f});
            spans.back().second += PlayerTestWorld::kStep;
        }
        return spans;
    }

    StoryWorld s;
    rv::LevelController* level = nullptr;
    EndCounter* volume = nullptr;
};

TEST_F(Radio, each_line_stands_for_its_clip_and_pause_then_the_radio_switches_off_and_calls_back) {
    const int talk = ToneTalk({0.5f, 0.3f, 0.4f}, 0.2f);
    s.radio->chunks[static_cast<std::size_t>(talk)].endDelay = 0.3f;
    s.radio->radioActivateClip = pf::test::MakeTone(0.1f);
    s.radio->radioDeactivateClip = pf::test::MakeTone(0.1f);
    volume->talkIndex = talk;
    volume->TriggerActivate();
    const auto samples = Record(3.0f);
    const auto spans = Spans(samples);
    // Silence, three lines and silence again. Stops here if there are fewer, since the checks
    // below index up to 4.
    ASSERT_GE(spans.size(), 5u);
    EXPECT_EQ(spans[1].first, "Great, the house security feed is loading up on my system.");
    // 0.5 s of clip plus the 0.2 s pause. The tolerance allows for lines changing only on whole
    // frames.
    EXPECT_NEAR(spans[1].second, 0.7f, 0.045f);
    EXPECT_EQ(spans[2].first, "Now find a way into the house...");
    EXPECT_NEAR(spans[2].second, 0.5f, 0.045f);
    EXPECT_EQ(spans[3].first, "There is a large door at the end of this chamber.");
    // The last line stays through the end delay.
    EXPECT_NEAR(spans[3].second, 0.6f + 0.3f, 0.045f);
    EXPECT_EQ(spans[4].first, "");
    // Zero means "not seen yet", which works because the first sample's time is already one step.
    // hidden takes the first frame where a text gives way to a blank, called the first frame where
    // the end has been counted.
    float hidden = 0.0f, called = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (hidden == 0.0f && samples[i - 1].subtitle != "" && samples[i].subtitle == "") hidden = samples[i].time;
        if (called == 0.0f && samples[i].ends == 1) called = samples[i].time;
    }
    EXPECT_NEAR(called - hidden, 0.2f, 0.045f) << "the call back comes 0.2 s after the switch-off";
    EXPECT_EQ(volume->ends, 1);
    EXPECT_FALSE(s.radio->radioInUse);
    EXPECT_EQ(s.radio->radioSource->volume, 0.0f);
    EXPECT_EQ(s.radio->runningConversations(), 0);
}

TEST_F(Radio, a_level_without_a_name_hears_no_switch_clicks_and_an_unplayed_conversation_never_calls_back) {
    // The 0.3 s click would still be sounding after the three frames below, so a count of zero
    // shows that it never started.
    level->levelName = "";
    s.radio->radioActivateClip = pf::test::MakeTone(0.3f);
    volume->talkIndex = ToneTalk({0.2f}, 0.0f);
    volume->TriggerActivate();
    s.Step(3);
    EXPECT_EQ(s.radio->radioSource->playingOneShots(), 0);
    EXPECT_EQ(s.Subtitle(), "Great, the house security feed is loading up on my system.");
    EXPECT_GT(s.radio->radioTalkSource->playingOneShots(), 0) << "the voice is heard";

    level->levelName = "Main Hall";
    s.Run(1.0f);
    EndCounter& silent = s.Volume<EndCounter>("Silent", Vec3(40.0f, 0.0f, 0.0f), 72);
    // The second argument marks the conversation as not played: it shows no text, counts as no
    // running talk and gives its volume no end.
    silent.talkIndex = s.AddTalk({305}, false);
    silent.TriggerActivate();
    s.Run(1.0f);
    EXPECT_EQ(silent.ends, 0);
    EXPECT_EQ(s.Subtitle(), "");
    EXPECT_EQ(s.radio->runningConversations(), 0);

    pf::LogCapture log;
    // An index beyond the list is reported as an error in the log instead of being looked up.
    s.radio->Talk(99, volume);
    EXPECT_TRUE(log.ContainsError("Radio conversation 99 does not exist"));

    // A radio switched off with its HUD cannot speak, but its volume still gets its end.
    const int ends = volume->ends;
    s.radio->object().SetActive(false);
    volume->TriggerActivate();
    // Read without a step in between: the end arrives within the TriggerActivate call itself.
    EXPECT_EQ(volume->ends, ends + 1);
    EXPECT_EQ(s.radio->runningConversations(), 0);
}

TEST_F(Radio, a_new_talk_stops_the_old_voice_at_once_delivers_its_end_at_once_and_plays_in_full) {
    // Two seconds a line, so the cut at 0.5 s falls in the middle of the first.
    volume->talkIndex = ToneTalk({2.0f, 2.0f}, 0.0f);
    // Pages count from zero, so page 3, object 4 is scrapbookUnlockedPage4[4] in the save.
    volume->unlockScrapbookPage = 3;
    volume->unlockScrapbookObject = 4;
    volume->TriggerActivate();
    s.Run(0.5f);
    ASSERT_TRUE(s.radio->radioInUse);
    ASSERT_TRUE(s.radio->radioTalkSource->isPlaying());

    EndCounter& next = s.Volume<EndCounter>("Next", Vec3(40.0f, 0.0f, 0.0f), 73);
    next.talkIndex = ToneTalk({0.3f}, 0.0f);
    next.TriggerActivate();
    // No frame passes between starting the new talk and these checks, so stopping the voice and
    // delivering the old end both have to happen inside the call.
    EXPECT_FALSE(s.radio->radioTalkSource->isPlaying()) << "the old voice stops at once";
    EXPECT_EQ(volume->ends, 1) << "the old volume's end effects run at once";
    EXPECT_EQ(s.save->coreGameData.scrapbookUnlockedPage4[4], 1);
    s.Run(0.15f);
    EXPECT_EQ(s.Subtitle(), "Great, the house security feed is loading up on my system.") << "the new conversation's line";
    s.Run(1.0f);
    EXPECT_EQ(next.ends, 1);
    EXPECT_EQ(volume->ends, 1) << "the old conversation never calls again";
    EXPECT_EQ(s.Subtitle(), "");
    EXPECT_EQ(s.radio->runningConversations(), 0);
}

TEST_F(Radio, a_talk_requested_while_another_switches_on_keeps_both_endings) {
    volume->talkIndex = ToneTalk({0.3f}, 0.0f);
    // Holds the first talk in its switch-on phase, where radioInUse is still false. A radio that
    // looked only at that flag would overlook the talk, and its end would be lost.
    s.radio->chunks.back().startDelayBeforeSwitchOn = 1.0f;
    volume->TriggerActivate();
    s.Run(0.3f);
    ASSERT_FALSE(s.radio->radioInUse) << "still switching on";
    EndCounter& next = s.Volume<EndCounter>("Next", Vec3(40.0f, 0.0f, 0.0f), 74);
    next.talkIndex = ToneTalk({0.3f}, 0.0f);
    next.TriggerActivate();
    s.Run(2.0f);
    EXPECT_EQ(volume->ends, 1);
    EXPECT_EQ(next.ends, 1);
    EXPECT_EQ(s.radio->runningConversations(), 0);
}

// The house's lights come on while the cellar line still speaks: the lights' talk waits for it.
TEST_F(Radio, a_talk_that_waits_lets_the_running_one_finish_and_then_plays_in_full) {
    volume->talkIndex = ToneTalk({1.0f}, 0.2f);
    volume->TriggerActivate();
    // Recorded rather than run, because the first line's full 1.0 + 0.2 s is measured across the
    // moment the second talk is requested.
    std::vector<Sample> samples = Record(0.8f);
    ASSERT_TRUE(s.radio->radioTalkSource->isPlaying());
    EndCounter& lights = s.Volume<EndCounter>("Lights", Vec3(40.0f, 0.0f, 0.0f), 75);
    lights.talkIndex = ToneTalk({0.5f, 0.5f}, 0.0f);
    s.radio->chunks.back().waitForRunningTalk = true;
    // Other texts than the first talk's. ToneTalk would begin again with text 301, and Spans could
    // merge it with the line already on screen.
    s.radio->chunks.back().stringIndexes = {306, 321};
    lights.TriggerActivate();
    EXPECT_TRUE(s.radio->radioTalkSource->isPlaying()) << "the running voice goes on";
    EXPECT_EQ(volume->ends, 0);

    const std::vector<Sample> rest = Record(4.0f);
    // The times in the second recording start again from zero, but Spans counts frames and does
    // not read them.
    samples.insert(samples.end(), rest.begin(), rest.end());
    std::vector<std::pair<std::string, float>> lines;
    for (const auto& span : Spans(samples))
        if (!span.first.empty()) lines.push_back(span);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].first, "Great, the house security feed is loading up on my system.");
    EXPECT_NEAR(lines[0].second, 1.2f, 0.045f) << "the first line stands its full time";
    EXPECT_NEAR(lines[1].second, 0.5f, 0.045f);
    EXPECT_NEAR(lines[2].second, 0.5f, 0.045f);
    EXPECT_EQ(volume->ends, 1);
    EXPECT_EQ(lights.ends, 1);
    EXPECT_EQ(s.radio->runningConversations(), 0);
}

// A radio switched off with its HUD mid-line holds nothing up once it is on again: a talk that
// waits for running ones plays at once.
TEST_F(Radio, a_radio_switched_off_mid_talk_leaves_no_talk_running_to_wait_for) {
    volume->talkIndex = ToneTalk({1.0f}, 0.0f);
    volume->TriggerActivate();
    s.Run(0.6f);
    ASSERT_TRUE(s.radio->radioInUse);
    s.radio->object().SetActive(false);
    // The count drops as soon as the object goes inactive, with no frame needed.
    EXPECT_EQ(s.radio->runningConversations(), 0);
    EXPECT_FALSE(s.radio->radioInUse);
    s.radio->object().SetActive(true);
    EndCounter& lights = s.Volume<EndCounter>("Lights", Vec3(40.0f, 0.0f, 0.0f), 78);
    lights.talkIndex = ToneTalk({0.3f}, 0.0f);
    // This is what makes leftovers matter: if the broken-off talk still counted as running, this
    // one would wait for it and never reach its end.
    s.radio->chunks.back().waitForRunningTalk = true;
    lights.TriggerActivate();
    s.Run(1.0f);
    EXPECT_EQ(lights.ends, 1);
}

// The vault's warning cuts in on a talk that speaks and on one that waits behind it: both hand
// their ends over at once and the warning plays.
TEST_F(Radio, a_talk_that_cuts_in_ends_the_running_and_the_waiting_talks_at_once) {
    volume->talkIndex = ToneTalk({1.0f}, 0.0f);
    volume->TriggerActivate();
    s.Run(0.6f);
    EndCounter& lights = s.Volume<EndCounter>("Lights", Vec3(40.0f, 0.0f, 0.0f), 76);
    lights.talkIndex = ToneTalk({0.5f}, 0.0f);
    s.radio->chunks.back().waitForRunningTalk = true;
    lights.TriggerActivate();
    // Gives the second talk time to settle into waiting behind the first.
    s.Run(0.1f);
    EndCounter& warning = s.Volume<EndCounter>("Warning", Vec3(50.0f, 0.0f, 0.0f), 77);
    // This talk is not marked to wait, so starting it clears away both the speaker and the one
    // queued behind it.
    warning.talkIndex = ToneTalk({0.3f}, 0.0f);
    warning.TriggerActivate();
    EXPECT_FALSE(s.radio->radioTalkSource->isPlaying()) << "the old voice stops at once";
    EXPECT_EQ(volume->ends, 1);
    EXPECT_EQ(lights.ends, 1);
    s.Run(1.5f);
    EXPECT_EQ(warning.ends, 1);
    // Read again after the warning has played out: each of the two still stands at one.
    EXPECT_EQ(volume->ends + lights.ends, 2) << "no end twice";
    EXPECT_EQ(s.radio->runningConversations(), 0);
}

TEST_F(Radio, the_voice_of_a_line_is_the_clip_of_the_current_language_and_sets_its_time) {
    // Back to real voice clips, undoing the folder name SetUp chose to keep them out.
    s.radio->voiceFolder = "sounds/voice";
    const auto english = s.radio->VoiceClip(304, "en");
    const auto french = s.radio->VoiceClip(304, "fr");
    ASSERT_TRUE(english && french);
    EXPECT_GT(english->length(), 1.0f);
    // An unknown language gives no clip, without falling back to another one.
    EXPECT_EQ(s.radio->VoiceClip(304, "xx"), nullptr);
    s.AddTalk({304});
    // Set before LineClips is called. The talk carries no clips of its own, so they are looked up
    // by line number in the language current at that moment.
    rv::GlobalStringDatabase::main->currentLanguage = rv::Language::French;
    const auto clips = s.radio->LineClips(s.radio->chunks.back());
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0], french);

    volume->talkIndex = static_cast<int>(s.radio->chunks.size()) - 1;
    volume->TriggerActivate();
    // One second more than the clip, so that the line's disappearance is recorded as well.
    const auto spans = Spans(Record(french->length() + 1.0f));
    ASSERT_GE(spans.size(), 2u);
    EXPECT_EQ(spans[1].first, "Une fois ouverte, tu auras 90 secondes pour rafler le plus de butin possible.");
    EXPECT_NEAR(spans[1].second, french->length(), 0.045f);
}

TEST_F(Radio, a_dream_is_switched_on_with_its_talk_and_off_at_its_end_and_wakes_the_player_in_the_house) {
    // A stand-in for the house: scene 5 with its spawn points.
    const auto folder = std::filesystem::temp_directory_path() / ("rv-dream-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "5-house.json") << R"({"objects": []})";
    s.w().rt().scenes().ScanFolder(folder);

    pf::World& world = s.w().rt().world();
    pf::SceneObject& dream = world.CreateObject("Dream");
    // Off to begin with, so that seeing it on after the trigger is the sequence's doing.
    dream.SetActive(false);
    pf::SceneObject& wall = world.CreateObject("Dream Wall");
    auto& sequence = s.Volume<rv::TriggerDreamSequence>("Dream Volume", Vec3(50.0f, 0.0f, 0.0f), 75);
    sequence.sequence = pf::Ref<pf::SceneObject>(&dream);
    sequence.dreamWallsToRemove = {pf::Ref<pf::SceneObject>(&wall)};
    // The test names no destination: level 5 and spawn point 6, checked below, come from the
    // sequence itself.
    sequence.loadLevelOnEnd = true;
    sequence.talkIndex = ToneTalk({0.4f}, 0.0f);
    sequence.TriggerActivate();
    // The dream is on as soon as the trigger returns, before a frame has passed.
    EXPECT_TRUE(dream.activeSelf());
    s.Run(0.2f);
    EXPECT_TRUE(dream.activeSelf());
    // 1.2 s in total since the trigger, well past the 0.4 s line and the radio's switch-off.
    s.Run(1.0f);
    EXPECT_FALSE(dream.activeSelf());
    EXPECT_FALSE(wall.activeSelf());
    rv::PlayerController& hub = *rv::PlayerController::main;
    EXPECT_TRUE(hub.IsChangingLevel());
    EXPECT_EQ(hub.loadLevelRequested, 5);
    EXPECT_EQ(hub.loadLevelRequestedSpawn, 6);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// Uses a world of its own instead of the radio fixture, as no conversation takes part.
TEST(Sting, a_scare_flashes_its_figure_under_the_dream_effect_for_its_hold_time) {
    StoryWorld s;
    pf::SceneObject& figure = s.w().rt().world().CreateObject("Figure");
    figure.SetActive(false);
    auto& sting = s.Volume<rv::TriggerSting>("Sting", Vec3(0.0f, 1.0f, 6.0f), 76, Vec3(2.0f));
    sting.scareObject = pf::Ref<pf::SceneObject>(&figure);
    sting.holdTime = 0.3f;
    sting.audioSource = pf::Ref<pf::AudioSource>(&sting.object().AddComponent<pf::AudioSource>());
    sting.scareSound = pf::test::MakeTone(0.5f);
    s.Step(2);
    // Until now the player was elsewhere. Being placed at z = 6 puts them inside the volume, and
    // that alone sets off the scare.
    s.PlaceAt(Vec3(0.0f, 0.0f, 6.0f));
    EXPECT_TRUE(figure.activeSelf());
    EXPECT_TRUE(s.rig.hub->useDreamFx);
    EXPECT_GT(sting.audioSource->playingOneShots(), 0);
    // Just past the 0.3 s hold. The figure and the dream effect must go together, though the 0.5 s
    // sound is longer than the hold.
    s.Run(0.35f);
    EXPECT_FALSE(figure.activeSelf());
    EXPECT_FALSE(s.rig.hub->useDreamFx);
}

}  // namespace
}  // namespace rvtest
