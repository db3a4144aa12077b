/*
 * Plays the game with the story bot and judges each run by its exit code, its printed text and, in
 * two tests, the last line of its trace. A test makes a BotKit, takes options from it with a bound
 * on the frames, points them at changed assets or a start scene where it needs to, and then calls
 * Run; what was printed is read after that. Runs that start on the title must end with 0, while
 * those put straight into a test level must end with 1, as a single level cannot finish the story.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "bot/BotKit.h"

namespace {

using rvtest::BotKit;

// The items test level: a row of items on the floor by the north wall, a storage box.
constexpr int kItemsScene = 96;

// Picks the story autoplay and leaves the other bot options at their defaults; a test that wants a
// seizure sets dieOnce on the result.
rv::BotOptions StoryBot() {
    rv::BotOptions bot;
    bot.autoplay = "story";
    return bot;
}

TEST(StoryRun, the_bot_plays_a_level_s_walkthrough_targets_in_order_through_the_player_s_input) {
    BotKit kit("story-items");
    // 60 * 60 is 3600 frames, one game minute at 60 fps, for three pickups and a wait of one
    // second.
    pf::AppOptions options = kit.Options(60 * 60);
    options.assetDir = kit.AssetsWithWalkthrough(std::to_string(kItemsScene), R"({"targets": [
        {"action": "pickup", "object": "key", "item": "Key"},
        {"action": "wait", "seconds": 1},
        {"action": "pickup", "object": "valve", "item": "Valve"},
        {"action": "pickup", "object": "shovel", "item": "Shovel"}]})")
                           .string();
    options.startScene = kItemsScene;
    EXPECT_EQ(kit.Run(StoryBot(), options, true), 1) << "a level's targets alone do not finish the story";
    const std::string& out = kit.printed();
    // Only the shovel is checked for being found, and that is enough: a missing line gives npos,
    // the largest value, so a lost key fails the first comparison below and a lost valve the
    // second.
    const auto key = out.find("item taken: Key"), valve = out.find("item taken: Valve"),
               shovel = out.find("item taken: Shovel");
    ASSERT_NE(shovel, std::string::npos) << out;
    EXPECT_LT(key, valve);
    EXPECT_LT(valve, shovel);
    const auto trace = BotKit::Lines(kit.root() / "run" / "trace.txt");
    // The last trace line shows the inventory as it ended: eight places split by seven commas, the
    // three items in the order they were taken and five places empty. One item more or a different
    // order would break the match.
    EXPECT_NE(trace.back().find("items=\"Key,Valve,Shovel,,,,,\""), std::string::npos) << trace.back();
}

// The story's levels with their Ruvevas kept away: the route alone (every level's targets, the
// doors, keypad, letters, chest, vault and ending) through the player's input.
std::string StoryWithoutRuvevas(const BotKit& kit) {
    std::vector<BotKit::SceneChange> changes;
    // Each of these nine scenes gets the first change and seven of them the second too, so sixteen
    // changes go into the copy.
    for (int scene : {2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        changes.push_back({scene, "\"ruveva\": \"ruveva\", ", ""});  // the AI never wakes it
        if (scene != 7 && scene != 11)  // those two start asleep
            changes.push_back({scene, "\"template\": \"Ruveva\", \"id\": \"ruveva\"",
                               "\"template\": \"Ruveva\", \"id\": \"ruveva\", \"active\": false"});
    }
    return kit.CopyOfScenes(changes);
}

// The bot starts on the title, since no start scene is set, and the test then looks for the
// milestones of the route in the printed text.
TEST(StoryRun, the_whole_route_is_played_from_the_title_through_every_level_to_the_report_and_back) {
    BotKit kit("story-route");
    pf::AppOptions options = kit.Options(20 * 60 * 60);
    options.assetDir = StoryWithoutRuvevas(kit);
    ASSERT_EQ(kit.Run(StoryBot(), options), 0) << kit.printed();
    const std::string& out = kit.printed();
    const char* route[] = {"level entered: scene 2", "item taken: Key of Life", "level entered: scene 3",
                           "item taken: Lobby Key", "level entered: scene 4", "level entered: scene 5",
                           "read codeLetter", "level entered: scene 8", "item taken: Key of Time",
                           "level entered: scene 7", "item taken: Key of Knowledge", "put away: Shovel",
                           "code typed on libraryKeypad", "level entered: scene 6", "item taken: Key of Light",
                           "level entered: scene 11", "level entered: scene 9", "item taken: Treasure", "the ending",
                           "report screen", "back on the title"};
    // Each search starts where the last milestone was found, so the milestones must come in this
    // order while other lines may stand between them. A "level entered: scene 3" printed before
    // "item taken: Key of Life", for example, does not count.
    std::size_t at = 0;
    for (const char* step : route) {
        const std::size_t next = out.find(step, at);
        ASSERT_NE(next, std::string::npos) << "no \"" << step << "\" after what came before:\n" << out;
        at = next;
    }
    EXPECT_NE(out.find("finished story in "), std::string::npos) << out;
    EXPECT_NE(out.find(", deaths 0"), std::string::npos) << out;
    EXPECT_EQ(out.find("fortune 0,"), std::string::npos) << "the vault's loot counts: " << out;
}

// The real story, every Ruveva awake, with a fixed seed: the keys placed, the vault looted with
// its Ruveva out, and away to the ending within the bound; and the same once the bot has let the
// Ruveva seize it and continued from the last save.
TEST(StoryRun, the_real_story_with_a_fixed_seed_is_played_through_the_vault_to_the_report_and_back) {
    for (const bool dieOnce : {false, true}) {
        BotKit kit(dieOnce ? "story-real-die-once" : "story-real");
        pf::AppOptions options = kit.Options(20 * 60 * 60);
        // Fixing the seed sets both passes on the same story, so that dieOnce is the difference
        // the options make between them.
        options.seed = 1;
        rv::BotOptions bot = StoryBot();
        bot.dieOnce = dieOnce;
        ASSERT_EQ(kit.Run(bot, options), 0) << kit.printed();
        const std::string& out = kit.printed();
        // The place where the vault was entered is kept, because the treasure and the ending must
        // be printed after it.
        const std::size_t vault = out.find("level entered: scene 9");
        ASSERT_NE(vault, std::string::npos) << out;
        EXPECT_NE(out.find("item taken: Treasure", vault), std::string::npos) << out;
        // A missing ending gives npos, which is less than nothing, so this demands the ending
        // itself as well as its place before the report.
        EXPECT_LT(out.find("the ending", vault), out.find("report screen", vault)) << out;
        EXPECT_NE(out.find("finished story in "), std::string::npos) << out;
        // Seven boxes: three on the vault's floor, four on its shelves.
        EXPECT_NE(out.find("fortune 1190,"), std::string::npos) << "the whole of the vault's loot: " << out;
        // The death alone is not enough: the bot must also have gone on from a save after it.
        if (dieOnce) {
            EXPECT_NE(out.find("continued in scene"), std::string::npos) << out;
        }
        // The seizure a die-once run asks for is its only death.
        EXPECT_NE(out.find(dieOnce ? ", deaths 1" : ", deaths 0"), std::string::npos) << out;
    }
}

TEST(StoryRun, a_run_without_progress_for_ten_game_minutes_fails_and_says_where_it_is_stuck) {
    BotKit kit("story-stuck");
    // Eleven game minutes, one more than the ten without progress that the bot allows, so its own
    // report comes before the frames run out.
    pf::AppOptions options = kit.Options(11 * 60 * 60);
    options.assetDir =
        kit.AssetsWithWalkthrough(std::to_string(kItemsScene), R"([{"action": "pickup", "object": "lighter"}])")
            .string();
    options.startScene = kItemsScene;
    EXPECT_EQ(kit.Run(StoryBot(), options, true), 1);
    // Targets are counted from one. The level's only target is done and the bot stands at the one
    // after it, hence 2 of 1.
    EXPECT_NE(kit.printed().find("stuck: no progress for 10 game minutes at scene 96, target 2/1 (every target of "
                                 "the level is done, yet it stays)"),
              std::string::npos)
        << kit.printed();
}

// Each case spoils the data in one way: an unknown action, an object the scene lacks, a code
// target without its code, an item not carried, and a target list that is a number. The cases also
// show that the list may stand bare or under "targets".
TEST(StoryRun, walkthrough_data_that_cannot_be_played_stops_the_run_at_once_with_the_reason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {R"([{"action": "fly", "object": "key"}])", "the action is not one of"},
        {R"([{"action": "pickup", "object": "no_such_id"}])", "scene 96 has no object 'no_such_id'"},
        {R"([{"action": "code", "object": "key"}])", "a code target needs its code"},
        {R"([{"action": "use", "object": "storage_box", "item": "Lobby Key"}])", "the inventory has no Lobby Key"},
        {R"({"targets": 3})", "no list of targets"},
    };
    for (const Case& c : cases) {
        BotKit kit("story-bad");
        // 600 frames are ten game seconds, far below the ten minutes of the stuck check, so it
        // cannot be what ends these runs.
        pf::AppOptions options = kit.Options(600);
        options.assetDir = kit.AssetsWithWalkthrough(std::to_string(kItemsScene), c.json).string();
        options.startScene = kItemsScene;
        EXPECT_EQ(kit.Run(StoryBot(), options, true), 1) << c.json;
        // Two things are asked of the text: that the run was stopped in this scene, and that the
        // reason is the one belonging to this case.
        EXPECT_NE(kit.printed().find("the story run stops in scene 96"), std::string::npos) << kit.printed();
        EXPECT_NE(kit.printed().find(c.reason), std::string::npos) << kit.printed();
    }
}

// The walkthrough names the same door twice with the same key. The first pass leaves the key in
// the lock, so the second can only succeed if the bot sees the open door before it asks the
// inventory for the key.
TEST(StoryRun, a_door_that_stands_open_is_passed_again_without_the_key_its_lock_kept) {
    BotKit kit("story-open-door");
    pf::AppOptions options = kit.Options(60 * 40);
    // The doors test level: the study door opens with the study key, which stays in the lock.
    options.assetDir = kit.AssetsWithWalkthrough("97", R"({"targets": [
        {"action": "pickup", "object": "studyKey", "item": "Key_Study"},
        {"action": "door", "object": "Study Door", "item": "Key_Study"},
        {"action": "door", "object": "Study Door", "item": "Key_Study"},
        {"action": "wait", "seconds": 1}]})")
                           .string();
    options.startScene = 97;
    EXPECT_EQ(kit.Run(StoryBot(), options, true), 1) << "a level's targets alone do not finish the story";
    const std::string& out = kit.printed();
    EXPECT_NE(out.find("stands open already"), std::string::npos) << out;
    EXPECT_EQ(out.find("the inventory has no"), std::string::npos) << out;
    // Target 4 is the wait that follows both door targets, so naming it shows that the second pass
    // through the door was completed.
    EXPECT_NE(out.find("target 4 of scene 97"), std::string::npos) << out;
}

TEST(StoryRun, a_level_without_walkthrough_data_stops_the_run_and_names_the_missing_file) {
    BotKit kit("story-nodata");
    pf::AppOptions options = kit.Options(600);
    // The data is written for scene 2 while the run starts in scene 96, which leaves the start
    // level without a file of its own.
    options.assetDir = kit.AssetsWithWalkthrough("2", "[]").string();
    options.startScene = kItemsScene;
    EXPECT_EQ(kit.Run(StoryBot(), options, true), 1);
    EXPECT_NE(kit.printed().find("no walkthrough data"), std::string::npos) << kit.printed();
    EXPECT_NE(kit.printed().find("96.json"), std::string::npos) << kit.printed();
}

}  // namespace

TEST(StoryRun, with_sanity_low_the_bot_drinks_a_bottle_of_sany_t_it_carries_through_the_inventory_screen) {
    BotKit kit("story-drink");
    pf::AppOptions options = kit.Options(60 * 30);
    // The opening of the rig's entry serves as the text to find, and the same text with an
    // override added takes its place, so the player starts with a sanity of 30.
    const std::string rig = R"({"template": "PlayerRig", "id": "rig", "position": [0, 0, -1.0])";
    const std::filesystem::path assets = kit.CopyOfScene(
        kItemsScene, rig, rig + R"(, "overrides": {"player": {"PlayerVitals": {"currentSanity": 30}}})");
    // The test's own walkthrough beside the changed scene: take the bottle, then stand about.
    const std::filesystem::path docs = assets.parent_path() / "docs";
    // Removing a link takes away the link and not what it points to, and a folder goes only if it
    // is empty. The folders made next are then real ones beside the copied scene, and the
    // walkthrough is written there.
    std::filesystem::remove(docs);
    std::filesystem::create_directories(docs / "walkthrough");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before Run reads it.
    std::ofstream(docs / "walkthrough" / (std::to_string(kItemsScene) + ".json"))
        << R"({"targets": [{"action": "pickup", "object": "sanyT"}, {"action": "wait", "seconds": 20}]})";
    options.assetDir = assets.string();
    options.startScene = kItemsScene;
    EXPECT_EQ(kit.Run(StoryBot(), options, true), 1) << "a level's targets alone do not finish the story";
    const std::string& out = kit.printed();
    ASSERT_NE(out.find("drank a bottle of Sany-T"), std::string::npos) << out;
    const auto trace = BotKit::Lines(kit.root() / "run" / "trace.txt");
    // Sanity starts at 30 and must end at 80.00, a gain of 50 that still stands when the trace
    // ends.
    EXPECT_NE(trace.back().find("sanity=80.00"), std::string::npos) << trace.back();
    EXPECT_EQ(trace.back().find("Sany-T"), std::string::npos) << "the bottle is used up: " << trace.back();
}
