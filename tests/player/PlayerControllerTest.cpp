/*
 * Tests the player's hub, the controller that each frame ties together sanity, look, movement,
 * camera shake, HUD state and scene changes. The first fixture builds a player with HUD, level and
 * monster; its tests set flags on those parts, step the world and read the results. The second
 * writes small scene files to a temporary folder, so that death and continuing a save go through
 * real scene loads. A step is a frame of 0.02 s, and the step counts are chosen from that. The
 * active controller is shared through a static pointer, which a second rig must not take over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include <unistd.h>

#include "PlayerTestWorld.h"
#include "hud/UiController.h"
#include "hud/UiVitals.h"
#include "levels/LevelComponents.h"
#include "menus/GameMode.h"
#include "menus/GameSettings.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "persistence/SaveState.h"
#include "persistence/format/Fixtures.h"
#include "persistence/format/NrbfReader.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/SceneManager.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/render/Camera.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"
#include "player/PlayerVitals.h"
#include "security/SecurityController.h"
#include "world/InteractiveCloset.h"

namespace rvtest {
namespace {

using pf::Vec3;

// A player with a HUD, a drain sound and a level with its path controller and Ruveva.
class Hub : public ::testing::Test {
protected:
    // No test hands the monster to the hub: the link goes through the level's AiController. The
    // monster stands 8 m ahead on z, which the seizure test uses as its target.
    void SetUp() override {
        w.Floor();
        hud = w.MakeHud();
        rig = w.MakeRig(Vec3(0.0f));
        drain = &rig.player->AddComponent<pf::AudioSource>();
        rig.hub->audioSourceSanityDrain = pf::Ref<pf::AudioSource>(drain);
        pf::World& world = w.rt().world();
        pf::SceneObject& level = world.CreateObject("Level");
        ai = &level.AddComponent<rv::AiController>();
        pf::SceneObject& monster = world.CreateObject("Ruveva");
        monster.transform().SetPosition(Vec3(0.0f, 0.0f, 8.0f));
        ruveva = &monster.AddComponent<rv::Ruveva>();
        // The hub's side only: the Ruveva's own sight tests stay off and each test says what it sees.
        ruveva->SetEnabled(false);
        ai->ruveva = pf::Ref<rv::Ruveva>(ruveva);
        w.Step(2);
    }
    float Sanity() const { return rig.vitals->currentSanity; }

    PlayerTestWorld w;
    TestHud hud;
    TestRig rig;
    pf::AudioSource* drain = nullptr;
    rv::AiController* ai = nullptr;
    rv::Ruveva* ruveva = nullptr;
};

// The drain is spread over the frames: 8 points a second is 0.16 a step, so 50 steps take 100 down
// to 92. The volume follows the look at once and is back at 0 one step after it ends.
TEST_F(Hub, looking_at_the_ruveva_for_one_second_drains_eight_points_with_the_drain_sound) {
    ruveva->isBeenLookedAt = true;
    w.Step(50);
    EXPECT_NEAR(Sanity(), 92.0f, 1e-3f);
    EXPECT_FLOAT_EQ(drain->volume, 1.0f);
    ruveva->isBeenLookedAt = false;
    w.Step();
    EXPECT_FLOAT_EQ(drain->volume, 0.0f);
    EXPECT_NEAR(Sanity(), 92.0f, 1e-3f);
}

// Drain and sound are decided separately: a locked player loses nothing yet still hears the sound,
// while the tablet and a seizure silence it too. Each case sets all three flags and refills the
// sanity, so nothing carries over. An unblocked drain would cost 4 points in the 25 steps.
TEST_F(Hub, drain_and_its_sound_by_tablet_lock_and_seizure) {
    struct Case {
        const char* name;
        bool tablet, locked, seized;
        bool drains;
        float volume;
    };
    const Case cases[] = {
        {"through a security camera", true, false, false, false, 0.0f},
        {"locked in a closet or reading", false, true, false, false, 1.0f},
        {"seized", false, false, true, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.vitals->UpdateSanity(100.0f);
        hud.ui->securityUp = c.tablet;
        rig.move->movementLocked = c.locked;
        rig.hub->beingGrabbedByRuveva = c.seized;
        ruveva->isBeenLookedAt = true;
        w.Step(25);
        EXPECT_EQ(Sanity() < 100.0f, c.drains);
        EXPECT_FLOAT_EQ(drain->volume, c.volume);
    }
}

// The hold of 0.2 s is ten steps, so after nine the amplitude is untouched. Then it falls by 3 x
// 0.02 = 0.06 a step: three steps later it is a little under 3, and the fall to 0 takes 50 steps,
// which the 52 after that cover.
TEST_F(Hub, camera_shake_holds_its_amplitude_then_decays_at_three_degrees_a_second) {
    rig.hub->CameraShake(3.0f, 0.2f);
    w.Step(9);
    EXPECT_FLOAT_EQ(rig.hub->cameraShake, 3.0f);
    w.Step(3);  // the hold is over
    EXPECT_LT(rig.hub->cameraShake, 3.0f);
    EXPECT_GT(rig.hub->cameraShake, 2.8f);
    const Vec3 target = rig.hub->shakeTarget;
    EXPECT_LE(std::abs(target.x), 3.0f);
    EXPECT_LE(std::abs(target.z), 3.0f);
    w.Step(52);
    EXPECT_FLOAT_EQ(rig.hub->cameraShake, 0.0f);
    // A new call replaces the shake under way.
    rig.hub->CameraShake(1.0f, 0.15f);
    w.Step();
    EXPECT_FLOAT_EQ(rig.hub->cameraShake, 1.0f);
    // One step has used 0.02 of the new 0.15 s; nothing is left over from the earlier shake.
    EXPECT_NEAR(rig.hub->cameraShakeTime, 0.13f, 1e-4f);
    // Without amplitude the camera settles back to rest.
    rig.hub->CameraShake(0.0f, 0.0f);
    w.Step(100);
    const Vec3 rest = rig.camera->transform().localEulerAngles();
    // Euler angles read as 0 to 360, so a tiny negative tilt shows as nearly 360. Taking the
    // smaller distance to a full turn accepts both sides of rest.
    EXPECT_NEAR(std::min(rest.x, 360.0f - rest.x), 0.0f, 1e-3f);
    EXPECT_NEAR(std::min(rest.y, 360.0f - rest.y), 0.0f, 1e-3f);
}

// The shake asked for would hold for a whole second, so zeros after a single step cannot come from
// decay. The remaining time is cleared as well, so no shake waits for the block to end.
TEST_F(Hub, no_shake_while_the_camera_is_animated_or_the_player_seized) {
    for (int which = 0; which < 2; ++which) {
        rig.hub->cameraIsAnimating = which == 0;
        rig.hub->beingGrabbedByRuveva = which == 1;
        rig.hub->CameraShake(3.0f, 1.0f);
        w.Step();
        EXPECT_FLOAT_EQ(rig.hub->cameraShake, 0.0f);
        EXPECT_FLOAT_EQ(rig.hub->cameraShakeTime, 0.0f);
    }
}

TEST_F(Hub, busy_skips_moving_and_turning_but_still_collects_look_input_and_drains) {
    // The open inventory alone makes the hub busy here. The key and the mouse motion are real
    // input that would otherwise move and turn the player.
    hud.ui->inventoryUp = true;
    EXPECT_TRUE(rig.hub->IsBusy());
    w.SetTouchMode(false);
    w.Key(pf::KeyCode::W, true);
    pf::InputEvent motion;
    motion.kind = pf::InputEvent::Kind::MouseDelta;
    motion.delta = pf::Vec2(30.0f, 0.0f);
    w.Push(motion);
    ruveva->isBeenLookedAt = true;
    const Vec3 start = rig.player->transform().position();
    w.Step(10);
    EXPECT_NEAR(rig.player->transform().position().z, start.z, 1e-4f);
    EXPECT_FLOAT_EQ(rig.look->rotX, 0.0f);
    EXPECT_LT(Sanity(), 100.0f);
    // The inventory flag is cleared first, so each flag in the loop is shown to make the hub busy
    // on its own.
    hud.ui->inventoryUp = false;
    for (bool* flag : {&hud.ui->securityUp, &hud.ui->keypadUp, &rig.hub->beingGrabbedByRuveva}) {
        *flag = true;
        EXPECT_TRUE(rig.hub->IsBusy());
        *flag = false;
    }
    EXPECT_FALSE(rig.hub->IsBusy());
}

TEST_F(Hub, the_current_camera_is_the_players_or_the_security_view_unless_it_sees_less_than_ten_metres) {
    EXPECT_EQ(rig.hub->GetCurrentCamera(), rig.camera->GetComponent<pf::Camera>());
    pf::SceneObject& security = w.rt().world().CreateObject("Security");
    auto& controller = security.AddComponent<rv::SecurityController>();
    auto& view = w.rt().world().CreateObject("Cam").AddComponent<pf::Camera>();
    controller.usingCamera = pf::Ref<pf::Camera>(&view);
    hud.ui->securityUp = true;
    view.farClipPlane = 50.0f;
    EXPECT_EQ(rig.hub->GetCurrentCamera(), &view);
    // Below the ten metre limit the result is null, not the player's camera, so callers must be
    // ready for no camera at all.
    view.farClipPlane = 9.5f;
    EXPECT_EQ(rig.hub->GetCurrentCamera(), nullptr);
    hud.ui->securityUp = false;
    EXPECT_EQ(rig.hub->GetCurrentCamera(), rig.camera->GetComponent<pf::Camera>());
}

// The grab sets the flag and switches the motor off at once, before any step; the camera is then
// drawn in frame by frame. The hand is 2 m above the monster's origin, so the camera's goal is (0,
// 2, 8).
TEST_F(Hub, seized_the_player_loses_the_collider_and_the_camera_is_pulled_to_the_ruvevas_hand) {
    pf::SceneObject& anchor = w.rt().world().CreateObject("Hand", &ruveva->object());
    anchor.transform().SetLocalPosition(Vec3(0.0f, 2.0f, 0.0f));
    anchor.transform().SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
    ruveva->ruvevaCameraConnect = pf::Ref<pf::SceneObject>(&anchor);
    rig.hub->GetGrabbed();
    EXPECT_TRUE(rig.hub->beingGrabbedByRuveva);
    EXPECT_FALSE(rig.motor->enabled());
    const Vec3 eye = rig.camera->transform().position();
    w.Step();
    // One frame of 0.02 s moves the camera 0.3 of the way.
    const Vec3 moved = rig.camera->transform().position();
    // Each step covers 0.3 of what remains, in position and in rotation: the heading goes from 0
    // to 90 x 0.3 = 27 degrees. After 60 more steps 0.7 to the power of 61 is left, far below the
    // tolerance.
    EXPECT_NEAR(moved.z, eye.z + (8.0f - eye.z) * 0.3f, 1e-3f);
    EXPECT_NEAR(rig.camera->transform().eulerAngles().y, 27.0f, 1e-2f);
    w.Step(60);
    EXPECT_NEAR(rig.camera->transform().position().z, 8.0f, 1e-2f);
    EXPECT_NEAR(rig.camera->transform().position().y, 2.0f, 1e-2f);
}

TEST_F(Hub, removing_powerups_stops_their_icons_and_destroys_them) {
    pf::SceneObject& icon = w.rt().world().CreateObject("EffigyIcon", hud.root);
    hud.vitals->timerEffigy = pf::Ref<pf::SceneObject>(&icon);
    pf::SceneObject& powerup = w.rt().world().CreateObject("Effigy");
    powerup.SetTag("Powerup");
    // The reference turns false once its object is destroyed, so the check never touches the dead
    // object. The icon is only hidden and can still be asked directly.
    pf::Ref<pf::SceneObject> alive(&powerup);
    rig.hub->RemovePowerups();
    w.Step();
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_FALSE(alive);
}

TEST_F(Hub, the_avatar_shows_only_outside_a_closet_and_leaving_without_a_closet_does_nothing) {
    pf::SceneObject& avatar = w.rt().world().CreateObject("Body", rig.player);
    avatar.SetActive(false);
    rig.hub->playerAvatar = pf::Ref<pf::SceneObject>(&avatar);
    rig.hub->SetAvatarActive(true);
    EXPECT_TRUE(avatar.activeSelf());
    rig.hub->SetAvatarActive(false);
    EXPECT_FALSE(avatar.activeSelf());
    auto& closet = w.rt().world().CreateObject("Closet").AddComponent<rv::InteractiveCloset>();
    // With a closet set, the request to show the avatar is refused and it stays hidden.
    rig.hub->currentCloset = pf::Ref<rv::InteractiveCloset>(&closet);
    rig.hub->SetAvatarActive(true);
    EXPECT_FALSE(avatar.activeSelf());
    rig.hub->currentCloset.reset();
    // Leaving must cope with an empty closet reference, since it can be called when the player is
    // in none.
    rig.hub->LeaveCloset();
    EXPECT_FALSE(rig.hub->currentCloset);
}

TEST_F(Hub, a_second_rig_destroys_itself_and_the_first_survives_scene_loads) {
    EXPECT_EQ(rv::PlayerController::main.get(), rig.hub);
    EXPECT_TRUE(rig.root->keptAcrossLoads());
    TestRig second = w.MakeRig(Vec3(5.0f, 0.0f, 0.0f));
    // The second rig's own pointers are dead after the step; only this reference may be used to
    // learn that it is gone.
    pf::Ref<pf::SceneObject> secondRoot(second.root);
    w.Step();
    EXPECT_FALSE(secondRoot);
    EXPECT_EQ(rv::PlayerController::main.get(), rig.hub);
}

TEST(HubStart, first_tick_notes_the_level_and_sets_the_frame_rate_from_the_settings) {
    const auto folder = std::filesystem::temp_directory_path() / ("rv-settings-" + std::to_string(::getpid()));
    // Both settings are tried because the target frame rate is global: a value left by the first
    // pass would fail the second.
    for (bool cap : {true, false}) {
        std::filesystem::remove_all(folder);
        pf::SettingsStore store(folder.string());
        store.SetInt("fpscapto30", cap ? 1 : 0);
        // The store must be current before the settings object is created and read. It lives only
        // for this pass, so the previous one is put back right after the step; the world, declared
        // later, is destroyed before the store.
        pf::SettingsStore* previous = pf::SettingsStore::SetCurrent(&store);
        PlayerTestWorld w;
        w.rt().world().CreateObject("Settings").AddComponent<rv::GameSettings>();
        TestRig rig = w.MakeRig(Vec3(0.0f));
        w.Step();
        pf::SettingsStore::SetCurrent(previous);
        EXPECT_EQ(rig.hub->createdOnLevel, w.rt().scenes().activeSceneIndex());
        EXPECT_EQ(pf::Time::targetFrameRate(), cap ? 30 : 60);
    }
    std::filesystem::remove_all(folder);
}

// Scenes 10, 12, 16 and 24 with one named marker object each, in a fresh assets folder.
class Restart : public ::testing::Test {
protected:
    // A scene's file name is its index, and its marker carries the same number, so finding
    // "Scene10" proves that file 10 was loaded and not just that the index changed. The process id
    // in the folder name keeps parallel runs apart.
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("rv-restart-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "scenes");
        for (int index : {10, 12, 16, 24}) {
            std::ofstream(root_ / "scenes" / (std::to_string(index) + ".json"))
                << R"({"name": "s", "objects": [{"name": "Scene)" << index << R"("}]})";
        }
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    // Each test builds its own world from these options, because the asset folder is known only
    // after SetUp. That world is local to the test and gone before TearDown deletes the folder.
    pf::RuntimeOptions Options() const {
        pf::RuntimeOptions o;
        o.assetDir = root_;
        return o;
    }
    std::filesystem::path root_;
};

// Without a pages mode object the death counts as a story death. Scene 16 comes with the next step
// and the rig lives on to time the second load: 41 steps are 0.82 s, still too early, and 56 steps
// are 1.12 s, past the second.
TEST_F(Restart, a_story_death_loads_16_then_destroys_the_rig_and_loads_10_a_second_later) {
    PlayerTestWorld w(Options());
    TestRig rig = w.MakeRig(Vec3(0.0f));
    pf::Ref<pf::SceneObject> root(rig.root);
    w.Step();
    rig.hub->CallRestart();
    w.Step();
    EXPECT_EQ(w.rt().scenes().activeSceneIndex(), 16);
    EXPECT_TRUE(root);  // the rig survives the load
    w.Step(40);
    EXPECT_TRUE(root);
    w.Step(15);
    EXPECT_FALSE(root);
    EXPECT_EQ(w.rt().scenes().activeSceneIndex(), 10);
    EXPECT_NE(w.rt().world().Find("Scene10"), nullptr);
}

TEST_F(Restart, a_pages_death_loads_24_and_leaves_the_rig_alone) {
    PlayerTestWorld w(Options());
    TestRig rig = w.MakeRig(Vec3(0.0f));
    auto& mode = w.rt().world().CreateObject("Mode").AddComponent<rv::GameMode>();
    mode.isPagesMode = true;
    pf::Ref<pf::SceneObject> root(rig.root);
    w.Step();
    rig.hub->CallRestart();
    // Two seconds, twice the story's delay, so a second load or a late destruction of the rig
    // would show.
    w.Step(100);
    EXPECT_EQ(w.rt().scenes().activeSceneIndex(), 24);
    EXPECT_TRUE(root);
}

TEST_F(Restart, continuing_a_save_loads_its_level_and_places_the_player_from_the_record) {
    PlayerTestWorld w(Options());
    TestHud hud = w.MakeHud();
    TestRig rig = w.MakeRig(Vec3(0.0f));
    // The load throws away what is not kept. The HUD is kept explicitly, and the save object hangs
    // under the rig's root, which is kept already, so the pointers used after the load stay valid.
    w.rt().world().KeepAcrossLoads(*hud.root);
    pf::SceneObject& tabletButton = w.rt().world().CreateObject("TabletButton", hud.root);
    tabletButton.SetActive(false);
    hud.ui->uiButtonSecurityTabletButton = pf::Ref<pf::SceneObject>(&tabletButton);
    auto& save = w.rt().world().CreateObject("Save", rig.root).AddComponent<rv::SaveState>();
    save.loadGameStart = false;
    w.Step();
    // A pitch that is not zero, so that the check below shows it being reset and not merely left
    // alone.
    rig.look->rotY = 25.0f;
    rv::GameData record;
    record.currentLevel = 12;
    record.currentSanity = 42.5f;
    record.currentFortune = 77;
    record.playerX = 3.0f;
    record.playerY = 5.0f;
    record.playerZ = 4.0f;
    record.playerAngleY = 90.0f;
    record.tabletUnlocked = 1;
    save.coreGameData = record;
    rig.hub->CollectedSaveData(record);
    // The tablet button appears inside the call itself, while the level is loaded only by the step
    // that follows.
    EXPECT_TRUE(tabletButton.activeSelf());
    w.Step();
    EXPECT_EQ(w.rt().scenes().activeSceneIndex(), 12);
    EXPECT_NE(w.rt().world().Find("Scene12"), nullptr);
    EXPECT_FLOAT_EQ(rig.vitals->currentSanity, 42.5f);
    // The HUD shows a whole number, 42 for 42.5, while the stored sanity keeps its fraction.
    EXPECT_EQ(hud.sanity->text(), "SANITY: 42%");
    EXPECT_EQ(hud.fortune->text(), "FORTUNE: $77");
    const Vec3 p = rig.player->transform().position();
    EXPECT_NEAR(p.x, 3.0f, 1e-4f);
    EXPECT_NEAR(p.z, 4.0f, 1e-4f);
    EXPECT_FLOAT_EQ(rig.look->rotX, 90.0f);
    EXPECT_FLOAT_EQ(rig.look->rotY, 0.0f);  // the pitch comes back level
    EXPECT_TRUE(rig.motor->enabled());
}

// Numbers that are not finite in a story save (the reader keeps them bit for bit) are replaced
// where the continue uses them: the position by spawn point 0 of the level (the origin in a level
// without one), the heading by 0, the sanity by 100, each with a log line.
TEST_F(Restart, continuing_a_save_with_numbers_that_are_not_finite_places_the_player_on_usable_ones) {
    // The spawn point is turned by 45 degrees, yet no case expects that heading: only the position
    // is borrowed from it.
    std::ofstream(root_ / "scenes" / "15.json")
        << R"({"name": "s", "objects": [{"name": "Spawn0", "id": "spawn0", "position": [2, 1, -3], "rotation": [0, 45, 0]},
              {"name": "Level", "components": [{"type": "LevelController", "spawnPoints": ["spawn0"]}]}]})";
    // The scene names a LevelController, so its type has to be registered before the scene is
    // loaded.
    rv::RegisterLevelComponents();
    rv::GameData extremes;  // NaN sanity, infinite x and y, a subnormal heading
    std::string error;
    ASSERT_TRUE(rv::DecodeRecord(testutil::ReadBytes(testutil::NrbfFixtureDir() + "/gamedata-extremes.dat"), extremes, error));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        rv::GameData record;
        Vec3 position;
        float heading;
        float sanity;
        int errors;
    };
    auto record = [](int level, Vec3 p, float heading, float sanity) {
        rv::GameData d;
        d.currentLevel = level;
        d.playerX = p.x, d.playerY = p.y, d.playerZ = p.z;
        d.playerAngleY = heading;
        d.currentSanity = sanity;
        return d;
    };
    // The file's own level is swapped for 15 to get a spawn point. Two log lines are expected: one
    // for the position as a whole, although both x and y are infinite, and one for the sanity. The
    // subnormal heading is finite and is used as it is.
    rv::GameData golden = extremes;
    golden.currentLevel = 15;
    const std::vector<Case> cases = {
        {"the golden file of extremes", golden, Vec3(2.0f, 1.0f, -3.0f), 1e-45f, 100.0f, 2},
        {"a NaN heading", record(15, Vec3(3.0f, 5.0f, 4.0f), nan, 60.0f), Vec3(3.0f, 5.0f, 4.0f), 0.0f, 60.0f, 1},
        {"an infinite z in a level without spawn points", record(12, Vec3(3.0f, 5.0f, -inf), 90.0f, 60.0f),
         Vec3(0.0f), 90.0f, 60.0f, 1},
        {"a sanity of minus infinity", record(15, Vec3(3.0f, 5.0f, 4.0f), 90.0f, -inf), Vec3(3.0f, 5.0f, 4.0f),
         90.0f, 100.0f, 1},
    };
    // A fresh world for each case, so neither the rig nor the loaded level of one case can help
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerTestWorld w(Options());
        TestRig rig = w.MakeRig(Vec3(0.0f));
        auto& save = w.rt().world().CreateObject("Save", rig.root).AddComponent<rv::SaveState>();
        save.loadGameStart = false;
        w.Step();
        save.coreGameData = c.record;
        // Capturing starts just before the continue, so only its own messages are counted.
        pf::LogCapture cap;
        rig.hub->CollectedSaveData(c.record);
        w.Step();
        ASSERT_EQ(w.rt().scenes().activeSceneIndex(), c.record.currentLevel);
        EXPECT_EQ(cap.Count("is not usable"), c.errors);
        const Vec3 p = rig.player->transform().position();
        // One bad coordinate replaces the whole position: with only z infinite the player lands on
        // the origin and does not keep x = 3 and y = 5.
        EXPECT_NEAR(p.x, c.position.x, 1e-4f);
        EXPECT_NEAR(p.y, c.position.y, 1e-4f);
        EXPECT_NEAR(p.z, c.position.z, 1e-4f);
        EXPECT_FLOAT_EQ(rig.look->rotX, c.heading);
        EXPECT_FLOAT_EQ(rig.vitals->currentSanity, c.sanity);
        // More frames of movement and look must not bring a bad number back.
        w.Step(5);
        EXPECT_TRUE(std::isfinite(rig.player->transform().position().x) && std::isfinite(rig.look->rotX));
        // NaN never equals itself, so the test compares whether both are NaN. Only the values in
        // use are replaced; the record still holds the NaN it was given.
        EXPECT_TRUE(std::isnan(save.coreGameData.currentSanity) == std::isnan(c.record.currentSanity))
            << "the live record keeps what the file held";
    }
}

}  // namespace
}  // namespace rvtest
