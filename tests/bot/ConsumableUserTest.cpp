#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "bot/BotKit.h"

namespace {

using rvtest::BotKit;

// The Ruveva test level: a hall, a corridor north of it and a back room beyond.
constexpr int kRuvevaScene = 98;

// The level with the Ruveva waiting in the back room until it first sees the player, an effigy
// by the hall's spawn and a bottle against the hall's south wall, and a walkthrough of the test's
// own: take the effigy, walk up the corridor until it sees the bot and comes, then turn round
// for the bottle at the far end of the hall.
std::string EffigyLevel(const BotKit& kit) {
    const std::string ruveva = R"({"template": "Ruveva", "id": "ruveva", "position": [0, 0, 11], "rotation": [0, 180, 0]})";
    const std::string placed = R"({"template": "Ruveva", "id": "ruveva", "position": [0, 0, 21], "rotation": [0, 180, 0],
        "overrides": {"": {"Ruveva": {"startFrozen": true}}}},
        {"template": "templates/items/SanyT", "id": "bottle", "position": [0, 0, -4.6]},
        {"template": "templates/items/Effigy", "id": "effigy", "position": [1.0, 0, -2.2]})";
    const std::filesystem::path assets = kit.CopyOfScene(kRuvevaScene, ruveva, placed);
    const std::filesystem::path docs = assets.parent_path() / "docs";
    std::filesystem::remove(docs);
    std::filesystem::create_directories(docs / "walkthrough");
    std::ofstream(docs / "walkthrough" / (std::to_string(kRuvevaScene) + ".json"))
        << R"({"targets": [{"action": "pickup", "object": "effigy", "item": "Effigy"},
                  {"action": "go", "object": "path_3"},
                  {"action": "pickup", "object": "bottle", "item": "Bottle of Sany-T"},
                  {"action": "wait", "seconds": 5}]})";
    return assets.string();
}

TEST(ConsumableUser, with_the_ruveva_closing_in_and_the_way_on_behind_the_bot_holds_it_with_an_effigy_and_walks_away) {
    BotKit kit("bag-effigy");
    pf::AppOptions options = kit.Options(60 * 20);
    options.assetDir = EffigyLevel(kit);
    options.startScene = kRuvevaScene;
    rv::BotOptions bot;
    bot.autoplay = "story";
    EXPECT_EQ(kit.Run(bot, options, true), 1) << "a level's targets alone do not finish the story";
    const std::string& out = kit.printed();
    const auto used = out.find("used Effigy"), bottle = out.find("item taken: Bottle of Sany-T");
    ASSERT_NE(used, std::string::npos) << out;
    ASSERT_NE(bottle, std::string::npos) << out;
    EXPECT_LT(used, bottle) << "held first, then turned away from: " << out;
    EXPECT_EQ(out.find("died"), std::string::npos) << "a run of 20 game s: " << out;
    const auto trace = BotKit::Lines(kit.root() / "run" / "trace.txt");
    EXPECT_EQ(trace.back().find("Effigy"), std::string::npos) << "the effigy is used up: " << trace.back();
}

}  // namespace
