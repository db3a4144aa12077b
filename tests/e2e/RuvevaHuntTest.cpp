#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/SceneIndex.h"
#include "e2e/GameRun.h"
#include "platform/math/Vec.h"

namespace {

using rvtest::GameRun;

constexpr int kRuvevaTestLevel = rv::SceneIndex::RuvevaTest;

// One trace line read back: the values the hunt is judged by.
struct HuntFrame {
    int scene = -1;
    bool hasRuveva = false;
    pf::Vec3 ruveva{0.0f};
    pf::Vec3 player{0.0f};
    float sanity = 0.0f;
    bool seen = false;
    bool grabbed = false;
};

std::string Value(const std::string& line, const std::string& key) {
    const std::size_t at = line.find(" " + key + "=");
    if (at == std::string::npos) return "";
    const std::size_t from = at + key.size() + 2;
    return line.substr(from, line.find(' ', from) - from);
}

pf::Vec3 Point(const std::string& text) {
    pf::Vec3 p(0.0f);
    std::sscanf(text.c_str(), "%f,%f,%f", &p.x, &p.y, &p.z);
    return p;
}

HuntFrame Read(const std::string& line) {
    HuntFrame f;
    f.scene = std::stoi(Value(line, "scene"));
    const std::string ruveva = Value(line, "ruveva");
    f.hasRuveva = ruveva != "-";
    if (f.hasRuveva) f.ruveva = Point(ruveva);
    if (Value(line, "pos") != "-") f.player = Point(Value(line, "pos"));
    if (Value(line, "sanity") != "-") f.sanity = std::stof(Value(line, "sanity"));
    f.seen = Value(line, "seen") == "1";
    f.grabbed = Value(line, "grabbed") == "1";
    return f;
}

// The whole hunt through the real app runner: the player watches the Ruveva (it stays frozen
// and sanity falls 8 points a second), turns away (it comes at once), is seized once it is
// within 1.9 m, and 10 s later the restart loads the death card and then the continue scene.
TEST(RuvevaHunt, watched_it_freezes_and_drains_unwatched_it_comes_and_seizes_and_the_restart_begins) {
    GameRun game("ruveva-hunt");
    ASSERT_EQ(game.Run(game.Options(kRuvevaTestLevel, 1080, RUVEVA_SOURCE_DIR "/tests/e2e/ruveva-hunt.input")), 0);
    std::vector<HuntFrame> frames;
    for (const std::string& line : game.TraceLines()) frames.push_back(Read(line));
    ASSERT_EQ(frames.size(), 1080u);

    // Watched: frozen where it stands, seen on every frame, sanity falling 8 points a second
    // (one physics tick either way: the drain reads the sight test of the tick before).
    const HuntFrame& watchStart = frames[10];
    ASSERT_EQ(watchStart.scene, kRuvevaTestLevel);
    ASSERT_TRUE(watchStart.hasRuveva);
    for (int f = 10; f < 115; ++f) {
        EXPECT_TRUE(frames[f].seen) << f;
        EXPECT_LT(glm::length(frames[f].ruveva - watchStart.ruveva), 0.01f) << f;
    }
    EXPECT_NEAR(frames[10].sanity - frames[70].sanity, 8.0f, 0.17f);
    EXPECT_NEAR(frames[10].sanity - frames[100].sanity, 12.0f, 0.17f);

    // Turned away: nobody sees it and it comes for the player.
    const HuntFrame& turned = frames[140];
    EXPECT_FALSE(turned.seen);
    auto distance = [](const HuntFrame& f) { return glm::length(f.ruveva - f.player); };
    int seized = -1;
    for (int f = 140; f < static_cast<int>(frames.size()); ++f) {
        if (frames[f].grabbed) {
            seized = f;
            break;
        }
        EXPECT_FALSE(frames[f].seen) << f;
    }
    ASSERT_GT(seized, 140);
    EXPECT_LT(seized, 140 + 4 * 60);  // about 14 m at up to 6.5 m/s
    EXPECT_LT(distance(frames[seized]), 1.9f);
    EXPECT_GE(distance(frames[seized - 2]), 1.9f);
    const float sanityAtSeizure = frames[seized].sanity;

    // Seized: the drain stops, and ten seconds on the death card begins the restart.
    int deathCard = -1;
    for (int f = seized; f < static_cast<int>(frames.size()); ++f) {
        if (frames[f].scene == rv::SceneIndex::DeathCard) {
            deathCard = f;
            break;
        }
        EXPECT_TRUE(frames[f].grabbed) << f;
        EXPECT_FLOAT_EQ(frames[f].sanity, sanityAtSeizure) << f;
    }
    ASSERT_GT(deathCard, 0);
    EXPECT_NEAR((deathCard - seized) / 60.0f, 10.0f, 0.1f);
    EXPECT_FALSE(frames[deathCard].hasRuveva);
    // A second later the rig is gone and the continue scene takes over (it loads the last save).
    int continued = -1;
    for (int f = deathCard; f < static_cast<int>(frames.size()) && continued < 0; ++f)
        if (frames[f].scene == rv::SceneIndex::Continue) continued = f;
    ASSERT_GT(continued, deathCard);
    EXPECT_NEAR((continued - deathCard) / 60.0f, 1.0f, 0.1f);
}

}  // namespace
