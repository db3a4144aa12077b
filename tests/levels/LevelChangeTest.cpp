/*
 * Follows level changes frame by frame: the request locks the player and blackens the screen, a
 * plain fade or a door effect plays, the scene loads, and the arrival places the player, saves,
 * shows the level's name and unlocks. Other tests cover refused requests, missing pieces, what
 * leaving shuts down, sound fades, the camera's far clip and the catch for a falling player. All
 * but the last two tests go from scene 94 to scene 95. Times are the seconds returned by RunUntil
 * plus those already run, compared with a tolerance counted in frames.
 */
#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "core/Tags.h"
#include "hud/UiController.h"
#include "hud/UiEntering.h"
#include "hud/UiTransition.h"
#include "hud/UiVitals.h"
#include "items/Powerup.h"
#include "levels/LevelController.h"
#include "monster/AiController.h"
#include "platform/log/Log.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"

namespace rv {
namespace {

using testutil::LevelWorld;

constexpr int kCellar = 94;
constexpr int kAttic = 95;

// True only with both movement and look locked; a player held by just one of them counts as not
// locked.
bool Locked(const PlayerController& p) {
    return p.playerMoveComponent->movementLocked && p.playerLookComponent->lookLocked;
}

// The overlay's object must be active as well as opaque, since a switched-off image keeps its
// colour. The limit of 0.999 leaves room for rounding at the end of a fade.
bool ScreenBlack() {
    const UiTransition& overlay = *UiController::ui->transitions;
    return overlay.transitionImage->object().activeSelf() && overlay.transitionImage->color().a >= 0.999f;
}

TEST(LevelChange, a_plain_fade_is_black_for_two_seconds_then_places_saves_names_and_frees_the_player) {
    LevelWorld w;
    ASSERT_TRUE(w.Start(kCellar));
    PlayerController& player = w.Player();
    // The call only starts the change; the frames run afterwards carry it out. Its arguments are
    // the scene, the index of the spawn point there and the transition.
    player.LoadLevel(kAttic, 0, PlayerController::kTransitionBasic);

    w.Run(0.5);
    EXPECT_TRUE(Locked(player));
    EXPECT_TRUE(ScreenBlack());
    EXPECT_FALSE(AiController::ai->ruveva->object().activeSelf());
    // The half second already run is added back: about 1.5 s more of waiting makes the 2.0 s of
    // the plain fade.
    const double loadedAfter = w.RunUntil([&] { return w.Scene() == kAttic; }) + 0.5;
    EXPECT_NEAR(loadedAfter, 2.0, 2.5 * LevelWorld::kFrame);

    // Placed at the attic's spawn point 0, facing its heading, level.
    const pf::Vec3 p = player.transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.z, -2.6f, 1e-3f);
    EXPECT_FLOAT_EQ(player.playerLookComponent->rotX, 0.0f);
    EXPECT_FLOAT_EQ(player.playerLookComponent->rotY, 0.0f);
    // No frame runs between the scene change and these checks, so placing, saving, captioning and
    // unlocking must all be finished by the frame in which the attic becomes the current scene.
    EXPECT_FALSE(Locked(player));
    EXPECT_FALSE(player.IsChangingLevel());
    EXPECT_FALSE(UiController::ui->uiLoading->activeSelf());
    EXPECT_EQ(w.SavedFile().currentLevel, kAttic);
    ASSERT_TRUE(UiController::ui->uiNowEntering->object().activeSelf());
    EXPECT_EQ(UiController::ui->uiNowEntering->text2->text(), "TEST ATTIC");

    // The black lifts over 0.3 s once the load has started.
    w.Run(0.4);
    EXPECT_FALSE(UiController::ui->transitions->transitionImage->object().activeSelf());
}

TEST(LevelChange, a_level_without_a_name_shows_no_caption) {
    LevelWorld w;
    ASSERT_TRUE(w.Start(kCellar));
    // Runs before the arrival: the attic comes without a name.
    w.rt.scenes().AddLoadedHandler(nullptr, [](int) { LevelController::main->levelName.clear(); });
    w.Player().LoadLevel(kAttic, 0, PlayerController::kTransitionBasic);
    ASSERT_GT(w.RunUntil([&] { return w.Scene() == kAttic; }), 0.0);
    // The caption is checked at the same point where the plain fade test finds it already showing,
    // so a hidden caption here comes from the empty name and not from looking too early.
    EXPECT_FALSE(UiController::ui->uiNowEntering->object().activeSelf());
}

TEST(LevelChange, door_transitions_come_back_from_black_at_0_6_s_and_load_when_the_glide_ends) {
    struct Case {
        int transition;
        // A pointer to member names the effect object that belongs to the transition, so one loop
        // body can serve all three.
        pf::Ref<pf::SceneObject> PlayerController::*effect;
    };
    const Case cases[] = {{PlayerController::kTransitionDoor, &PlayerController::transitionDoor},
                          {PlayerController::kTransitionDoorDouble, &PlayerController::transitionDoorDouble},
                          {PlayerController::kTransitionAttic, &PlayerController::transitionAtticDoor}};
    for (const Case& c : cases) {
        SCOPED_TRACE("transition " + std::to_string(c.transition));
        LevelWorld w;
        ASSERT_TRUE(w.Start(kCellar));
        PlayerController& player = w.Player();
        // The reference is still used after the attic has loaded. That works because the effect
        // belongs to the player, who is kept across loads.
        pf::SceneObject& effect = *(player.*c.effect);
        player.LoadLevel(kAttic, 0, c.transition);

        w.Run(0.4);
        EXPECT_TRUE(ScreenBlack());
        EXPECT_FALSE(effect.activeSelf());
        // The count starts 0.4 s into the change, so an effect that appears 0.2 s later gives 0.6.
        const double shownAfter = w.RunUntil([&] { return effect.activeSelf(); }) + 0.4;
        EXPECT_NEAR(shownAfter, 0.6, 1.5 * LevelWorld::kFrame);
        EXPECT_TRUE(UiController::ui->transitions->isFading) << "the black lifts onto the set";
        EXPECT_TRUE(Locked(player));
        EXPECT_TRUE(player.cameraIsAnimating) << "the set's camera has the view";

        // This wait starts when the effect appears, not at the request: 3.0 s here is about 3.6 s
        // after LoadLevel.
        const double loadingAfter = w.RunUntil([&] { return UiController::ui->uiLoading->activeSelf(); });
        EXPECT_NEAR(loadingAfter, 3.0, 2.5 * LevelWorld::kFrame);
        // The loading screen comes up while the cellar is still the current scene; the load itself
        // follows about one frame later.
        EXPECT_EQ(w.Scene(), kCellar);
        const double loadedAfter = w.RunUntil([&] { return w.Scene() == kAttic; });
        EXPECT_NEAR(loadedAfter, LevelWorld::kFrame, 1.5 * LevelWorld::kFrame);
        EXPECT_FALSE(effect.activeSelf()) << "the set switches itself off";
        EXPECT_FALSE(player.cameraIsAnimating);
        EXPECT_FALSE(UiController::ui->uiLoading->activeSelf());
        EXPECT_FALSE(Locked(player));
        EXPECT_EQ(w.SavedFile().currentLevel, kAttic);
    }
}

TEST(LevelChange, a_missing_effect_object_plays_the_plain_fade) {
    LevelWorld w;
    ASSERT_TRUE(w.Start(kCellar));
    // With the reference cleared there is no set to play. The change must still go through, and in
    // the 2.0 s of the plain fade rather than the longer time of a door.
    w.Player().transitionDoor.reset();
    w.Player().LoadLevel(kAttic, 0, PlayerController::kTransitionDoor);
    EXPECT_NEAR(w.RunUntil([&] { return w.Scene() == kAttic; }), 2.0, 2.5 * LevelWorld::kFrame);
}

// Walks through four refusals that stop at different depths: an unknown scene is turned away
// before anything is recorded, an unknown transition only after the leaving steps, a second
// request while one is running, and any request while the player is seized.
TEST(LevelChange, refused_requests_change_nothing) {
    LevelWorld w;
    ASSERT_TRUE(w.Start(kCellar));
    PlayerController& player = w.Player();
    {
        pf::LogCapture log;
        player.LoadLevel(500, 1, PlayerController::kTransitionBasic);  // no such scene
        EXPECT_TRUE(log.ContainsError("scene 500"));
        // The scene is checked before the request is stored, so the field keeps whatever it held
        // before.
        EXPECT_NE(player.loadLevelRequested, 500);
        EXPECT_FALSE(Locked(player));
    }
    {
        pf::LogCapture log;
        player.LoadLevel(kAttic, 0, 7);  // no such transition: the leaving steps run, nothing else
        EXPECT_TRUE(log.ContainsError("transition 7"));
        // The level is stored before the transition is looked at. The field therefore reads 95
        // although no change is running, which makes IsChangingLevel the one to ask whether a
        // change is under way.
        EXPECT_EQ(player.loadLevelRequested, kAttic);
        EXPECT_FALSE(player.IsChangingLevel());
        // Three seconds outlast the 2 s of a plain fade, so a change that had started after all
        // would have reached the attic by now.
        w.Run(3.0);
        EXPECT_EQ(w.Scene(), kCellar);
        EXPECT_FALSE(Locked(player));
    }
    // While one change runs a second is ignored.
    player.LoadLevel(kAttic, 0, PlayerController::kTransitionBasic);
    // This request differs from the running one in level, spawn point and transition; the stored
    // level shows that it did not overwrite the first.
    player.LoadLevel(kCellar, 1, PlayerController::kTransitionDoor);
    EXPECT_EQ(player.loadLevelRequested, kAttic);
    w.RunUntil([&] { return w.Scene() == kAttic; });
    EXPECT_EQ(w.Scene(), kAttic);
    // A request that was queued instead of dropped would take the player back to the cellar during
    // this time.
    w.Run(3.0);
    EXPECT_EQ(w.Scene(), kAttic);

    // A seized player goes nowhere.
    player.beingGrabbedByRuveva = true;
    player.LoadLevel(kCellar, 0, PlayerController::kTransitionBasic);
    w.Run(2.5);
    EXPECT_EQ(w.Scene(), kAttic);
}

TEST(LevelChange, a_missing_spawn_point_keeps_the_player_where_they_stand_but_still_saves_and_frees) {
    LevelWorld w;
    ASSERT_TRUE(w.Start(kCellar));
    PlayerController& player = w.Player();
    const pf::Vec3 before = player.transform().position();
    pf::LogCapture log;
    player.LoadLevel(kAttic, 9, PlayerController::kTransitionBasic);
    w.RunUntil([&] { return w.Scene() == kAttic; });
    EXPECT_TRUE(log.ContainsError("no spawn point 9"));
    // The attic is loaded all the same, and the player keeps the coordinates they had in the
    // cellar. The tolerance allows for a little settling.
    EXPECT_NEAR(player.transform().position().z, before.z, 0.05f);
    EXPECT_EQ(w.SavedFile().currentLevel, kAttic);
    EXPECT_FALSE(Locked(player));
}

TEST(LevelChange, leaving_closes_the_screens_and_cancels_running_powerups) {
    LevelWorld w;
    ASSERT_TRUE(w.Start(kCellar));
    PlayerController& player = w.Player();
    // The effect hangs under the player's object, so the change of scene alone would not remove
    // it.
    pf::SceneObject& effect = w.rt.world().CreateObject("Effigy Effect", &player.object());
    effect.SetTag(Tags::kPowerup);
    Powerup& powerup = effect.AddComponent<Powerup>();
    powerup.type = UseItemType::Effigy;
    powerup.startTime = 20;
    powerup.ActivatePowerup();
    UiController& ui = *UiController::ui;
    ui.ToggleInventory(false);
    ASSERT_TRUE(ui.inventoryUp);
    ui.keypadUp = true;
    ui.uiVitals->UpdateVaultTimer(75);
    ASSERT_TRUE(ui.uiVitals->textTimerVault->object().activeSelf());

    // The checks that follow run without a frame in between: the screens close and the powerup is
    // marked as cancelled within this call.
    player.LoadLevel(kAttic, 0, PlayerController::kTransitionBasic);
    EXPECT_FALSE(ui.inventoryUp);
    EXPECT_FALSE(ui.keypadUp);
    EXPECT_FALSE(ui.uiVitals->textTimerVault->object().activeSelf());
    EXPECT_TRUE(powerup.cancelPowerup);
    // A Ref turns false once its object is destroyed, so it can still be asked after the plain
    // reference has become invalid.
    pf::Ref<pf::SceneObject> carried(&effect);
    // The 1.1 s end well before the load at 2 s, so it is the cancelled countdown that removes the
    // object and not the scene change.
    w.Run(1.1);
    EXPECT_FALSE(carried) << "a cancelled powerup ends at its next countdown step";
}

TEST(LevelChange, level_sounds_fade_in_over_a_second_and_out_on_leaving) {
    LevelWorld w;
    ASSERT_TRUE(w.rt.LoadSceneNow(kCellar));
    pf::AudioSource& hum = *LevelController::main->fadeSources.at(0);
    w.Run(0.5);
    // Halfway through the one-second fade the volume is half of the source's own level: 0.5 * 0.5
    // = 0.25.
    EXPECT_NEAR(hum.volume, 0.25f, 0.02f);
    w.Run(0.7);
    EXPECT_FLOAT_EQ(hum.volume, 0.5f);
    // The target keeps the authored volume of each source, because the source's own volume field
    // is changed by the fade.
    ASSERT_EQ(LevelController::main->fadeSourcesTarget, std::vector<float>{0.5f});

    w.Player().LoadLevel(kAttic, 0, PlayerController::kTransitionBasic);
    w.Run(0.5);
    EXPECT_NEAR(hum.volume, 0.25f, 0.02f);
    // This brings the total to 1.1 s after the request, past the one-second fade but short of the
    // 2 s load, so the cellar and its source still exist when the volume is read.
    w.Run(0.6);
    EXPECT_FLOAT_EQ(hum.volume, 0.0f);
}

TEST(LevelChange, each_level_sets_the_far_clip_by_default_or_its_override) {
    LevelWorld w;
    ASSERT_TRUE(w.Start(kCellar));
    pf::Camera& camera = *w.Player().thisCamera;
    // The cellar sets no override, so this is the default distance, with a solid colour behind it.
    EXPECT_FLOAT_EQ(camera.farClipPlane, 20.0f);
    EXPECT_EQ(camera.clearFlags, pf::CameraClearFlags::SolidColor);

    w.Player().LoadLevel(kAttic, 0, PlayerController::kTransitionBasic);
    w.RunUntil([&] { return w.Scene() == kAttic; });
    w.Run(0.1);
    EXPECT_FLOAT_EQ(camera.farClipPlane, 35.0f);
    EXPECT_EQ(camera.clearFlags, pf::CameraClearFlags::Skybox) << "a garden override clears to the sky";

    // A cave override changes only the distance: the sky stays from the last level.
    auto& cave = w.rt.world().CreateObject("Cave").AddComponent<LevelController>();
    cave.cameraOverrideClipping = 12.0f;
    cave.ignoreSettingSkybox = true;
    w.Run(0.1);
    EXPECT_FLOAT_EQ(camera.farClipPlane, 12.0f);
    EXPECT_EQ(camera.clearFlags, pf::CameraClearFlags::Skybox);
}

TEST(FallSafetyNet, a_point_is_out_of_the_level_only_beyond_the_margin_round_its_solid_geometry) {
    LevelWorld w;
    ASSERT_TRUE(w.Start(kCellar));  // solid from (-4.5, -0.5, -4.5) to (4.5, 3.5, 5.25); margin 10 m
    LevelController& level = *LevelController::main;
    // The 10 m margin widens the solid on each side, which puts the limits at y -10.5 and 13.5, x
    // 14.5 and z -14.5. The pairs sit 0.1 m to either side: y -10.4 is still in the level and
    // -10.6 is out.
    const struct {
        pf::Vec3 point;
        bool out;
    } cases[] = {
        {{0.0f, 0.9f, 0.0f}, false},    {{0.0f, -10.4f, 0.0f}, false}, {{0.0f, -10.6f, 0.0f}, true},
        {{14.4f, 1.0f, 0.0f}, false},   {{14.6f, 1.0f, 0.0f}, true},   {{0.0f, 1.0f, -14.6f}, true},
        {{0.0f, 13.6f, 0.0f}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(level.IsOutOfLevel(c.point), c.out) << c.point.x << ", " << c.point.y << ", " << c.point.z;
}

TEST(FallSafetyNet, a_player_who_drops_through_the_floor_is_put_back_at_the_last_arrival_spawn_and_it_is_logged) {
    LevelWorld w;
    ASSERT_TRUE(w.Start(kCellar));
    w.Player().LoadLevel(kCellar, 1, PlayerController::kTransitionBasic);  // arrives at the north door
    w.Run(0.1);
    // The change leads from the cellar to the cellar, so Scene() reads 94 before and after. The
    // end is therefore taken from IsChangingLevel.
    ASSERT_GT(w.RunUntil([&] { return !w.Player().IsChangingLevel(); }), 0.0);
    PlayerController& player = w.Player();
    w.Run(0.5);
    pf::LogCapture cap;
    // At y -2 the player is below the solid's lower edge at -0.5 but inside the margin, so they
    // must fall on to about -10.5 before they count as out of the level.
    player.transform().SetPosition(pf::Vec3(1.0f, -2.0f, 2.6f));  // under the floor, nothing below
    ASSERT_GT(w.RunUntil([&] { return cap.ContainsError("fell out of scene 94"); }), 0.0);
    EXPECT_TRUE(cap.ContainsError("(Test Cellar) at (1.0")) << "the line names the level and the position";
    const pf::Vec3 p = player.transform().position();
    // The x value proves the move: the drop was at x 1.0 and the spawn point lies at x 0, while z
    // is 2.6 for both.
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.z, 2.6f, 1e-3f);
    EXPECT_GT(p.y, 0.0f);
    EXPECT_FLOAT_EQ(player.playerMoveComponent->fallAccell, 0.0f) << "the fall's speed is lost";
    w.Run(1.0);  // standing on the floor again: no second catch
    EXPECT_EQ(cap.Count("fell out of scene"), 1);
    EXPECT_NEAR(player.transform().position().z, 2.6f, 0.05f);
}

}  // namespace
}  // namespace rv
