/*
 * Checks how a wardrobe hides the player and lets them go again, frame by frame. Touching the
 * closet starts a timed way in that takes over movement, look, camera, motor and HUD controls;
 * LeaveCloset on the hub starts a timed way out that gives them back. A grab by the Ruveva, raised
 * as a flag on the hub, can cut into either, with a different result for each. The tests step the
 * world by frame counts worked out from those timings and look just before and just after each
 * change, so a changed duration in the closet needs the matching constant changed here.
 */
#include <gtest/gtest.h>

#include "WorldTestKit.h"
#include "core/Units.h"
#include "hud/UiController.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/render/ParticleBurst.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"
#include "world/InteractiveCloset.h"

namespace rvtest {
namespace {

using pf::Vec3;

// Fifty frames to the second make a step of 0.02 s, the base for the two counts below.
constexpr int kMoveInFrames = 50;   // the first second: the doors open, the player stays
// 2.5 / 0.02 = 125 frames, and one more makes 126.
constexpr int kButtonFrames = 126;  // 2.5 s and the frame that sees it
// 1.52 / 0.02 = 76 frames, and one more makes 77.
constexpr int kLeaveFrames = 77;    // 1.52 s and the frame that sees it

// A wardrobe 2 m in front of the player with its points, hands, breathing and burst effect,
// the HUD's control layer and leave button, and a level Ruveva (switched off) whose shock the
// breathing follows.
class Closet : public ::testing::Test {
protected:
    void SetUp() override {
        pf::World& world = k.w.rt().world();
        controls = &world.CreateObject("Controls", k.hud.root);
        k.hud.ui->uiControls = controls;
        leaveButton = &world.CreateObject("Leave Closet", k.hud.root);
        // Off at the start, so finding it on shows that the closet has switched it on.
        leaveButton->SetActive(false);
        k.hud.ui->uiClosetLeaveButton = leaveButton;

        pf::SceneObject& monster = world.CreateObject("Ruveva");
        monster.SetActive(false);
        ruveva = &monster.AddComponent<rv::Ruveva>();
        rv::AiController& ai = world.CreateObject("AI").AddComponent<rv::AiController>();
        // The closet is given no Ruveva directly in this set-up; the level's AiController is the
        // link to the one whose shock the breathing follows.
        ai.ruveva = ruveva;

        pf::SceneObject& o = k.w.Box("Wardrobe", Vec3(0.0f, 1.0f, 2.5f), Vec3(1.0f, 2.0f, 0.6f), "Interactive");
        // The wardrobe has a source of its own, apart from the breathing source, whose volume
        // changes with the shock.
        k.Source(o);
        closet = &o.AddComponent<rv::InteractiveCloset>();
        enter = &Point("Enter", Vec3(0.0f, 0.9f, 2.6f), 0.0f);
        // In front of the wardrobe, whose near face is at z = 2.5 - 0.3 = 2.2. The yaw of 180
        // turns the player's back to it.
        exit = &Point("Exit", Vec3(0.0f, 0.9f, 1.6f), 180.0f);
        cameraPoint = &Point("Camera Point", Vec3(0.0f, 1.6f, 2.45f), 180.0f);
        hands = &world.CreateObject("Hands", &o);
        hands->SetActive(false);
        breathing = &k.Source(world.CreateObject("Breathing", &o));
        smash = &world.CreateObject("Smash", &o).AddComponent<pf::ParticleBurst>();
        closet->playerPosEnter = enter;
        closet->playerPosExit = exit;
        closet->cameraTransform = cameraPoint;
        closet->ruvevaPos = &Point("Ruveva Point", Vec3(0.0f, 0.0f, 1.0f), 0.0f);
        closet->handObjects = {pf::Ref<pf::SceneObject>(hands)};
        closet->breathingSource = breathing;
        closet->smashFx = smash;
        closet->soundOpen = Clip("open");
        closet->soundClose = Clip("close");
        closet->smashClip = Clip("smash");
        k.w.Step(2);
    }
    // The points get no parent, so the position and yaw given are world values, whatever the size
    // of the wardrobe.
    pf::SceneObject& Point(const char* name, Vec3 at, float yaw) {
        pf::SceneObject& p = k.w.rt().world().CreateObject(name);
        p.transform().SetPosition(at);
        p.transform().SetRotation(pf::Rotation::Euler(0.0f, yaw, 0.0f));
        return p;
    }
    Vec3 PlayerAt() const { return k.rig.player->transform().position(); }
    Vec3 CameraAt() const { return k.rig.camera->transform().position(); }
    // Sets the hub's flag and nothing more. The closet finds it on a later step, so a test has to
    // step before it looks for the effect.
    void Grab() { k.rig.hub->beingGrabbedByRuveva = true; }
    // True when everything taken on the way in is back at once. A false result says that at least
    // one thing is still held, not that all of them are.
    bool HandedBack() const {
        return !k.rig.move->movementLocked && !k.rig.look->lookLocked && controls->activeSelf() &&
               k.rig.motor->enabled() && !k.rig.hub->cameraIsAnimating;
    }

    // Holds the world and the player rig; the pointers below lead into that world and are filled
    // anew by SetUp for each test.
    WorldKit k;
    pf::SceneObject* controls = nullptr;
    pf::SceneObject* leaveButton = nullptr;
    rv::Ruveva* ruveva = nullptr;
    rv::InteractiveCloset* closet = nullptr;
    pf::SceneObject* enter = nullptr;
    pf::SceneObject* exit = nullptr;
    pf::SceneObject* cameraPoint = nullptr;
    pf::SceneObject* hands = nullptr;
    pf::AudioSource* breathing = nullptr;
    pf::ParticleBurst* smash = nullptr;
};

TEST_F(Closet, stepping_in_takes_the_controls_moves_the_player_inside_and_shows_the_leave_button_after_2_5_s) {
    const Vec3 outside = PlayerAt();
    closet->TouchInteractive();
    EXPECT_TRUE(closet->isInUse);
    EXPECT_EQ(k.rig.hub->currentCloset.get(), closet);
    EXPECT_TRUE(k.rig.move->movementLocked);
    EXPECT_TRUE(k.rig.look->lookLocked);
    EXPECT_TRUE(k.rig.hub->cameraIsAnimating);
    EXPECT_FALSE(k.rig.motor->enabled());
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_TRUE(hands->activeSelf());
    EXPECT_TRUE(k.rig.hub->IsBusy() == false);  // hiding is not a full-screen element
    // 49 frames, one short of the first second, so the exact comparison shows that the player has
    // not begun to move.
    k.w.Step(kMoveInFrames - 1);
    EXPECT_EQ(PlayerAt(), outside);
    // This brings the total to 49 + 25 = 74 frames. The move starts at about frame 50 and takes
    // 0.4 / 0.02 = 20 frames, so it is over at about frame 70.
    k.w.Step(25);  // the 0.4 s move in, and a little more
    // The last step of the move falls a twentieth short of the point: it is not snapped.
    EXPECT_LT(rv::Distance(PlayerAt(), enter->transform().position()), 0.14f);
    EXPECT_LT(rv::Distance(CameraAt(), cameraPoint->transform().position()), 0.08f);  // glued to the closet's eye
    EXPECT_FALSE(leaveButton->activeSelf());
    // 126 - 50 - 24 = 52 more frames, for a total of 49 + 25 + 52 = 126, which is kButtonFrames.
    k.w.Step(kButtonFrames - kMoveInFrames - 24);
    EXPECT_TRUE(leaveButton->activeSelf());
    closet->TouchInteractive();  // in use: nothing
    EXPECT_TRUE(leaveButton->activeSelf());
}

TEST_F(Closet, the_leave_button_brings_the_player_out_and_hands_everything_back_after_1_52_s) {
    closet->TouchInteractive();
    k.w.Step(kButtonFrames);
    k.rig.hub->LeaveCloset();
    EXPECT_FALSE(leaveButton->activeSelf());
    EXPECT_FALSE(k.rig.hub->currentCloset);  // the Ruveva hunts the player again from now on
    // The closet is given up in two stages: the hub forgets it at once, while isInUse stays set
    // until the way out is finished.
    EXPECT_TRUE(closet->isInUse);
    // 75 frames are 1.5 s, just short of the 1.52 s, so something must still be held; two more
    // frames reach 77.
    k.w.Step(kLeaveFrames - 2);
    EXPECT_FALSE(HandedBack());
    k.w.Step(2);
    EXPECT_FALSE(closet->isInUse);
    EXPECT_TRUE(HandedBack());
    EXPECT_FALSE(hands->activeSelf());
    EXPECT_FALSE(closet->interactiveInUse);  // usable again
    // Compared exactly: the camera has to be back on its place in the player rig, with no offset
    // left over from the closet's eye.
    EXPECT_EQ(k.rig.camera->transform().localPosition(), Vec3(0.0f));
    EXPECT_LT(rv::Distance(PlayerAt(), exit->transform().position()), 0.1f);
    EXPECT_NEAR(k.rig.player->transform().eulerAngles().y, 180.0f, 0.5f);  // facing the way out
    EXPECT_FALSE(closet->breakOpen);
}

TEST_F(Closet, a_grab_while_stepping_in_bursts_the_closet_and_the_leave_button_never_shows) {
    closet->TouchInteractive();
    // 58 frames in all, which is about 8 of the 20 frames of the move, so the player is caught
    // between the two points.
    k.w.Step(kMoveInFrames + 8);  // part of the way in
    Grab();
    // Read before the next step, so the equality at the end also covers the frame in which the
    // closet notices the grab.
    const Vec3 caught = PlayerAt();
    k.w.Step();
    EXPECT_TRUE(closet->breakOpen);
    EXPECT_TRUE(smash->isPlaying());
    EXPECT_FALSE(breathing->isPlaying());
    // 58 + 1 + 126 = 185 frames since the touch, well past the 126 at which the button would have
    // shown.
    k.w.Step(kButtonFrames);
    EXPECT_FALSE(leaveButton->activeSelf());
    EXPECT_EQ(PlayerAt(), caught);  // the move in stopped where it was
}

TEST_F(Closet, a_grab_during_the_leave_neither_bursts_the_closet_nor_hands_back_controls_or_hud) {
    closet->TouchInteractive();
    k.w.Step(kButtonFrames);
    k.rig.hub->LeaveCloset();
    // 0.4 s into the 1.52 s way out. The hub has already let go of the closet by now, unlike in
    // the test above, where the grab comes on the way in.
    k.w.Step(20);
    Grab();
    // 20 + 77 = 97 frames since leaving, past the point where the controls would have been handed
    // back.
    k.w.Step(kLeaveFrames);
    EXPECT_FALSE(closet->breakOpen);
    EXPECT_TRUE(k.rig.move->movementLocked);
    EXPECT_TRUE(k.rig.look->lookLocked);
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_FALSE(k.rig.motor->enabled());
    // The way out still ends and frees the closet itself; it is the player who stays locked.
    EXPECT_FALSE(closet->isInUse);
}

TEST_F(Closet, the_breathing_follows_the_shock_capped_at_1_while_inside_and_is_silent_outside) {
    // Set while the player is still outside, so the silence checked next comes from not hiding and
    // not from a shock of 0.
    ruveva->playerShockFromRuveva = 0.4f;
    k.w.Step();
    EXPECT_FLOAT_EQ(breathing->volume, 0.0f);
    closet->TouchInteractive();
    k.w.Step();
    EXPECT_FLOAT_EQ(breathing->volume, 0.4f);
    // Far above full volume, so a plain copy of the shock would show up as 26 where 1 is expected.
    ruveva->playerShockFromRuveva = 26.0f;
    k.w.Step();
    EXPECT_FLOAT_EQ(breathing->volume, 1.0f);
    k.w.Step(kButtonFrames);
    k.rig.hub->LeaveCloset();
    k.w.Step(kLeaveFrames);
    // The shock still stands at 26, so the silence comes from having left the closet.
    EXPECT_FLOAT_EQ(breathing->volume, 0.0f);
}

TEST_F(Closet, desktop_mouse_presses_do_nothing_while_the_look_is_locked) {
    k.w.SetTouchMode(false);
    // The same OnMouseDown call is made with the look locked and then free, so the lock is the one
    // thing that differs between the two results.
    k.rig.look->LockPlayer();
    closet->OnMouseDown();
    EXPECT_FALSE(closet->isInUse);
    k.rig.look->FreePlayer();
    closet->OnMouseDown();
    EXPECT_TRUE(closet->isInUse);
}

TEST(ClosetBare, a_closet_without_points_clips_hands_or_sounds_still_hides_and_releases_the_player) {
    WorldKit k;
    // None of the closet references that the fixture fills are set here. Both timed sequences have
    // to run to their end without them and still release the player.
    rv::InteractiveCloset& closet = k.w.Box("Bare Wardrobe", Vec3(0.0f, 1.0f, 2.0f), Vec3(1.0f), "Interactive")
                                        .AddComponent<rv::InteractiveCloset>();
    k.w.Step(2);
    // Capturing starts after the first two frames, so the check covers what is logged while hiding
    // and leaving. A line at error level fails the test; other levels pass.
    pf::LogCapture log;
    closet.TouchInteractive();
    k.w.Step(kButtonFrames);
    k.rig.hub->LeaveCloset();
    k.w.Step(kLeaveFrames);
    EXPECT_FALSE(closet.isInUse);
    EXPECT_FALSE(k.rig.move->movementLocked);
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, pf::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace rvtest
