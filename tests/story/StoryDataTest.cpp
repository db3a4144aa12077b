#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/GameSetup.h"
#include "items/Item.h"
#include "levels/LevelController.h"
#include "localization/GlobalStringDatabase.h"
#include "monster/EndgameRuveva.h"
#include "platform/app/EngineServices.h"
#include "platform/audio/AudioClip.h"
#include "platform/data/AssetCache.h"
#include "platform/data/SceneLoader.h"
#include "platform/object/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "story/TriggerRadioTalk.h"
#include "story/TriggerOpenVault.h"
#include "story/TriggerSting.h"
#include "story/TriggerTurnOnHousePower.h"
#include "story/UiRadio.h"
#include "support/HeadlessGame.h"
#include "world/Interactive.h"

// Checks over the shipped story data: the radio's voices on disk, the HUD's conversation list and
// the story volumes of every shipped scene.
namespace {

using rvtest::HeadlessGame;

namespace fs = std::filesystem;

// Spoken lines (radio talk and dialogue) are the rows with these ids in either string table.
constexpr int kFirstRadioRow = 301;
constexpr int kLastRadioRow = 399;
const char* const kLanguages[] = {"en", "es", "fr", "pt", "ru"};
constexpr double kFrame = 1.0 / 60.0;

// Every spoken row of the two tables.
std::vector<int> SpokenRows(const rv::GlobalStringDatabase& db) {
    std::vector<int> ids;
    for (int id = kFirstRadioRow; id <= kLastRadioRow; ++id)
        if (db.GetLineByIndex(id)) ids.push_back(id);
    return ids;
}

class StoryData : public ::testing::Test {
protected:
    // The HUD as the rig builds it.
    rv::UiRadio* ShippedRadio() {
        pf::Ref<pf::SceneObject> hud = pf::Instantiate("Hud", pf::Vec3(0.0f));
        return hud ? hud->GetComponentInChildren<rv::UiRadio>(true) : nullptr;
    }
    // Every component of type T in the running scene, switched on or not.
    template <class T>
    std::vector<T*> AllOf() {
        std::vector<T*> found;
        for (const auto& o : rt_.world().objects())
            if (o->isAlive())
                if (T* c = o->GetComponent<T>()) found.push_back(c);
        return found;
    }

    HeadlessGame game_{"radio-data"};
    pf::Runtime& rt_ = game_.rt();
};

TEST_F(StoryData, every_radio_row_has_a_spoken_clip_in_each_of_the_five_languages) {
    auto& db = rt_.world().CreateObject("Strings").AddComponent<rv::GlobalStringDatabase>();
    rt_.Frame(1.0 / 60);
    const std::vector<int> spoken = SpokenRows(db);
    EXPECT_GE(spoken.size(), 26u) << "the first table's 14 and the lines written since";
    for (int id : spoken) {
        ASSERT_FALSE(db.GetLineString(id).empty()) << id;
        for (const char* language : kLanguages) {
            const std::string path = "sounds/voice/" + std::string(language) + "/" + std::to_string(id) + ".ogg";
            SCOPED_TRACE(path);
            ASSERT_TRUE(fs::is_regular_file(pf::AssetCache::Current().root() / path));
            EXPECT_LT(fs::file_size(pf::AssetCache::Current().root() / path), 64u * 1024u) << "voice clips stay small";
            const auto clip = pf::AssetCache::Current().Load<pf::AudioClip>(path);
            ASSERT_TRUE(clip);
            EXPECT_GT(clip->length(), 0.4f);
            EXPECT_LT(clip->length(), 12.0f);
        }
    }
}

TEST_F(StoryData, the_conversations_the_code_and_the_volumes_use_exist_and_those_that_must_end_are_played) {
    auto& db = rt_.world().CreateObject("Strings").AddComponent<rv::GlobalStringDatabase>();
    rv::UiRadio* radio = ShippedRadio();
    ASSERT_NE(radio, nullptr);
    // A copy: the HUD goes with the first scene loaded below.
    const std::vector<rv::UiRadio::DialogueChunk> chunks = radio->chunks;
    ASSERT_GE(chunks.size(), 25u);
    for (const auto& chunk : chunks) {
        for (int id : chunk.stringIndexes) {
            EXPECT_GE(id, kFirstRadioRow) << "a radio line outside the spoken rows";
            EXPECT_LE(id, kLastRadioRow);
            EXPECT_NE(db.GetLineByIndex(id), nullptr) << "a radio line with no row: " << id;
        }
        EXPECT_EQ(chunk.omitOverride, !chunk.stringIndexes.empty()) << "a played conversation says something";
    }
    // The code's own talks: house power, the four keys placed, the endgame, the first chat.
    for (int index : {0, 10, 11, 12, 13, 23, 24})
        EXPECT_TRUE(chunks[static_cast<std::size_t>(index)].omitOverride) << index;
    const auto played = [&](int index) {
        return index >= 0 && index < static_cast<int>(chunks.size()) && chunks[static_cast<std::size_t>(index)].omitOverride;
    };

    // Every volume's conversation exists and ends (a dream's scene goes off only at the end).
    int volumes = 0;
    for (const auto& [index, file] : rt_.scenes().table()) {
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(rt_.LoadSceneNow(index));
        for (rv::TriggerRadioTalk* talk : AllOf<rv::TriggerRadioTalk>()) {
            ++volumes;
            ASSERT_GE(talk->talkIndex, 0);
            ASSERT_LT(talk->talkIndex, static_cast<int>(chunks.size()));
            EXPECT_TRUE(chunks[static_cast<std::size_t>(talk->talkIndex)].omitOverride) << talk->name();
        }
        // The vault's own talks, where it has them.
        for (rv::TriggerOpenVault* vault : AllOf<rv::TriggerOpenVault>()) {
            for (int talk : {vault->openTalk, vault->warningTalk}) {
                if (talk == -1) continue;
                EXPECT_TRUE(played(talk)) << vault->name() << " talk " << talk;
            }
        }
    }
    EXPECT_GT(volumes, 0);
}

// A player quick with the fuse: the lights' talk waits until the cellar line has been heard out.
// The vault's warning at thirty seconds still cuts in on whatever speaks.
TEST_F(StoryData, the_lights_talk_waits_for_the_cellar_line_and_the_vault_warning_cuts_in) {
    auto& db = rt_.world().CreateObject("Strings").AddComponent<rv::GlobalStringDatabase>();
    rv::UiRadio* radio = ShippedRadio();
    ASSERT_NE(radio, nullptr);
    rt_.Frame(kFrame);
    constexpr int kCellarTalk = 1, kCellarLine = 311, kWarningTalk = 15, kWarningLine = 323;
    ASSERT_EQ(radio->chunks[kCellarTalk].stringIndexes, std::vector<int>{kCellarLine});
    ASSERT_EQ(radio->chunks[kWarningTalk].stringIndexes, std::vector<int>{kWarningLine});
    const pf::Text& subtitle = *radio->textDialogueDisplay;
    const auto clip = radio->LineClips(radio->chunks[kCellarTalk]).front();
    ASSERT_TRUE(clip);

    radio->Talk(kCellarTalk, nullptr);
    double shown = 0.0, untilLights = 1.5;
    bool lightsAsked = false;
    for (int frame = 0; frame < 60 * 20 && radio->runningConversations() > 0; ++frame) {
        rt_.Frame(kFrame);
        if (subtitle.object().activeInHierarchy() && subtitle.text() == db.GetLineString(kCellarLine)) shown += kFrame;
        if (!lightsAsked && (untilLights -= kFrame) <= 0.0) {
            radio->Talk(rv::TriggerTurnOnHousePower::kPowerOnTalk, nullptr);
            lightsAsked = true;
        }
        if (subtitle.text() == db.GetLineString(radio->chunks[0].stringIndexes.front())) break;
    }
    EXPECT_GE(shown, clip->length() - 2 * kFrame) << "the cellar line is heard out";
    ASSERT_EQ(subtitle.text(), db.GetLineString(radio->chunks[0].stringIndexes.front())) << "then the lights' talk";

    radio->Talk(kWarningTalk, nullptr);
    EXPECT_FALSE(radio->radioTalkSource->isPlaying()) << "the warning cuts in";
    for (int frame = 0; frame < 60 && subtitle.text() != db.GetLineString(kWarningLine); ++frame) rt_.Frame(kFrame);
    EXPECT_EQ(subtitle.text(), db.GetLineString(kWarningLine));
}

// Every conversation of the shipped radio, spoken through the HUD's own radio panel in English and
// in Russian: while a line's voice plays, its subtitle shows that row in the language; each line
// is heard for its clip's length, in order; afterwards the subtitle is gone.
TEST_F(StoryData, every_conversation_shows_each_subtitle_while_its_voice_plays) {
    auto& db = rt_.world().CreateObject("Strings").AddComponent<rv::GlobalStringDatabase>();
    rv::UiRadio* radio = ShippedRadio();
    ASSERT_NE(radio, nullptr);
    ASSERT_TRUE(radio->radioTalkSource && radio->textDialogueDisplay);
    pf::AudioSource& voice = *radio->radioTalkSource;
    pf::Text& subtitle = *radio->textDialogueDisplay;
    rt_.Frame(kFrame);
    const auto showing = [&] { return subtitle.object().activeInHierarchy() ? subtitle.text() : std::string(); };
    int conversations = 0;
    for (rv::Language language : {rv::Language::English, rv::Language::Russian}) {
        db.currentLanguage = language;
        for (std::size_t index = 0; index < radio->chunks.size(); ++index) {
            const rv::UiRadio::DialogueChunk chunk = radio->chunks[index];
            if (!chunk.omitOverride) continue;
            SCOPED_TRACE("conversation " + std::to_string(index) + ", language " +
                         std::to_string(static_cast<int>(language)));
            ++conversations;
            const auto clips = radio->LineClips(chunk);
            radio->Talk(static_cast<int>(index), nullptr);
            std::vector<int> heard;  // the lines whose voice was heard, in order
            std::vector<double> seconds;
            for (int frame = 0; frame < 60 * 60 && radio->runningConversations() > 0; ++frame) {
                rt_.Frame(kFrame);
                if (!voice.isPlaying()) continue;
                const int line = chunk.stringIndexes[static_cast<std::size_t>(radio->current)];
                ASSERT_EQ(showing(), db.GetLineString(line)) << "line " << line;
                if (heard.empty() || heard.back() != line) {
                    heard.push_back(line);
                    seconds.push_back(0.0);
                }
                seconds.back() += kFrame;
            }
            EXPECT_EQ(radio->runningConversations(), 0);
            EXPECT_EQ(heard, chunk.stringIndexes);
            for (std::size_t i = 0; i < clips.size() && i < seconds.size(); ++i) {
                ASSERT_TRUE(clips[i]) << "no voice for line " << chunk.stringIndexes[i];
                EXPECT_NEAR(seconds[i], clips[i]->length(), 2.5 * kFrame) << "line " << chunk.stringIndexes[i];
            }
            EXPECT_EQ(showing(), "");
        }
    }
    EXPECT_GE(conversations, 2 * 14);
}

TEST_F(StoryData, stings_and_endgame_figures_stand_only_in_levels_that_do_not_dream_of_their_own) {
    for (const auto& [index, file] : rt_.scenes().table()) {
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(rt_.LoadSceneNow(index));
        const std::vector<rv::LevelController*> levels = AllOf<rv::LevelController>();
        const bool dreams = !levels.empty() && levels.front()->useDreamFx;
        if (dreams) {
            EXPECT_TRUE(AllOf<rv::TriggerSting>().empty()) << "a sting clears the level's own dream effect";
            EXPECT_TRUE(AllOf<rv::EndgameRuveva>().empty()) << "so does an endgame figure's volume";
        }
    }
}

// The house lights are not remembered (after a reload the house is dark until the fuse is pulled
// again), so nothing the story needs may be switched on with them.
TEST_F(StoryData, nothing_the_story_needs_hangs_on_the_house_lights) {
    int powers = 0;
    for (const auto& [index, file] : rt_.scenes().table()) {
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(rt_.LoadSceneNow(index));
        for (rv::TriggerTurnOnHousePower* power : AllOf<rv::TriggerTurnOnHousePower>()) {
            ++powers;
            for (const auto& lit : power->lightUpHouse) {
                if (!lit) continue;
                EXPECT_EQ(lit->GetComponentInChildren<rv::Interactive>(true), nullptr) << lit->name();
                EXPECT_EQ(lit->GetComponentInChildren<rv::Item>(true), nullptr) << lit->name();
                EXPECT_EQ(lit->GetComponentInChildren<rv::Trigger>(true), nullptr) << lit->name();
            }
        }
    }
    EXPECT_GT(powers, 0);
}

// A player shut in the vault must be reachable: the vault door never cuts the navigation mesh,
// so the mesh runs through the doorway whether the door stands open or shut.
TEST_F(StoryData, the_vault_door_leaves_the_doorway_to_the_navigation_mesh) {
    int vaults = 0;
    for (const auto& [index, file] : rt_.scenes().table()) {
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(rt_.LoadSceneNow(index));
        for (rv::TriggerOpenVault* vault : AllOf<rv::TriggerOpenVault>()) {
            ++vaults;
            ASSERT_TRUE(vault->mainDoor) << "a vault without its door";
            std::vector<pf::Collider*> solids;
            vault->mainDoor->GetComponentsInChildren<pf::Collider>(solids);
            for (const pf::Collider* solid : solids) EXPECT_EQ(solid->navRole, pf::NavRole::Ignore) << solid->name();
        }
    }
    EXPECT_GT(vaults, 0);
}

}  // namespace
