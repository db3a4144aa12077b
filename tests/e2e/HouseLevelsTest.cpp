/*
 * Plays four shipped house levels and checks what each puzzle did to the world. LevelWithVisitor
 * writes an edited copy of the scene, and Play runs it and calls the test's steps on fixed frames.
 * The steps find objects by name, pick them up or tap them, and copy what they see into locals
 * that are checked once the run is over. The frame numbers carry the order: items are picked up
 * before the tap that needs them, and the last look leaves time for the motion to end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/GameRun.h"
#include "items/Item.h"
#include "levels/LevelController.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/runtime/Runtime.h"
#include "story/TriggerOpenVault.h"
#include "world/Interactive.h"
#include "world/QuestSwordBookcase.h"

namespace {

namespace fs = std::filesystem;
using rvtest::GameRun;

// The shipped level with a player rig standing at a point (in place of the level's own rig at
// its spawn point) and the items a visitor would bring from the rest of the house lying at their
// feet (the level is entered here without them).
fs::path LevelWithVisitor(const GameRun& game, const std::string& file, const std::string& rig,
                          const std::vector<std::string>& carried) {
    std::ifstream in(fs::path(RUVEVA_SOURCE_DIR) / "assets/scenes" / file);
    std::stringstream text;
    text << in.rdbuf();
    std::string scene = text.str();
    // The generator writes one object a line.
    if (const std::size_t own = scene.find("{\"template\": \"PlayerRig\""); own != std::string::npos) {
        // The cut runs from the break before the rig's line up to the break after it, so no blank
        // line stays. The line's trailing comma goes with it, so another object must follow the
        // rig in the shipped scene.
        const std::size_t lineStart = scene.rfind('\n', own);
        scene.erase(lineStart, scene.find('\n', own) - lineStart);
    }
    // Searching from the back finds the end of the last list indented by two spaces. The new
    // objects follow an existing one there, hence the comma that opens each addition; insert
    // throws if the scene has no such line.
    const std::size_t end = scene.rfind("\n  ]");
    std::string extra = ",\n    " + rig;
    // Counts down so that the carried items get different UIDs, 999 and 998 for two of them.
    int uid = 999;
    for (const std::string& item : carried)
        extra += ",\n    {\"template\": \"templates/items/" + item + "\", \"id\": \"carried" + item +
                 "\", \"position\": [0, -50, 0], \"overrides\": {\"\": {\"UID\": {\"id\": " + std::to_string(uid--) + "}}}}";
    scene.insert(end, extra);
    const fs::path out = game.root() / file;
    // The unnamed stream closes at the end of this statement, so the scene is written out before
    // the path is returned.
    std::ofstream(out) << scene;
    return out;
}

// Takes the first living object of that name, so one already destroyed counts as missing, and
// gives null when there is none.
pf::SceneObject* Named(pf::Runtime& rt, const std::string& name) {
    for (const auto& o : rt.world().objects())
        if (o->isAlive() && o->name() == name) return o.get();
    return nullptr;
}

// A switched-off object still counts as alive; where that matters the tests also ask
// activeInHierarchy.
bool Alive(pf::Runtime& rt, const std::string& name) { return Named(rt, name) != nullptr; }

// Calls the interactive itself instead of sending a touch, so the player's view plays no part in
// finding it. A failed ASSERT leaves only this function, and the run goes on.
void Tap(pf::Runtime& rt, const std::string& name) {
    pf::SceneObject* o = Named(rt, name);
    ASSERT_NE(o, nullptr) << name;
    auto* prop = o->GetComponent<rv::Interactive>();
    ASSERT_NE(prop, nullptr) << name;
    prop->TouchInteractive();
}

// The id is the object's name, such as "Key of Life", not the template name "KeyOfLife". It
// returns right after the pickup, so the loop does not go on over a list the pickup may have
// changed.
void PickUp(pf::Runtime& rt, const std::string& id) {
    for (const auto& o : rt.world().objects())
        if (o->isAlive())
            if (auto* item = o->GetComponent<rv::Item>(); item && o->name() == id) {
                EXPECT_TRUE(item->PickupItem()) << id;
                return;
            }
    ADD_FAILURE() << "no item " << id;
}

// Runs a level for `frames` frames; `steps` says what happens on which frame.
void Play(GameRun& game, int scene, const fs::path& file, long long frames,
          const std::map<long long, std::function<void(pf::Runtime&)>>& steps, const std::string& script = "") {
    // Holds the steps by reference, which lasts for the run inside Play; a further run of the same
    // game needs its own observe.
    game.observe = [&](pf::Runtime& rt, long long frame) {
        if (auto step = steps.find(frame); step != steps.end()) step->second(rt);
    };
    pf::AppOptions options = game.Options(scene, frames, script);
    options.assetDir = game.AssetsWith({file});
    ASSERT_EQ(game.Run(options), 0);
}

constexpr const char* kRigAtLibraryDoor = R"({"template": "PlayerRig", "id": "rig", "position": [-43, -2, -0.7]})";

TEST(HouseLevels, the_library_swords_turned_to_180_0_0_180_sink_the_bookcase_and_light_the_passage) {
    GameRun game("library");
    const fs::path file = LevelWithVisitor(game, "6-library.json", kRigAtLibraryDoor, {});
    float bookcaseY = 0.0f, bookcaseX = 0.0f;
    // These start at values that fail the checks below, so a step that never ran cannot pass. The
    // other tests do the same.
    bool candle = false, finishedEarly = true;
    Play(game, 6, file, 700,
         {{20, [](pf::Runtime& rt) { Tap(rt, "Sword 1"); }},
          {100, [](pf::Runtime& rt) { Tap(rt, "Sword 1"); }},
          {180, [](pf::Runtime& rt) { Tap(rt, "Sword 4"); }},
          {250, [&](pf::Runtime& rt) {
               // Asked before the second tap on sword 4, while that sword is still wrong.
               finishedEarly = rt.world().FindComponent<rv::QuestSwordBookcase>()->isFinished();
               Tap(rt, "Sword 4");
           }},
          {600, [&](pf::Runtime& rt) {
               const pf::Vec3 p = Named(rt, "Secret Bookcase")->transform().position();
               bookcaseX = p.x, bookcaseY = p.y;
               candle = Alive(rt, "Passage Candle") && Named(rt, "Passage Candle")->activeInHierarchy();
           }}});
    EXPECT_FALSE(finishedEarly) << "three of the four swords right is not the answer";
    EXPECT_NEAR(bookcaseX, -47.33f, 0.01f);
    EXPECT_NEAR(bookcaseY, -5.03f, 0.05f) << "sunk into the floor";
    EXPECT_TRUE(candle) << "the passage behind is lit";
}

TEST(HouseLevels, the_waterworks_valve_drains_the_pit_opens_the_gate_and_wakes_the_ruveva) {
    GameRun game("waterworks");
    const fs::path file = LevelWithVisitor(
        game, "7-waterworks.json", R"({"template": "PlayerRig", "id": "rig", "position": [12, 0, 8.2]})", {"Valve"});
    float waterBefore = 0.0f, waterAfter = 0.0f;
    bool gateBefore = false, gateAfter = true, ruvevaBefore = true, ruvevaAfter = false;
    auto ruvevaOn = [](pf::Runtime& rt) {
        for (const auto& o : rt.world().objects())
            if (o->isAlive() && o->name() == "Ruveva") return o->activeInHierarchy();
        return false;
    };
    Play(game, 7, file, 600,
         {{10, [&](pf::Runtime& rt) {
               waterBefore = Named(rt, "Water Surface")->transform().position().y;
               gateBefore = Alive(rt, "Pit Gate");
               ruvevaBefore = ruvevaOn(rt);
               PickUp(rt, "Valve");
           }},
          {30, [](pf::Runtime& rt) { Tap(rt, "Pipe Valve"); }},
          {500, [&](pf::Runtime& rt) {
               waterAfter = Named(rt, "Water Surface")->transform().position().y;
               // The gate must be destroyed to pass, as Alive would still find one that was only
               // switched off.
               gateAfter = Alive(rt, "Pit Gate");
               ruvevaAfter = ruvevaOn(rt);
           }}});
    EXPECT_NEAR(waterBefore, -0.69f, 0.01f) << "the water stands 0.7 m under the rim";
    // The drop is counted from the first reading: -0.69 - 3.71 = -4.40.
    EXPECT_NEAR(waterAfter, -4.40f, 0.01f) << "and sinks 3.71 m to the pit floor";
    EXPECT_TRUE(gateBefore);
    EXPECT_FALSE(gateAfter) << "the gate at the top of the steps is gone";
    EXPECT_FALSE(ruvevaBefore) << "the Ruveva sleeps until the water is gone";
    EXPECT_TRUE(ruvevaAfter);
}

TEST(HouseLevels, the_attic_charge_blows_the_bricked_doorway_open_to_the_key_of_time) {
    GameRun game("attic");
    const fs::path file = LevelWithVisitor(game, "8-attic.json", R"({"template": "PlayerRig", "id": "rig", "position": [8, 0, 1.6]})",
                                           {"Dynamite", "Lighter"});
    bool bricksBefore = false, bricksAfter = true, keyThere = false;
    // At 60 frames a second, 8 s from the tap on frame 30 ends near frame 510, well before the
    // look on frame 700.
    Play(game, 8, file, 800,
         {{10, [&](pf::Runtime& rt) {
               Named(rt, "Ruveva")->SetActive(false);  // the blast sends it for the player: not this test's concern
               bricksBefore = Named(rt, "Bricks")->activeInHierarchy();
               PickUp(rt, "Dynamite");
               PickUp(rt, "Lighter");
           }},
          {30, [](pf::Runtime& rt) { Tap(rt, "Bricked Doorway"); }},
          {700, [&](pf::Runtime& rt) {
               // The bricks may be destroyed or just switched off; asking Named first keeps a
               // missing object from being dereferenced.
               bricksAfter = Named(rt, "Bricks") && Named(rt, "Bricks")->activeInHierarchy();
               keyThere = Alive(rt, "Key of Time");
           }}});
    EXPECT_TRUE(bricksBefore);
    EXPECT_FALSE(bricksAfter) << "blown away 8 s after the tap";
    EXPECT_TRUE(keyThere);
}

// From the corridor, where the lock volume waits for the player's way out, to the vault.
TEST(HouseLevels, the_four_keys_raise_the_vault_grille_and_the_door_rolls_open_in_front_of_the_player) {
    GameRun game("vault");
    const fs::path file = LevelWithVisitor(game, "9-vault.json", R"({"template": "PlayerRig", "id": "rig", "position": [0, 0, -5]})",
                                           {"KeyOfLife", "KeyOfKnowledge", "KeyOfLight", "KeyOfTime"});
    bool grilleAfter = true, entranceAfter = false, opening = false, inVault = false;
    pf::Vec3 doorOffset{0.0f};
    Play(game, 9, file, 1500,
         {{10, [](pf::Runtime& rt) {
               Named(rt, "Ruveva")->SetActive(false);  // it stands between the player and the door
               for (const char* key : {"Key of Life", "Key of Knowledge", "Key of Light", "Key of Time"}) PickUp(rt, key);
           }},
          {30, [](pf::Runtime& rt) { Tap(rt, "Key Slot 1"); }},
          {60, [](pf::Runtime& rt) { Tap(rt, "Key Slot 2"); }},
          {90, [](pf::Runtime& rt) { Tap(rt, "Key Slot 3"); }},
          {120, [](pf::Runtime& rt) { Tap(rt, "Key Slot 4"); }},
          {200, [&](pf::Runtime& rt) {
               // Both objects must still exist here: the grille is expected to be switched off,
               // not destroyed.
               grilleAfter = Named(rt, "Vault Grille")->activeInHierarchy();
               entranceAfter = Named(rt, "Vault Entrance")->activeInHierarchy();
           }},
          {1400, [&](pf::Runtime& rt) {
               const auto* vault = rt.world().FindComponent<rv::TriggerOpenVault>();
               opening = vault && vault->phase() == rv::TriggerOpenVault::Phase::Counting;
               inVault = rv::LevelController::main && rv::LevelController::main->playerInVault;
               // Measured from the door's parent, so the 1.75 expected below does not depend on
               // where the doorway stands in the level.
               doorOffset = Named(rt, "Vault Door")->transform().localPosition();
           }}},
         RUVEVA_SOURCE_DIR "/tests/e2e/vault-walk.input");
    EXPECT_FALSE(grilleAfter);
    EXPECT_TRUE(entranceAfter);
    EXPECT_TRUE(opening) << "the countdown runs once the door is open, though the player came in past the lock volume";
    EXPECT_NEAR(doorOffset.x, 1.75f, 0.1f) << "rolled aside";
    EXPECT_TRUE(inVault) << "the player walked on through the doorway into the vault";
}

}  // namespace
