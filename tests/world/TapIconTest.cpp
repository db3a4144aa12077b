/*
 * Checks when an interactive shows its tap icon and how the icon is turned, scaled and animated.
 * The fixture builds one lamp and steps the world twice, so its tests start with the icon already
 * made and showing. They then change the lamp's use or range, or the main camera, and step again
 * before reading the result. A separate test covers doors, which get no icon.
 */
#include <gtest/gtest.h>

#include "WorldTestKit.h"
#include "core/Units.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "world/Door.h"
#include "world/Interactive.h"
#include "world/TapIcon.h"

namespace rvtest {
namespace {

using pf::Vec3;

// An interactive that asks for a tap icon, 2 m in front of the player's eye.
class TapIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SceneObject& o = k.w.Box("Lamp", Vec3(0.0f, 1.6f, 2.0f), Vec3(0.4f), "Interactive");
        o.AddComponent<pf::MeshRenderer>().materials.push_back(std::make_shared<pf::Material>("lit"));
        lamp = &o.AddComponent<rv::Interactive>();
        // Set before the first step, so the flag is in place when the lamp's first frames run.
        lamp->useTapIcon = true;
        k.w.Step(2);
    }
    // False both when no icon exists and when it is inactive.
    bool IconShown() const { return lamp->tapIcon && lamp->tapIcon->activeSelf(); }
    float Glow() const { return lamp->baseMaterial->material()->GetFloat(rv::Interactive::kHighlightProperty); }

    WorldKit k;
    rv::Interactive* lamp = nullptr;
};

TEST_F(TapIconTest, the_icon_comes_from_its_template_sits_on_the_object_and_shows_with_the_cue) {
    ASSERT_TRUE(lamp->tapIcon);
    EXPECT_EQ(lamp->tapIcon->parent(), &lamp->object());
    EXPECT_EQ(lamp->tapIcon->transform().localPosition(), Vec3(0.0f));
    ASSERT_NE(lamp->tapIcon->GetComponent<rv::TapIcon>(), nullptr);
    EXPECT_TRUE(IconShown());
    lamp->TouchInteractive();
    // Read with no step in between: the touch itself hides the icon, while showing it again below
    // takes a frame.
    EXPECT_FALSE(IconShown());
    lamp->SetInteractiveReady();
    k.w.Step();
    EXPECT_TRUE(IconShown());
    // The lamp is 2 m from the eye, so a 1 m range leaves the player outside it.
    lamp->interactiveRange = 1.0f;
    k.w.Step();
    EXPECT_FALSE(IconShown());
}

TEST_F(TapIconTest, with_always_check_range_the_icon_shows_by_distance_even_in_use_but_the_glow_does_not) {
    lamp->alwaysCheckRange = true;
    lamp->TouchInteractive();
    k.w.Step();
    EXPECT_TRUE(IconShown());
    EXPECT_FLOAT_EQ(Glow(), 0.0f);
    lamp->interactiveRange = 1.0f;
    k.w.Step();
    EXPECT_FALSE(IconShown());
}

TEST_F(TapIconTest, the_icon_faces_the_camera_grows_with_distance_and_pulses_along_its_curve) {
    rv::TapIcon* icon = lamp->tapIcon->GetComponent<rv::TapIcon>();
    const float started = icon->currentTime;
    k.w.Step(10);
    EXPECT_NEAR(icon->currentTime - started, 10 * PlayerTestWorld::kStep, 1e-4f);
    const Vec3 eye = pf::Camera::main()->transform().position();
    const pf::Transform& t = icon->transform();
    // Both vectors have unit length, so a dot product above 0.999 means less than about 2.6
    // degrees off.
    EXPECT_GT(glm::dot(t.forward(), glm::normalize(eye - t.position())), 0.999f);
    // The pulse is added to the distance term, not multiplied by it, so its size stays the same
    // near and far. At 2 m the first term is twice kScalePerMetre.
    const float expected = rv::Distance(t.position(), eye) * rv::TapIcon::kScalePerMetre +
                           icon->scaleAnimate.Evaluate(icon->currentTime) * rv::TapIcon::kPulseScale;
    EXPECT_NEAR(t.localScale().x, expected, 1e-4f);
    EXPECT_GT(icon->scaleAnimate.Evaluate(0.6f), icon->scaleAnimate.Evaluate(0.0f));  // the template's pulse
}

TEST_F(TapIconTest, without_a_main_camera_the_icon_waits) {
    rv::TapIcon* icon = lamp->tapIcon->GetComponent<rv::TapIcon>();
    k.rig.camera->GetComponent<pf::Camera>()->SetEnabled(false);  // the security feed is up
    ASSERT_EQ(pf::Camera::main(), nullptr);
    const float time = icon->currentTime;
    k.w.Step(3);
    // Exact equality holds because no time at all is added while there is no main camera.
    EXPECT_EQ(icon->currentTime, time);
}

TEST(TapIconDoor, a_door_never_gets_a_tap_icon_even_when_asked) {
    WorldKit k;
    rv::Door& door = k.w.Box("Door", Vec3(0.0f, 1.0f, 2.0f), Vec3(1.0f), "Interactive").AddComponent<rv::Door>();
    door.useTapIcon = true;
    // Matching currentDoorHealth after the steps shows that the door did set itself up, so the
    // missing icon is not just a door that never started.
    door.doorHealth = 40.0f;
    k.w.Step(2);
    EXPECT_FALSE(door.tapIcon);
    EXPECT_EQ(door.currentDoorHealth, 40.0f);
}

}  // namespace
}  // namespace rvtest
