/*
 * Plays clips on small scene hierarchies and checks the poses they leave after exact stretches of
 * game time. Tests start a clip, then alternate Run with reads of the transform, so each number
 * depends on the time run before it. The first pass after Play shows time 0, which is why several
 * runs add one kFrame (1/64 s) to the time they want. The last test drives a Runtime of its own
 * over JSON files in a temporary directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "AnimTestKit.h"
#include "platform/anim/Animation.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"

namespace pf {
namespace {

using test::AnimRig;
using test::kFrame;

// A door with a leaf child: "open" swings the leaf to 90 degrees over 1 s, "close" back.
struct DoorRig : AnimRig {
    SceneObject& door = rt.world().CreateObject("Door");
    SceneObject& leaf = rt.world().CreateObject("Leaf", &door);
    // Hides the AnimRig member of the same name, whose playerCount() the default clip test reads.
    // The door owns the component; this pointer only borrows it.
    Animation* anim = nullptr;

    DoorRig() {
        // The clips go in before AddComponent, because adding the component to an active object
        // enables it at once. With `clip` left unset, nothing starts by itself.
        auto owned = std::make_unique<Animation>();
        owned->clips = {test::LinearClip("open", "Leaf", AnimatedProperty::EulerY, 0.0f, 90.0f, 1.0f),
                        test::LinearClip("close", "Leaf", AnimatedProperty::EulerY, 90.0f, 0.0f, 1.0f)};
        anim = static_cast<Animation*>(&door.AddComponent(std::move(owned)));
    }
    float yaw() const { return leaf.transform().localEulerAngles().y; }
};

TEST(AnimationPlayer, a_clip_poses_the_named_child_and_stops_at_its_end) {
    DoorRig rig;
    EXPECT_FALSE(rig.anim->isPlaying());  // no default clip to play automatically
    EXPECT_FLOAT_EQ(rig.anim->ClipLength("open"), 1.0f);
    ASSERT_TRUE(rig.anim->Play("open"));
    rig.Run(kFrame);  // the first pass shows the clip's start
    EXPECT_NEAR(rig.yaw(), 0.0f, 1e-3f);
    rig.Run(0.5);
    EXPECT_NEAR(rig.yaw(), 45.0f, 1e-3f);
    EXPECT_TRUE(rig.anim->IsPlaying("open"));
    EXPECT_FALSE(rig.anim->IsPlaying("close"));
    // Time reaches 1.0, the clip's length, so this run both applies the end pose and stops the
    // player. The rewind to 0 must not pose the leaf again, or the yaw would drop back to 0.
    rig.Run(0.5);
    EXPECT_NEAR(rig.yaw(), 90.0f, 1e-3f);
    EXPECT_FALSE(rig.anim->isPlaying());  // stopped and rewound at the end
    EXPECT_EQ(rig.anim->GetState("open")->time, 0.0);
    rig.Run(0.5);
    EXPECT_NEAR(rig.yaw(), 90.0f, 1e-3f);  // the last pose stays
}

TEST(AnimationPlayer, play_goes_on_stop_rewinds_and_unknown_names_are_logged) {
    DoorRig rig;
    rig.anim->Play("open");
    rig.Run(kFrame + 0.25);
    rig.anim->Play("open");  // already playing: goes on
    rig.Run(0.25);
    // 0.25 + 0.25 s gives 45 degrees. Had the second Play restarted the clip, one frame would show
    // the start and the other 15/64 s would leave about 21 degrees.
    EXPECT_NEAR(rig.yaw(), 45.0f, 1e-3f);
    rig.anim->Stop();
    rig.anim->Play("open");  // from its start
    rig.Run(kFrame + 0.25);
    EXPECT_NEAR(rig.yaw(), 22.5f, 1e-3f);
    rig.anim->Play("close");  // stops "open" at once
    EXPECT_FALSE(rig.anim->IsPlaying("open"));
    LogCapture cap;
    EXPECT_FALSE(rig.anim->Play("slam"));
    EXPECT_TRUE(cap.ContainsError("Animation on 'Door': there is no clip named 'slam'"));
    EXPECT_EQ(rig.anim->ClipLength("slam"), 0.0f);
}

TEST(AnimationPlayer, looping_clips_wrap_and_game_time_drives_them) {
    AnimRig rig;
    SceneObject& camera = rig.rt.world().CreateObject("SecurityCamera");
    auto& anim = camera.AddComponent<Animation>();
    // 80 degrees in 2 s is 40 degrees per second, then the same way back. At 3 s the angle is 40 -
    // 1 * 40 = 0, at 3.5 s it is -20.
    anim.AddClip(test::LinearClip("pan", "", AnimatedProperty::EulerY, -40.0f, 40.0f, 2.0f, WrapMode::PingPong), "pan");
    anim.Play("pan");
    rig.Run(kFrame + 3.0);  // two seconds out, one back
    EXPECT_TRUE(anim.isPlaying());
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, camera.transform().localEulerAngles().y), 0.0f, 1e-3f);
    Time::SetTimeScale(0.0f);
    rig.Run(1.0);
    // The scale is set through Time, not through the rig, so it is put back before the next run,
    // which would otherwise stand still.
    Time::SetTimeScale(1.0f);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, camera.transform().localEulerAngles().y), 0.0f, 1e-3f);
    rig.Run(0.5);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, camera.transform().localEulerAngles().y), -20.0f, 1e-3f);
}

TEST(AnimationPlayer, cross_fade_blends_over_its_length_then_stops_the_old_clip) {
    AnimRig rig;
    SceneObject& closet = rig.rt.world().CreateObject("Closet");
    auto& anim = closet.AddComponent<Animation>();
    // idle holds x at 0 and closet at 10, so x / 10 reads as closet's share of the blend.
    anim.AddClip(test::HoldClip("idle", AnimatedProperty::PositionX, 0.0f), "idle");
    anim.AddClip(test::HoldClip("closet", AnimatedProperty::PositionX, 10.0f, 2.0f, WrapMode::Clamp), "closet");
    anim.Play("idle");
    rig.Run(0.5);
    anim.CrossFade("closet", 0.5f);
    EXPECT_TRUE(anim.IsPlaying("closet"));
    rig.Run(kFrame);  // the fade starts from weight 0
    // One frame's share of the fade is (1/64) / 0.5 = 1/32, so x is 0.3125.
    EXPECT_NEAR(closet.transform().localPosition().x, 10.0f * (1.0f / 32.0f), 1e-3f);
    // Takes off the frame already run, so the fade stands at exactly 0.25 of 0.5 s.
    rig.Run(0.25 - kFrame);
    EXPECT_NEAR(closet.transform().localPosition().x, 5.0f, 1e-3f);
    EXPECT_NEAR(anim.GetState("idle")->weight, 0.5f, 1e-4f);
    EXPECT_TRUE(anim.IsPlaying("idle"));
    rig.Run(0.25);
    EXPECT_NEAR(closet.transform().localPosition().x, 10.0f, 1e-3f);
    EXPECT_FALSE(anim.IsPlaying("idle"));
    EXPECT_TRUE(anim.IsPlaying("closet"));
    // The default fade is 0.3 s.
    anim.CrossFade("idle");
    rig.Run(10 * kFrame);
    EXPECT_NEAR(closet.transform().localPosition().x, 10.0f * (1.0f - (10.0f / 64.0f) / 0.3f), 1e-3f);
    rig.Run(0.2);
    EXPECT_NEAR(closet.transform().localPosition().x, 0.0f, 1e-3f);
    EXPECT_FALSE(anim.IsPlaying("closet"));
}

TEST(AnimationPlayer, cross_fading_angles_takes_the_short_way_round) {
    AnimRig rig;
    SceneObject& o = rig.rt.world().CreateObject("Valve");
    auto& anim = o.AddComponent<Animation>();
    anim.AddClip(test::HoldClip("a", AnimatedProperty::EulerY, 350.0f), "a");
    anim.AddClip(test::HoldClip("b", AnimatedProperty::EulerY, 10.0f), "b");
    anim.Play("a");
    rig.Run(0.1);
    // From 350 to 10 is 20 degrees through 0, so the midpoint lies at 0. Averaging the plain
    // numbers would give 180.
    anim.CrossFade("b", 1.0f);
    rig.Run(0.5);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, o.transform().localEulerAngles().y), 0.0f, 0.5f);
    rig.Run(0.6);
    EXPECT_NEAR(o.transform().localEulerAngles().y, 10.0f, 1e-3f);
}

TEST(AnimationPlayer, default_clip_plays_when_enabled_and_can_be_swapped) {
    AnimRig rig;
    SceneObject& hatch = rig.rt.world().CreateObject("Hatch");
    hatch.transform().SetLocalEulerAngles(Vec3(0.0f, 30.0f, 5.0f));
    auto owned = std::make_unique<Animation>();
    owned->clip = test::LinearClip("open", "", AnimatedProperty::EulerX, 0.0f, -80.0f, 1.0f);
    auto& anim = static_cast<Animation&>(hatch.AddComponent(std::move(owned)));
    EXPECT_TRUE(anim.IsPlaying("open"));
    rig.Run(kFrame + 0.5);
    const Vec3 e = hatch.transform().localEulerAngles();
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, e.x), -40.0f, 1e-3f);
    EXPECT_NEAR(e.y, 30.0f, 1e-3f);  // the angles the clip does not animate keep their values
    EXPECT_NEAR(e.z, 5.0f, 1e-3f);
    // Stop, give it another default clip and play that.
    anim.Stop();
    anim.clip = test::HoldClip("rest", AnimatedProperty::EulerX, 0.0f);
    // Play without a name takes whatever `clip` holds now, not the clip that started when the
    // component was enabled.
    EXPECT_TRUE(anim.Play());
    EXPECT_TRUE(anim.IsPlaying("rest"));
    rig.Run(kFrame);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, hatch.transform().localEulerAngles().x), 0.0f, 1e-3f);
    // Deactivating the object stops its clip and takes it out of the player count, without waiting
    // for a frame.
    hatch.SetActive(false);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(rig.anim.playerCount(), 0u);
}

TEST(AnimationPlayer, clips_come_from_data_files) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("pf_anim_clips_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "anim");
    std::ofstream(dir / "anim" / "turnnext.json") << R"({"wrap": "Once", "length": 2, "curves": [
        {"path": "Page", "property": "localEulerAngles.z", "keys": [[0, 0], [1, 180]], "tangents": "linear"},
        {"path": "Page", "property": "localPosition", "keys": [[0, [0, 0, 0]], [1, [0, 0.5, 0]]], "tangents": "linear"}]})";
    std::ofstream(dir / "anim" / "broken.json") << R"({"curves": [{"property": "colour", "keys": [[0, 1]]}]})";
    Runtime rt(RuntimeOptions{dir});
    InstallAnimation(rt);
    auto clip = rt.assets().Load<AnimationClip>("anim/turnnext.json");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "turnnext");
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);  // authored longer than its keys
    EXPECT_EQ(clip->curves().size(), 4u);
    SceneObject& book = rt.world().CreateObject("Book");
    SceneObject& page = rt.world().CreateObject("Page", &book);
    auto& anim = book.AddComponent<Animation>();
    anim.clips = {clip};
    rt.Frame(kFrame);
    anim.Play("turnnext");
    // One frame for the start and 32 for 0.5 s. The keys end at 1 s, so both curves are halfway:
    // 90 degrees and 0.25.
    rt.RunFrames(1 + 32, kFrame);
    EXPECT_NEAR(page.transform().localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(page.transform().localPosition().y, 0.25f, 1e-4f);

    LogCapture cap;
    EXPECT_EQ(rt.assets().Load<AnimationClip>("anim/broken.json"), nullptr);
    EXPECT_TRUE(cap.ContainsError("Animation clip 'anim/broken.json': curve 0: \"property\" must be"));
    EXPECT_EQ(rt.assets().Load<AnimationClip>("anim/missing.json"), nullptr);
    EXPECT_TRUE(cap.ContainsError("Animation clip 'anim/missing.json'"));
    // A clip naming a child that is not there says so once, and poses the rest.
    anim.AddClip(test::LinearClip("lost", "Cover", AnimatedProperty::PositionX, 0.0f, 1.0f, 1.0f), "lost");
    anim.Play("lost");
    rt.RunFrames(3, kFrame);
    // The clip lasts 1 s and is still playing in all three frames, so a line logged per frame
    // would count 3.
    EXPECT_EQ(cap.Count("there is no child 'Cover'"), 1);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace pf
