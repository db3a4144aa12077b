/*
 * Tests furniture the player can touch: drawers, cabinet doors, levers, lamps and the storage box.
 * A touch starts an action and sets the prop's in-use flag; a timed movement may follow, and when
 * it ends, the contents, the saved state and the flag are brought up to date. The fixture builds
 * each prop in code in a fresh story world, so fields are set after the component is created and
 * before the first step. Most tests then alternate touches with short runs to catch the prop
 * before, during and after its movement.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "StoryWorld.h"
#include "hud/UiController.h"
#include "items/Item.h"
#include "persistence/SaveState.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"
#include "story/Trigger.h"
#include "world/Drawer.h"
#include "world/DrawerSwing.h"
#include "world/HangingLight.h"
#include "world/InteractiveUseStorageBox.h"
#include "world/PullLever.h"

namespace rvtest {
namespace {

using pf::Vec3;

// Counts its firings.
class LeverProbe : public rv::Trigger {
public:
    int fired = 0;
    void TriggerActivate() override { ++fired; }
};

class Furniture : public ::testing::Test {
protected:
    template <class T>
    T& Prop(const std::string& name, int uid, const Vec3& at = Vec3(0.0f, 1.0f, 1.5f)) {
        pf::SceneObject& o = s.w().Box(name, at, Vec3(0.4f), "Interactive");
        // A uid of 0 means no UID component. It is added before T, so that it is already on the
        // object when T is created.
        if (uid) o.AddComponent<rv::UID>().id = uid;
        return o.AddComponent<T>();
    }
    rv::Item& Inside(const std::string& name) {
        pf::SceneObject& o = s.w().Box(name, Vec3(0.0f, 1.0f, 1.5f), Vec3(0.1f), "Item");
        rv::Item& item = o.AddComponent<rv::Item>();
        item.itemName = name;
        // The item begins asleep, so it becomes pickable only when the furniture wakes it.
        item.startActive = false;
        return item;
    }
    // The saved ids and states are parallel lists matched by index. For drawers and doors 1 is
    // open and 0 shut, so -1 can stand for nothing recorded.
    int Recorded(int uid) const {
        const rv::GameData& d = s.save->coreGameData;
        for (std::size_t i = 0; i < d.interactiveUID.size(); ++i)
            if (d.interactiveUID[i] == uid) return d.interactiveState[i];
        return -1;
    }
    // Both the item's flag and its collider must be on; either one being off counts as asleep.
    static bool Pickable(const rv::Item& item) { return item.isActive && item.GetComponent<pf::BoxCollider>()->enabled(); }

    StoryWorld s;
};

TEST_F(Furniture, a_drawers_items_wake_only_when_it_has_slid_open_and_sleep_when_it_has_slid_shut) {
    rv::Item& ring = Inside("Ring");
    auto& drawer = Prop<rv::Drawer>("Drawer", 201);
    // An absolute local position, not an offset: the drawer slides from z 1.5 to z 1.1.
    drawer.openAmount = Vec3(0.0f, 1.0f, 1.1f);
    // The empty second entry makes sure that a blank slot in the list is skipped.
    drawer.toggleItems = {pf::Ref<rv::Item>(&ring), pf::Ref<rv::Item>()};
    drawer.tutorialDisplayPickup = true;
    s.Step(2);
    EXPECT_FALSE(Pickable(ring)) << "asleep from the level's start";
    EXPECT_EQ(drawer.closedAmount.z, 1.5f) << "the closed pose is the scene's";

    drawer.TouchInteractive();
    EXPECT_EQ(s.hud.tutorial->text(), "Tap on items to pick them up...");
    s.Run(0.2f);
    EXPECT_FALSE(Pickable(ring)) << "still sliding";
    EXPECT_LT(drawer.transform().localPosition().z, 1.5f);
    s.Run(0.1f);
    EXPECT_TRUE(Pickable(ring));
    EXPECT_NEAR(drawer.transform().localPosition().z, 1.1f, 1e-4f);
    EXPECT_EQ(Recorded(201), 1);
    EXPECT_FALSE(drawer.interactiveInUse);

    // Clears the first prompt, so that one found after the next touch would have to be new.
    s.hud.ui->ClearTutorialPrompt();
    drawer.TouchInteractive();
    EXPECT_EQ(s.hud.ui->currentTutorialPrompt, rv::TutorialPrompt::None) << "the tutorial comes only once";
    s.Run(0.2f);
    // Closing is not the mirror of opening in its timing: the items stay awake while the drawer
    // slides shut and sleep only at the end.
    EXPECT_TRUE(Pickable(ring));
    s.Run(0.1f);
    EXPECT_FALSE(Pickable(ring));
    EXPECT_NEAR(drawer.transform().localPosition().z, 1.5f, 1e-4f);
    EXPECT_EQ(Recorded(201), 0);
}

TEST_F(Furniture, a_drawer_restored_open_stands_open_with_its_items_pickable_and_one_restored_shut_stays_put) {
    rv::Item& ring = Inside("Ring");
    rv::Item& coin = Inside("Coin");
    auto& open = Prop<rv::Drawer>("Open Drawer", 202);
    open.openAmount = Vec3(0.0f, 1.0f, 1.1f);
    open.toggleItems = {pf::Ref<rv::Item>(&ring)};
    auto& shut = Prop<rv::DrawerSwing>("Shut Cabinet", 203, Vec3(2.0f, 1.0f, 1.5f));
    shut.openAmount = Vec3(0.0f, 90.0f, 0.0f);
    shut.toggleItems = {pf::Ref<rv::Item>(&coin)};
    // The restore comes before anyone's first tick.
    open.SetState(1);
    shut.SetState(0);
    s.Step(2);
    EXPECT_NEAR(open.transform().localPosition().z, 1.1f, 1e-4f);
    EXPECT_TRUE(Pickable(ring)) << "the item's own first tick keeps what the drawer decided";
    EXPECT_FALSE(Pickable(coin));
    EXPECT_NEAR(shut.transform().localEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(Furniture, a_cabinet_door_swings_along_the_shortest_arc) {
    auto& cabinet = Prop<rv::DrawerSwing>("Cabinet", 204);
    cabinet.transform().SetLocalEulerAngles(Vec3(0.0f, 350.0f, 0.0f));
    s.Step(1);
    // Built in code the pose comes after creation; scene data sets it before.
    cabinet.closedAmount = Vec3(0.0f, 350.0f, 0.0f);
    cabinet.openAmount = Vec3(0.0f, 20.0f, 0.0f);
    cabinet.TouchInteractive();
    float widest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        s.Step(1);
        // From 350 to 20 the short way is 30 degrees through 0, with 5 in the middle. On that path
        // the door is never more than 15 degrees from 5, and the limit below adds half a degree;
        // the long way round would go far beyond it.
        widest = std::max(widest, std::fabs(pf::Mathf::DeltaAngle(cabinet.transform().localEulerAngles().y, 5.0f)));
    }
    EXPECT_LE(widest, 15.5f) << "it never swings the long way round";
    EXPECT_NEAR(pf::Mathf::DeltaAngle(cabinet.transform().localEulerAngles().y, 20.0f), 0.0f, 1e-3f);
    EXPECT_TRUE(cabinet.isOpen);
    EXPECT_EQ(Recorded(204), 1);
}

TEST_F(Furniture, a_once_only_lever_fires_its_volume_at_the_tap_moves_once_and_never_glows_again) {
    auto& lever = Prop<rv::PullLever>("Fuse Lever", 0);
    lever.transform().SetLocalEulerAngles(Vec3(-40.0f, 0.0f, 0.0f));
    lever.openAmount = Vec3(40.0f, 0.0f, 0.0f);
    lever.canOnlyBePulledOnce = true;
    auto& renderer = lever.object().AddComponent<pf::MeshRenderer>();
    renderer.materials.push_back(std::make_shared<pf::Material>("lit"));
    lever.baseMaterial = pf::Ref<pf::MeshRenderer>(&renderer);
    auto& power = s.Volume<LeverProbe>("Power", Vec3(30.0f, 0.0f, 0.0f), 206);
    lever.activateOnUse = pf::Ref<rv::Trigger>(&power);
    s.Step(2);
    EXPECT_EQ(lever.tapIcon.get(), nullptr) << "levers have no tap icon";
    const float before = lever.transform().localEulerAngles().x;
    lever.TouchInteractive();
    EXPECT_EQ(power.fired, 1);
    // No frame has run since the touch, so the angle must be exactly unchanged although the volume
    // has already fired.
    EXPECT_EQ(lever.transform().localEulerAngles().x, before) << "the action runs before the lever moves";
    // The probe's override does not touch this flag, so the check shows that the lever does not
    // mark the volume as used either.
    EXPECT_FALSE(power.used);
    s.Run(0.3f);
    EXPECT_NEAR(pf::Mathf::DeltaAngle(lever.transform().localEulerAngles().x, 40.0f), 0.0f, 1e-3f);
    // The flag stays set after the movement is over, whereas a drawer clears it to be used again.
    EXPECT_TRUE(lever.interactiveInUse);
    s.Run(0.2f);
    EXPECT_EQ(renderer.material()->GetFloat(rv::Interactive::kHighlightProperty), 0.0f);
    lever.TouchInteractive();
    EXPECT_EQ(power.fired, 1);
}

TEST_F(Furniture, a_lamps_light_and_shade_always_agree_and_a_lamp_authored_off_starts_dark) {
    auto& lamp = Prop<rv::HangingLight>("Lamp", 0);
    auto& light = lamp.object().AddComponent<pf::Light>();
    auto& shade = lamp.object().AddComponent<pf::MeshRenderer>();
    auto lit = std::make_shared<pf::Material>("lit");
    // Same shader name but a separate object; the shade check compares pointers, so the two
    // materials cannot be confused.
    auto dark = std::make_shared<pf::Material>("lit");
    shade.materials.push_back(lit);
    lamp.lightSource = pf::Ref<pf::Light>(&light);
    lamp.baseRenderer = pf::Ref<pf::MeshRenderer>(&shade);
    lamp.offMaterial = dark;
    auto& unlit = Prop<rv::HangingLight>("Unlit Lamp", 0, Vec3(3.0f, 1.0f, 1.5f));
    auto& light2 = unlit.object().AddComponent<pf::Light>();
    unlit.lightSource = pf::Ref<pf::Light>(&light2);
    // Set after creation but before the first step, so the light has to be brought in line with it
    // when the lamp starts up.
    unlit.isOn = false;
    s.Step(2);
    EXPECT_FALSE(light2.on());
    // Repeated taps without a step in between: light and shade must change inside the touch
    // itself, and the lamp must be free at once for the next tap.
    for (int tap = 0; tap < 3; ++tap) {
        lamp.TouchInteractive();
        EXPECT_EQ(light.on(), lamp.isOn);
        EXPECT_EQ(shade.sharedMaterial(), lamp.isOn ? lit : dark);
        EXPECT_FALSE(lamp.interactiveInUse);
    }
}

TEST_F(Furniture, the_storage_box_opens_the_storage_screen_and_is_free_again_shortly_after_it_closes) {
    auto& box = Prop<rv::InteractiveUseStorageBox>("Storage Box", 0);
    s.Step(2);
    EXPECT_EQ(rv::InteractiveUseStorageBox::main.get(), &box);
    box.TouchInteractive();
    EXPECT_TRUE(s.hud.ui->isUsingStorageBox);
    EXPECT_TRUE(box.interactiveInUse);
    s.hud.ui->ToggleStorageBox();
    // Still in use 0.3 s after closing and free at 0.5 s, so the release falls between the two.
    s.Run(0.3f);
    EXPECT_TRUE(box.interactiveInUse);
    s.Run(0.2f);
    EXPECT_FALSE(box.interactiveInUse);

    // The storage tutorial keeps the box shut for half a second as it opens.
    s.hud.ui->ShowTutorialStorageBox();
    EXPECT_TRUE(box.interactiveInUse);
    s.hud.ui->CloseTutorial();
    // Longer than the half second for which the tutorial holds the box.
    s.Run(0.6f);
    EXPECT_FALSE(box.interactiveInUse);
}

}  // namespace
}  // namespace rvtest
