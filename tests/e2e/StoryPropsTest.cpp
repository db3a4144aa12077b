#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/SceneIndex.h"
#include "e2e/GameRun.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/runtime/Runtime.h"
#include "hud/UiController.h"
#include "hud/UiVitals.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "story/TriggerOpenVault.h"
#include "world/QuestSwordBookcase.h"

namespace {

using rvtest::GameRun;

constexpr const char* kStoryScript = RUVEVA_SOURCE_DIR "/tests/e2e/story-props.input";
constexpr const char* kDreamReturn = RUVEVA_SOURCE_DIR "/tests/e2e/scenes/5-dream-return.json";
constexpr long long kFrames = 2600;

std::string Field(const std::string& line, const std::string& key) {
    const std::size_t at = line.find(" " + key + "=");
    if (at == std::string::npos) return "?";
    const std::size_t from = at + key.size() + 2;
    if (line[from] != '"') return line.substr(from, line.find(' ', from) - from);
    std::string value;
    for (std::size_t i = from + 1; i < line.size() && line[i] != '"'; ++i) value += line[i] == '\\' ? line[++i] : line[i];
    return value;
}

// The first frame at or after `from` whose field reads `value`; -1 when none does.
long long FirstFrame(const std::vector<std::string>& lines, const std::string& key, const std::string& value,
                     long long from = 0) {
    for (long long f = from; f < static_cast<long long>(lines.size()); ++f)
        if (Field(lines[static_cast<std::size_t>(f)], key) == value) return f;
    return -1;
}

// Every quest prop of the test level solved by taps in the order the story asks, the vault opened
// and locked again, then a walk into the dream, whose end wakes the player in the house (a
// stand-in for scene 5).
TEST(StoryProps, a_script_solves_every_prop_in_order_and_the_dream_ends_in_the_house) {
    GameRun game("story");
    std::map<std::string, bool> seen;  // what the level showed, by object name, at the dream
    float floodHeight = 0.0f;
    std::map<long long, std::string> vaultTimer;  // the HUD's vault countdown, by frame
    rv::TriggerOpenVault::Phase vaultAt1900 = rv::TriggerOpenVault::Phase::Idle;
    bool endgame = false;
    game.observe = [&](pf::Runtime& rt, long long frame) {
        const rv::UiVitals* vitals = rv::UiController::ui ? rv::UiController::ui->uiVitals.get() : nullptr;
        if (vitals && vitals->textTimerVault && vitals->textTimerVault->object().activeInHierarchy())
            vaultTimer[frame] = vitals->textTimerVault->text();
        if (frame != 1900) return;
        if (const auto* vault = rt.world().FindComponent<rv::TriggerOpenVault>()) vaultAt1900 = vault->phase();
        endgame = rv::PlayerController::main && rv::PlayerController::main->isEndgame;
        for (const char* name : {"Bricks", "Grave Mound", "Grave Find", "Flood", "Flood Blocker", "Vault Entrance",
                                 "False Vault Entrance", "Secret Room Light Cover", "Vault Loot", "Vault Alarm"}) {
            bool active = false;
            for (const auto& o : rt.world().objects())
                if (o->isAlive() && o->name() == name) {
                    active = o->activeSelf();
                    if (o->name() == "Flood") floodHeight = o->transform().position().y;
                }
            seen[name] = active;
        }
        const auto* bookcase = rt.world().FindComponent<rv::QuestSwordBookcase>();
        seen["bookcase finished"] = bookcase && bookcase->isFinished();
    };
    pf::AppOptions options = game.Options(rv::SceneIndex::StoryTest, kFrames, kStoryScript);
    options.assetDir = game.AssetsWith({kDreamReturn});
    ASSERT_EQ(game.Run(options), 0);
    const std::vector<std::string> lines = game.TraceLines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kFrames));

    // The prompts of the chain, each at its tap.
    const std::vector<std::pair<long long, std::string>> prompts = {
        {61, "Shovel Repaired"}, {151, "Digging hole..."}, {301, "Dynamite planted!"},
        {881, "I'm not ready to leave yet..."}};
    for (const auto& [frame, text] : prompts)
        EXPECT_EQ(Field(lines[static_cast<std::size_t>(frame)], "generic"), text) << "frame " << frame;
    EXPECT_EQ(Field(lines[61], "items"), "Shovel,,,,,,,") << "the broken shovel became the repaired one";
    EXPECT_EQ(Field(lines[301], "items"), "Shovel,,Lighter,,,,,") << "the dynamite is used at the tap";
    EXPECT_EQ(Field(lines[361], "items"), "Shovel,,Lighter,,,,,") << "the valve went into the pipe";
    EXPECT_EQ(Field(lines[851], "items"), "Shovel,Key of Life,Lighter,Key of Knowledge,Key of Light,Key of Time,,");
    EXPECT_EQ(Field(lines[1161], "items"), "Shovel,,Lighter,,,,,") << "all four keys placed";

    EXPECT_FALSE(seen["Bricks"]) << "the wall was blown away";
    EXPECT_FALSE(seen["Grave Mound"]);
    EXPECT_TRUE(seen["Grave Find"]);
    EXPECT_NEAR(floodHeight, -0.2f, 0.01f) << "drained";
    EXPECT_FALSE(seen["Flood Blocker"]) << "removed";
    EXPECT_TRUE(seen["bookcase finished"]);
    EXPECT_TRUE(seen["Secret Room Light Cover"]);
    EXPECT_TRUE(seen["Vault Entrance"]);
    EXPECT_FALSE(seen["False Vault Entrance"]);

    // The fourth key: the accomplice's warning about the vault, line by line.
    const long long warning = FirstFrame(lines, "subtitle", "There is a large door at the end of this chamber.", 1161);
    ASSERT_GT(warning, 0);
    const long long second =
        FirstFrame(lines, "subtitle", "Once you open it, you will have 90 seconds to grab as much loot as you can.", warning);
    const long long third = FirstFrame(lines, "subtitle", "You don't want to be in there once time has run out.", second);
    EXPECT_GT(second, warning + 60) << "each line stands for its spoken clip";
    EXPECT_GT(third, second + 120);

    // Through the opened entrance to the vault door: 2.5 s of opening, then the countdown from 89,
    // ended by the lock volume on the way back; the door has closed and the loot stays.
    ASSERT_FALSE(vaultTimer.empty()) << "the vault timer never showed";
    const long long shown = vaultTimer.begin()->first;
    EXPECT_EQ(vaultTimer.begin()->second, "01:29");
    EXPECT_GT(shown, 1250 + 150) << "the door takes 2.5 s to open";
    EXPECT_LT(vaultTimer.rbegin()->first, 1600) << "the lock ended the countdown";
    EXPECT_NE(vaultTimer.rbegin()->second, "00:00");
    EXPECT_EQ(vaultAt1900, rv::TriggerOpenVault::Phase::Done);
    EXPECT_TRUE(endgame);
    EXPECT_TRUE(seen["Vault Loot"]);
    EXPECT_FALSE(seen["Vault Alarm"]) << "locked early: the exit alarm stays off";

    // The dream: its lines, then the scene changes to the house.
    const long long dream = FirstFrame(lines, "subtitle", "Hold up...", 1980);
    ASSERT_GT(dream, 0);
    EXPECT_GT(FirstFrame(lines, "subtitle", "Hand it over...", dream), dream);
    const long long sorry = FirstFrame(lines, "subtitle", "I'm sorry.", dream);
    ASSERT_GT(sorry, 0);
    EXPECT_EQ(Field(lines[static_cast<std::size_t>(sorry)], "scene"), "92");
    const long long woke = FirstFrame(lines, "scene", "5", sorry);
    ASSERT_GT(woke, sorry);
    EXPECT_EQ(Field(lines.back(), "scene"), "5");
    EXPECT_EQ(Field(lines.back(), "items"), "Shovel,,Lighter,,,,,") << "the player keeps the inventory";
}

}  // namespace
