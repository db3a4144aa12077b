/*
 * Loads scene 99 in a headless runtime and inspects the player rig it builds. The first test
 * follows the rig's links to its camera, movement, joystick and HUD, then loads the scene again
 * and expects the original rig to remain alone. The second sorts the rig's renderers by whether
 * they hang under the camera and checks their draw order flag. Both register components before
 * loading, and each uses its own runtime.
 */
#include <gtest/gtest.h>

#include "audio/AudioComponents.h"
#include "game/GameSetup.h"
#include "hud/HudComponents.h"
#include "hud/UiController.h"
#include "hud/UiVitals.h"
#include "localization/LocalizationComponents.h"
#include "persistence/PersistenceComponents.h"
#include "persistence/SaveState.h"
#include "platform/app/EngineServices.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelInstance.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Text.h"
#include "player/LeftJoystick.h"
#include "player/PlayerController.h"
#include "player/PlayerMove.h"
#include "story/StoryComponents.h"

namespace {

TEST(PlayerRig, the_test_level_builds_the_rig_whose_second_copy_in_a_later_scene_destroys_itself) {
    pf::Runtime rt;
    pf::EngineServices::InstallHeadless(rt);
    rv::GameSetup::RegisterGameComponents();
    rv::RegisterHudComponents();
    rv::RegisterStoryComponents();  // the HUD holds the radio
    rv::RegisterAudioComponents();
    rv::RegisterLocalizationComponents();
    rv::RegisterPersistenceComponents();
    ASSERT_TRUE(rt.LoadSceneNow(99));
    // Half a second of game time passes before the checks, one of which is the player's resting
    // height.
    rt.RunFrames(30, 1.0 / 60.0);

    // The raw pointer is kept so that its address can be compared with main after the second load.
    rv::PlayerController* hub = rv::PlayerController::main.get();
    ASSERT_NE(hub, nullptr);
    // Surviving a load is what lets the old rig meet the new scene's copy further down.
    EXPECT_TRUE(hub->PlayerRig().keptAcrossLoads());
    EXPECT_TRUE(hub->thisCamera);
    ASSERT_TRUE(hub->playerMoveComponent);
    EXPECT_TRUE(hub->playerMoveComponent->joystick);  // the HUD's joystick, inside the rig
    EXPECT_TRUE(hub->playerMoveComponent->control);
    EXPECT_EQ(hub->playerMoveComponent->soundFootsteps.size(), 4u);
    ASSERT_TRUE(rv::UiController::ui);
    EXPECT_EQ(rv::UiController::ui->uiVitals->uiSanityAmount->text(), "SANITY: 100%");
    EXPECT_TRUE(rv::SaveState::main);
    const pf::Vec3 p = hub->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.z, -2.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.9f, 0.05f);  // standing on the hall floor

    // The same scene is loaded again, so it brings a second rig; the three frames that follow give
    // the copy time to appear and destroy itself.
    rt.scenes().LoadScene(99);
    rt.RunFrames(3, 1.0 / 60.0);
    // The unchanged address shows that the first rig survived rather than its replacement, and the
    // counts of one show that the copy has left the world.
    EXPECT_EQ(rv::PlayerController::main.get(), hub);
    EXPECT_EQ(rt.world().FindComponents<rv::PlayerController>().size(), 1u);
    EXPECT_EQ(rt.world().FindComponents<rv::UiController>().size(), 1u);
    EXPECT_EQ(rv::UiController::ui.get(), rt.world().FindComponent<rv::UiController>());
}

// The first-person hands, idle or using an item, and all they hold draw in front of the world,
// so a wall the player stands against never cuts them; the rest of the rig draws in place.
TEST(PlayerRig, the_hands_and_what_they_hold_draw_in_front_of_the_world) {
    pf::Runtime rt;
    pf::EngineServices::InstallHeadless(rt);
    rv::GameSetup::RegisterGameComponents();
    ASSERT_TRUE(rt.LoadSceneNow(99));
    rt.RunFrames(2, 1.0 / 60.0);
    ASSERT_TRUE(rv::PlayerController::main && rv::PlayerController::main->thisCamera);
    const pf::SceneObject& camera = rv::PlayerController::main->thisCamera->object();
    std::vector<pf::MeshRenderer*> renderers;
    camera.GetComponentsInChildren(renderers, true);
    // The minimum keeps the loop below from passing on an empty or nearly empty list.
    EXPECT_GE(renderers.size(), 30u) << "two hands per use, and the things held";
    for (const pf::MeshRenderer* r : renderers) EXPECT_TRUE(r->drawInFront) << r->object().name();
    std::vector<pf::ModelInstance*> models;
    camera.GetComponentsInChildren(models, true);
    EXPECT_GE(models.size(), 15u);
    for (const pf::ModelInstance* m : models) EXPECT_TRUE(m->drawInFront) << m->object().name();

    // Climbs from the object itself through its parents, so the camera counts as under itself;
    // running out of parents means the object lies elsewhere.
    const auto underCamera = [&camera](const pf::SceneObject* o) {
        for (; o; o = o->parent())
            if (o == &camera) return true;
        return false;
    };
    // Gathered from the rig's root, so the camera's renderers turn up again and must be filtered
    // out before expecting the flag to be off.
    std::vector<pf::MeshRenderer*> all;
    rv::PlayerController::main->PlayerRig().GetComponentsInChildren(all, true);
    for (const pf::MeshRenderer* r : all) {
        if (!underCamera(&r->object())) {
            EXPECT_FALSE(r->drawInFront) << r->object().name();
        }
    }
}

}  // namespace
