/*
 * Checks how the Ruveva seizes the player, by sanity running out or by coming within reach, and
 * that a seizure once begun runs on to the fade, the achievement and the scene change. The fixture
 * joins a RuvevaTestWorld to a recording games service, and its runtime loads scenes from a
 * temporary folder written beforehand. Tests set up a situation, step physics ticks and then read
 * the Ruveva's flags, its agent, the HUD objects and the active scene. The closet tests share the
 * same world and cover which hidden players it may still seize and where it walks to find them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "RuvevaTestWorld.h"
#include "hud/UiController.h"
#include "hud/UiTransition.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "persistence/GPGSIds.h"
#include "persistence/RecordingOnlineGamesService.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavAgent.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Image.h"
#include "player/PlayerController.h"
#include "player/PlayerVitals.h"
#include "world/InteractiveCloset.h"

namespace rvtest {
namespace {

using pf::Vec3;

// Scenes 10 and 16 as one-object files, the HUD with its fade overlay, leave button and a
// gameplay element, and a recorder in place of the games service.
class Grab : public ::testing::Test {
protected:
    // Runs while the member t is being initialised, long before SetUp, so the scene files are on
    // disk by the time the runtime is built. It is static and takes the folder as an argument
    // because the fixture is only half constructed at that point.
    static pf::RuntimeOptions Options(const std::filesystem::path& root) {
        std::filesystem::create_directories(root / "scenes");
        for (int index : {10, 16})
            std::ofstream(root / "scenes" / (std::to_string(index) + ".json"))
                << R"({"name": "s", "objects": [{"name": "Scene)" << index << R"("}]})";
        pf::RuntimeOptions o;
        o.assetDir = root;
        return o;
    }
    void SetUp() override {
        // The current service is global, so the one it replaces is kept and put back in TearDown.
        // Otherwise the global would still point at the recorder after the fixture that owns it is
        // gone.
        previous_ = rv::OnlineGamesService::SetCurrent(&service);
        pf::World& world = t.w.rt().world();
        pf::SceneObject& overlay = world.CreateObject("Transition", t.hud.root);
        overlay.AddComponent<pf::Image>();
        fade = &overlay.AddComponent<rv::UiTransition>();
        fade->transitionImage = pf::Ref<pf::Image>(overlay.GetComponent<pf::Image>());
        t.hud.ui->transitions = pf::Ref<rv::UiTransition>(fade);
        leave = &world.CreateObject("Leave Button", t.hud.root);
        t.hud.ui->uiClosetLeaveButton = pf::Ref<pf::SceneObject>(leave);
        element = &world.CreateObject("Sanity Corner", t.hud.root);
        t.hud.ui->uiGameplayElements.emplace_back(element);
        t.Face(180.0f);  // the player looks away from where the Ruveva will come
        t.Step(2);
    }
    void TearDown() override {
        rv::OnlineGamesService::SetCurrent(previous_);
        std::filesystem::remove_all(root_);
    }
    int ActiveScene() { return t.w.rt().scenes().activeSceneIndex(); }

    // Must stay declared before t, since members are initialised in declaration order and t's
    // initialiser passes this path to Options. The process id keeps test processes running side by
    // side out of each other's folders.
    std::filesystem::path root_ = std::filesystem::temp_directory_path() / ("rv-grab-" + std::to_string(::getpid()));
    // At 30 m it starts well out of reach, so no seizure begins until a test brings it closer or
    // takes the player's sanity.
    RuvevaTestWorld t{Vec3(0.0f, 0.0f, 30.0f), Options(root_)};
    rv::RecordingOnlineGamesService service;
    rv::OnlineGamesService* previous_ = nullptr;
    rv::UiTransition* fade = nullptr;
    pf::SceneObject* leave = nullptr;
    pf::SceneObject* element = nullptr;
};

TEST_F(Grab, sanity_gone_puts_it_in_front_and_its_next_tick_seizes_the_player_then_restarts_10_s_later) {
    t.rig.vitals->UpdateSanity(0.1f);
    t.rig.vitals->SubtractSanity(0.2f);  // placed 0.8 m in front of the player
    EXPECT_FALSE(t.ruveva->isGrabbingPlayer);
    t.Step();
    ASSERT_TRUE(t.ruveva->isGrabbingPlayer);
    EXPECT_TRUE(t.rig.hub->beingGrabbedByRuveva);
    EXPECT_TRUE(t.agent->isStopped);
    EXPECT_TRUE(t.anim->GetBool("GrabPlayer"));
    EXPECT_FALSE(leave->activeSelf());
    EXPECT_FALSE(element->activeSelf());

    // Nothing that switches the Ruveva off ends the seizure.
    t.ai->DisableRuveva();
    EXPECT_TRUE(t.monster->activeSelf());
    const Vec3 held = t.RuvevaPosition();
    // At 50 ticks a second, 7 s is 350 ticks. This stops at 348 after the seizing tick and the
    // next step ends at 351, so the two checks bracket the moment the fade starts.
    t.Step(50 * 7 - 2);
    EXPECT_FALSE(fade->isFading);
    EXPECT_LT(glm::length(t.RuvevaPosition() - held), 0.01f);
    t.Step(3);
    EXPECT_TRUE(fade->isFading);  // 7 s on: the screen goes black
    EXPECT_EQ(service.CountUnlocks(rv::GPGSIds::achievement_first_encounter), 0);
    // 351 + 147 makes 498 ticks, just short of 10 s, with no numbered scene active yet. The four
    // ticks after that end at 502, by which time both the achievement and scene 16 must have come.
    t.Step(50 * 3 - 3);
    EXPECT_EQ(ActiveScene(), -1);
    t.Step(4);
    EXPECT_EQ(service.CountUnlocks(rv::GPGSIds::achievement_first_encounter), 1);
    EXPECT_EQ(ActiveScene(), 16);
    t.Step(60);
    EXPECT_EQ(ActiveScene(), 10);
}

TEST_F(Grab, sanity_gone_it_seizes_the_player_even_where_its_mesh_kept_it_out_of_reach) {
    t.rig.vitals->UpdateSanity(0.1f);
    t.rig.vitals->SubtractSanity(0.2f);
    // Overrides the spot that losing the last sanity gave it, so the seizure on the next tick
    // cannot come from being close.
    t.PlaceRuveva(Vec3(0.0f, 0.0f, 4.0f));  // the mesh holds it 4 m off, as a wall would
    t.Step();
    EXPECT_TRUE(t.ruveva->isGrabbingPlayer);
    EXPECT_TRUE(t.rig.hub->beingGrabbedByRuveva);
}

TEST_F(Grab, a_seizure_runs_to_the_restart_even_when_the_ruvevas_object_is_switched_off) {
    // The player faces 180 degrees, along -Z, so this is 1.5 m in front. Sanity is left alone
    // here, and nearness alone has to start the seizure.
    t.PlaceRuveva(Vec3(0.0f, 0.0f, -1.5f));
    t.Step();
    ASSERT_TRUE(t.ruveva->isGrabbingPlayer);
    t.monster->SetActive(false);  // a cutscene or the eighth page reaching past the controller
    t.Step(50 * 10 + 2);
    EXPECT_EQ(ActiveScene(), 16);
    EXPECT_EQ(service.CountUnlocks(rv::GPGSIds::achievement_first_encounter), 1);
}

TEST_F(Grab, a_hidden_player_is_safe_at_interest_7_5_but_not_above_it_nor_once_tracking_is_forced) {
    pf::SceneObject& wardrobe = t.w.rt().world().CreateObject("Closet");
    auto& closet = wardrobe.AddComponent<rv::InteractiveCloset>();
    pf::SceneObject& front = t.w.rt().world().CreateObject("Closet Front");
    front.transform().SetPosition(Vec3(6.0f, 0.0f, 0.0f));
    closet.ruvevaPos = pf::Ref<pf::SceneObject>(&front);
    t.rig.hub->currentCloset = pf::Ref<rv::InteractiveCloset>(&closet);
    t.Face(0.0f);
    t.Step();

    struct Case {
        const char* name;
        float interest;
        bool forced;
        bool grabs;
    };
    const Case cases[] = {
        {"interest 7.5", 7.5f, false, false},
        {"interest 7.6", 7.6f, false, true},
        {"tracking forced, no interest", 0.0f, true, true},
    };
    for (const Case& c : cases) {
        // Each row first checks from about 30 m, where no interest or forced tracking may lead to
        // a seizure, and then from 1 m, where the row decides.
        SCOPED_TRACE(c.name);
        t.ruveva->interestInPlayer = c.interest;
        t.ai->forceToTrackPlayer = c.forced;
        t.ruveva->CheckGrabPlayer();  // 1 m behind the player's back
        EXPECT_FALSE(t.ruveva->isGrabbingPlayer);
        t.PlaceRuveva(Vec3(0.0f, 0.0f, -1.0f));
        t.ruveva->CheckGrabPlayer();
        EXPECT_EQ(t.ruveva->isGrabbingPlayer, c.grabs);
        // Cleared by hand, or the first check of the next row would find the seizure left over
        // from this one.
        t.ruveva->isGrabbingPlayer = false;
        t.PlaceRuveva(Vec3(0.0f, 0.0f, 30.0f));
    }
}

TEST_F(Grab, hunting_a_hidden_player_it_heads_for_the_closet_front_unless_its_interest_is_high_or_tracking_is_forced) {
    pf::SceneObject& wardrobe = t.w.rt().world().CreateObject("Closet");
    auto& closet = wardrobe.AddComponent<rv::InteractiveCloset>();
    pf::SceneObject& front = t.w.rt().world().CreateObject("Closet Front");
    // Over 6 m from the player at the origin, so the 0.3 m tolerance below cannot confuse the two
    // destinations.
    front.transform().SetPosition(Vec3(6.0f, 0.0f, 2.0f));
    closet.ruvevaPos = pf::Ref<pf::SceneObject>(&front);
    t.rig.hub->currentCloset = pf::Ref<rv::InteractiveCloset>(&closet);
    struct Case {
        const char* name;
        float interest;
        bool forced;
        Vec3 destination;
    };
    const Case cases[] = {
        {"interest 7", 7.0f, false, Vec3(6.0f, 0.0f, 2.0f)},
        {"interest 12", 12.0f, false, Vec3(0.0f, 0.0f, 0.0f)},
        {"tracking forced", 7.0f, true, Vec3(0.0f, 0.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.ruveva->interestInPlayer = c.interest;
        t.ai->forceToTrackPlayer = c.forced;
        t.Step();
        const Vec3 d = t.agent->destination();
        EXPECT_NEAR(d.x, c.destination.x, 0.3f);
        EXPECT_NEAR(d.z, c.destination.z, 0.3f);
    }
}

}  // namespace
}  // namespace rvtest
