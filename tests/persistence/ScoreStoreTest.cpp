/*
 * Tests the score side of persistence: the top-score rule and file of SaveStateLight, the one-time
 * hand-over in ScoreController, and the registration of the save components by name. The store
 * tests compare three things: the value returned for display, the record in memory, and the file,
 * which is written only when a best score changes. They use the same test-owned folder as the
 * story save tests.
 */
#include <gtest/gtest.h>

#include "persistence/PersistenceComponents.h"
#include "persistence/SaveStateLight.h"
#include "persistence/ScoreController.h"
#include "persistence/format/Fixtures.h"
#include "persistence/format/NrbfReader.h"
#include "persistence/format/NrbfWriter.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "SaveTestDoubles.h"

namespace rv {
namespace {

struct ScoreScene {
    testutil::SaveEnvironment env;
    pf::Runtime rt;
    // Initialized from rt, so it must be declared after it. The load at start is left on, but the
    // tests using this scene run no frame, so they load only when they call LoadGame.
    SaveStateLight* store = &rt.world().CreateObject("Scores").AddComponent<SaveStateLight>();

    GameDataLight File() {
        GameDataLight d;
        std::string error;
        auto bytes = env.folder.Read("/gamesave_ext.dat");
        EXPECT_TRUE(bytes && DecodeRecord(*bytes, d, error)) << error;
        return d;
    }
};

// Each step applies the rule to the store as the steps before left it.
TEST(SaveStateLight, the_top_score_rule_keeps_the_best_score_of_each_board_and_never_a_tie) {
    // For each step, shown is the value returned for display and written tells whether the step
    // stored a new best. Board 0 keeps the highest score, the others the lowest time, with 0
    // meaning no time yet.
    struct Step {
        std::int32_t score, board, shown;
        bool written;
    };
    ScoreScene s;
    const Step steps[] = {
        {0, 0, 0, false},           // story result of 0 dollars: 0 is not above 0
        {143, 2, 143, true},        // the first time on map 2
        {143, 2, 143, false},       // a tie is not stored
        {150, 2, 143, false},       // slower
        {120, 2, 120, true},        // faster
        {999999, 3, 999999, false}, // no time stored yet: 999999 is shown
        {500, 5, 500, true},        // index 5 is accepted too
        {48250, 0, 48250, true},
        {48250, 0, 48250, false},
        {1000, 0, 48250, false},
        {10, 6, 0, false},          // no such board
        {10, -1, 0, false},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(testing::Message() << "score " << st.score << " board " << st.board);
        // Removes the file of an earlier step, so HasSave tells whether this step wrote one. The
        // record in memory is kept, and the next step builds on it.
        s.env.folder.Delete("/gamesave_ext.dat");
        EXPECT_EQ(s.store->ApplyTopScore(st.score, st.board), st.shown);
        EXPECT_EQ(s.store->HasSave(), st.written) << "the file is written only when a top score changes";
        if (st.written) {
            EXPECT_EQ(s.File(), s.store->coreGameLightData);
        }
    }
    EXPECT_EQ(s.store->coreGameLightData.topScore_pages02, 120);
    // The 999999 step was shown but not stored, so map 3 still counts as having no time.
    EXPECT_EQ(s.store->coreGameLightData.topScore_pages03, 0);
    EXPECT_EQ(s.store->coreGameLightData.topScore_pages05, 500);
    EXPECT_EQ(s.store->coreGameLightData.topScore_base, 48250);
}

TEST(SaveStateLight, a_loaded_record_replaces_every_member_and_a_save_writes_the_reserved_ones_back) {
    ScoreScene s;
    const auto typical = testutil::ReadBytes(testutil::NrbfFixtureDir() + "/gamedatalight-typical.dat");
    ASSERT_TRUE(s.env.folder.Write("/gamesave_ext.dat", typical));
    ASSERT_TRUE(s.store->LoadGame());
    EXPECT_EQ(s.store->coreGameLightData.topScore_pages10, 0x12345678);
    EXPECT_EQ(s.store->coreGameLightData.currentSkillLevel, 3);

    EXPECT_EQ(s.store->ApplyTopScore(400, 1), 400);  // 412 was the best on map 1
    // The file should differ from the fixture in one byte: 412 is 0x19c and 400 is 0x190, so only
    // the low byte changes, from 0x9c to 0x90. Comparing all bytes also shows that the members
    // this code does not use are written back unchanged.
    auto expected = typical;
    expected[0x19d] = 0x90;  // topScore_pages01 412 (0x19c) -> 400 (0x190)
    EXPECT_EQ(s.env.folder.Read("/gamesave_ext.dat"), expected);
}

TEST(SaveStateLight, first_tick_loads_and_a_missing_or_refused_file_keeps_the_record_in_memory) {
    testutil::SaveEnvironment env;
    GameDataLight stored;
    stored.topScore_pages04 = 77;
    ASSERT_TRUE(env.folder.Write("/gamesave_ext.dat", EncodeRecord(stored)));
    {
        pf::Runtime rt;
        auto& store = rt.world().CreateObject("Scores").AddComponent<SaveStateLight>();
        EXPECT_EQ(SaveStateLight::main.get(), &store);
        rt.Frame(1.0 / 60);
        EXPECT_EQ(store.coreGameLightData.topScore_pages04, 77);
    }
    // The first runtime ended with its block, and its store with it, so the next store can become
    // main.
    pf::Runtime rt;
    EXPECT_FALSE(SaveStateLight::main) << "a destroyed store leaves main empty";
    auto& store = rt.world().CreateObject("Scores").AddComponent<SaveStateLight>();
    store.coreGameLightData.topScore_base = 5;
    const auto story = testutil::ReadBytes(testutil::NrbfFixtureDir() + "/gamedata-typical.dat");
    // One refused file is a complete record of the other kind, the other is just two bytes.
    // Neither may touch the 5 set in memory.
    for (const auto& bytes : {story, std::vector<std::uint8_t>{0x00, 0x01}}) {
        ASSERT_TRUE(env.folder.Write("/gamesave_ext.dat", bytes));
        pf::LogCapture cap;
        EXPECT_FALSE(store.LoadGame());
        EXPECT_TRUE(cap.ContainsError("cannot be used"));
        EXPECT_EQ(store.coreGameLightData.topScore_base, 5);
    }
    store.ClearSave();
    EXPECT_FALSE(store.HasSave());
    pf::LogCapture cap;
    EXPECT_FALSE(store.LoadGame());
    EXPECT_TRUE(cap.ContainsError("No save data found!"));
    EXPECT_EQ(store.coreGameLightData.topScore_base, 5);
}

TEST(ScoreController, hands_over_score_and_board_once_and_logs_the_mode) {
    pf::Runtime rt;
    pf::SceneObject& o = rt.world().CreateObject("Score");
    auto& score = o.AddComponent<ScoreController>();
    EXPECT_EQ(ScoreController::main.get(), &score);
    EXPECT_TRUE(o.keptAcrossLoads());
    score.currentScore = 143;
    score.currentGameModeIndex = 3;

    // Reading the score resets it to 0, so a second reader gets nothing. The mode index works the
    // same way and logs the value it returns, including the 0.
    EXPECT_EQ(score.ConsumeScore(), 143);
    EXPECT_EQ(score.ConsumeScore(), 0);
    pf::LogCapture cap;
    EXPECT_EQ(score.ConsumeGameModeIndex(), 3);
    EXPECT_TRUE(cap.Contains("MODE IS: 3"));
    EXPECT_EQ(score.ConsumeGameModeIndex(), 0);
    EXPECT_TRUE(cap.Contains("MODE IS: 0"));

    // The first component remains main. The later one takes its whole object with it, which the
    // reference shows after the frame.
    pf::Ref<pf::SceneObject> copy(rt.world().CreateObject("Score copy"));
    copy->AddComponent<ScoreController>();
    rt.Frame(1.0 / 60);
    EXPECT_FALSE(copy) << "a later copy removes itself";
    EXPECT_EQ(ScoreController::main.get(), &score);
}

TEST(PersistenceComponents, scene_data_knows_the_save_components_by_name) {
    RegisterPersistenceComponents();
    for (const char* name : {"UID", "SaveState", "SaveStateLight", "ScoreController"})
        EXPECT_TRUE(pf::ComponentRegistry::Has(name)) << name;
}

}  // namespace
}  // namespace rv
