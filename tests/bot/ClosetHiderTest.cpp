/*
 * Tests the decision to hide in a closet at two levels. The first test checks the arithmetic of
 * the spare time alone; the second plays an edited copy of scene 98 and judges the bot by what the
 * run printed and by the positions in its trace. The edits to the scene, the walkthrough and the
 * start scene must all be in place before the run starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bot/BotKit.h"
#include "bot/ClosetHider.h"

namespace {

using rvtest::BotKit;
using Threat = rv::ClosetHider::Threat;

TEST(ClosetHider, a_hide_is_safe_only_when_the_ruveva_arrives_after_its_interest_has_fallen_and_the_bot_is_in) {
    struct Case {
        const char* what;
        Threat threat;
        float gap, botSeconds, spare;
    };
    // Reach: (gap - 1.9) / speed; the bot must be in, and the interest down to 7.5, before that.
    const Case cases[] = {
        {"far off, interest nearly spent", {8.0f, 3.6f, false}, 37.9f, 2.0f, 10.0f - 2.0f},
        {"far off, interest fresh", {16.5f, 3.6f, false}, 37.9f, 2.0f, 10.0f - 9.0f},
        {"close behind: it would seize the bot", {15.0f, 3.6f, false}, 12.7f, 2.0f, 3.0f - 7.5f},
        {"harmless already, the bot's walk is the bound", {5.0f, 3.6f, false}, 19.9f, 6.0f, 5.0f - 6.0f},
        {"in sight it comes at its full pace", {17.0f, 6.5f, true}, 66.9f, 2.0f, 10.0f - 9.5f},
        {"already within reach", {3.0f, 3.6f, false}, 1.0f, 2.0f, 0.0f - 2.0f},
    };
    const rv::ClosetHider hider;
    // The expected spare is the arrival time minus the larger of botSeconds and the seconds the
    // interest takes to fall to 7.5, at one a second. In the second case arrival is (37.9 - 1.9) /
    // 3.6 = 10 s and the fall takes 16.5 - 7.5 = 9 s, which leaves 1 s. Arrival stops at 0 for a
    // gap under 1.9, so the last case gives 0 - 2. A negative spare means hiding would come too
    // late.
    for (const Case& c : cases)
        EXPECT_NEAR(hider.SpareSeconds(c.threat, c.gap, c.botSeconds), c.spare, 1e-3f) << c.what;
}

// The Ruveva test level with the bot in the side room beside its wardrobe, standing about, and
// the Ruveva on the hunt (out of sight) from somewhere else with some interest left.
struct HuntCase {
    const char* what;
    // JSON text of a position, pasted as it stands into the scene file.
    const char* ruvevaAt;
    // Falling to the 7.5 of the test above takes 4.5 s from 12 and 8.5 s from 16.
    float interest;
    bool hides;
};

class ClosetHiderRun : public testing::TestWithParam<HuntCase> {};

constexpr float kWardrobe[] = {11.68f, 3.3f};  // x, z of the side room's wardrobe, its doors facing west

TEST_P(ClosetHiderRun, the_bot_hides_from_a_far_hunt_and_leaves_once_the_ruveva_patrols_but_never_hides_too_late) {
    constexpr int kScene = 98;
    const HuntCase& c = GetParam();
    BotKit kit(std::string("hide-") + (c.hides ? "far" : "near"));
    const std::string ruveva = std::string(R"({"template": "Ruveva", "id": "ruveva", "position": )") + c.ruvevaAt +
                               R"(, "rotation": [0, 180, 0], "overrides": {"": {"Ruveva": {"interestInPlayer": )" +
                               std::to_string(c.interest) + "}}}}";
    // Each entry names a scene, the text to find in it and the text to put there. The first two
    // edits must agree on x 8, z 2, or the rig would not stand where the other position is.
    const std::string assets = kit.CopyOfScenes({
        {kScene, R"("position": [0, 0.9, -3], "rotation": [0, 0, 0]})", R"("position": [8, 0.9, 2], "rotation": [0, 90, 0]})"},
        {kScene, R"({"template": "PlayerRig", "id": "rig", "position": [0, 0, -3]})",
         R"({"template": "PlayerRig", "id": "rig", "position": [8, 0, 2]})"},
        {kScene, R"({"template": "Ruveva", "id": "ruveva", "position": [0, 0, 11], "rotation": [0, 180, 0]})", ruveva},
        // The side room's doorway without its door: nothing holds the Ruveva up on its way.
        {kScene, R"({"template": "Door", "id": "Side Room Door", "name": "Side Room Door", "position": [5.25, 0, 2], )"
                 R"("rotation": [0, 90, 0], "overrides": {"leaf": {"UID": {"id": 98101}, "Door": {}}}},)", ""},
    });
    const std::filesystem::path docs = std::filesystem::path(assets).parent_path() / "docs";
    // If docs is a symbolic link, remove drops the link and leaves its target alone, so the
    // walkthrough written below lands beside the copied assets only.
    std::filesystem::remove(docs);
    std::filesystem::create_directories(docs / "walkthrough");
    std::ofstream(docs / "walkthrough" / (std::to_string(kScene) + ".json"))
        << R"({"targets": [{"action": "wait", "seconds": 60}]})";
    // 50 game seconds at 60 frames each, shorter than the 60 s wait in the walkthrough, so the bot
    // has nothing else to go for during the run.
    pf::AppOptions options = kit.Options(60 * 50);
    options.assetDir = assets;
    options.startScene = kScene;
    rv::BotOptions bot;
    bot.autoplay = "story";
    kit.Run(bot, options, true);
    const std::string& out = kit.printed();
    // Without this check the near case would pass on a run that never reached the level, because
    // it only asks that a line be absent.
    ASSERT_NE(out.find("level entered: scene 98"), std::string::npos) << out;
    const auto hid = out.find("hid in Side Room Wardrobe"), left = out.find("left Side Room Wardrobe");
    if (!c.hides) {
        EXPECT_EQ(hid, std::string::npos) << c.what << ": " << out;
        return;
    }
    ASSERT_NE(hid, std::string::npos) << c.what << ": " << out;
    ASSERT_NE(left, std::string::npos) << c.what << ": " << out;
    // These are offsets into the printed text, so a smaller one means printed earlier. Both were
    // checked against npos first, as npos is the largest value and would spoil the comparison.
    EXPECT_LT(hid, left);
    const auto died = out.find("died");
    // A death after leaving is allowed; only one before it counts as being seized inside.
    EXPECT_TRUE(died == std::string::npos || died > left) << "seized in the closet: " << out;
    // It did come for the bot: up to the wardrobe's front while the bot was inside.
    float nearest = 1e9f;
    for (const std::string& line : BotKit::Lines(kit.root() / "run" / "trace.txt")) {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        const auto at = line.find(" ruveva=");
        // A line with no position after ruveva= yields fewer than three numbers and is skipped.
        // The height is read only to get to z; the distance is measured on the floor.
        if (at != std::string::npos && std::sscanf(line.c_str() + at, " ruveva=%f,%f,%f", &x, &y, &z) == 3)
            nearest = std::min(nearest, std::hypot(x - kWardrobe[0], z - kWardrobe[1]));
    }
    EXPECT_LT(nearest, 3.0f) << "the Ruveva never came to the wardrobe";
}

INSTANTIATE_TEST_SUITE_P(
    Hunts, ClosetHiderRun,
    testing::Values(HuntCase{"from the back room, interest 12 s", "[-3.5, 0, 22.5]", 12.0f, true},
                    HuntCase{"from the corridor, interest 16 s: it would be there first", "[0, 0, 11]", 16.0f, false}));

}  // namespace
