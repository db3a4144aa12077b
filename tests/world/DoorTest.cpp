/*
 * Puts a door through taps, keys, code unlocks, level exits, restored states, damage and body
 * contact, and checks its angle, clips, meshes and recorded state. A tap either is refused at once
 * or starts a swing that runs over the following frames, so the tests step the world to reach its
 * end, where the new state is recorded. Damage works within the call and moves through stages
 * until the door breaks. The fixture shares one door among most tests, while the bare door and the
 * contact test build their own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WorldTestKit.h"
#include "hud/UiController.h"
#include "items/ItemKey.h"
#include "platform/data/DataNode.h"
#include "platform/data/Template.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/object/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ColliderMover.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "world/Door.h"

namespace rvtest {
namespace {

using pf::Vec3;

constexpr std::int32_t kDoorId = 501;

// Moves its object's colliders itself, as the Ruveva's navigation agent does, and stays put.
struct HeldBody : pf::Component, pf::ColliderMover {
    // The body never moves, yet it has to report its contacts: the scrape and the damage in the
    // contact test come from them.
    bool reportsContacts() const override { return true; }
};
constexpr int kSwingFrames = 26;   // half a second of 0.02 s frames, and one to finish
constexpr int kUnlockFrames = 61;  // the 1.2 s the unlock clip plays first

// A door 2 m in front of the player, authored as the levels author doors: its own source, the
// interact sound off, three meshes for its damage stages and a looping scrape source.
class DoorTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SceneObject& o = k.w.Box("Door", Vec3(0.0f, 1.0f, 2.0f), Vec3(0.9f, 2.0f, 0.05f), "Interactive");
        GiveUid(o, kDoorId);
        source = &k.Source(o);
        scrape = &k.Source(k.w.rt().world().CreateObject("Scrape", &o));
        scrape->volume = 0.0f;
        door = &o.AddComponent<rv::Door>();
        door->audioSource = source;
        door->useInteractiveSound = false;
        door->openSound = Clip("open");
        door->closeSound = Clip("close");
        door->lockedSound = Clip("locked");
        door->soundDoorUnlock = Clip("unlock");
        door->soundDoorHit = {Clip("hit1"), Clip("hit2")};
        door->doorDamageSource = scrape;
        for (int i = 0; i < 3; ++i) {
            auto& mesh =
                k.w.rt().world().CreateObject("Mesh " + std::to_string(i), &o).AddComponent<pf::MeshRenderer>();
            // Only the undamaged mesh shows at first. The list here and the door's own are filled
            // in the same order, so an index means the same mesh in both.
            mesh.SetVisible(i == 0);
            meshes.push_back(&mesh);
            door->doorRenderers.emplace_back(&mesh);
        }
        k.w.Step(2);
    }
    // Gives the turn about the local z axis as a signed angle, so 350 degrees reads as -10 and a
    // nearly shut door stays close to 0 on either side.
    float Angle() const { return pf::Mathf::DeltaAngle(0.0f, door->transform().localEulerAngles().z); }
    // Counts the clips still playing, not all those ever started, so a test reads it right after
    // the action or first lets earlier clips run out.
    int Sounds() const { return source->playingOneShots(); }
    // Gives the lowest index that is visible, or -1 when no mesh is shown.
    int VisibleMesh() const {
        for (int i = 0; i < 3; ++i)
            if (meshes[static_cast<std::size_t>(i)]->visible()) return i;
        return -1;
    }
    // The object is called "Cellar key" but the item "Cellar"; the inventory is searched by the
    // item name.
    rv::ItemKey& Key(const std::string& name) {
        auto& key = k.w.rt().world().CreateObject(name + " key").AddComponent<rv::ItemKey>();
        key.itemName = name;
        return key;
    }

    WorldKit k;
    rv::Door* door = nullptr;
    pf::AudioSource* source = nullptr;
    pf::AudioSource* scrape = nullptr;
    std::vector<pf::MeshRenderer*> meshes;
};

TEST_F(DoorTest, a_tap_swings_the_door_open_over_half_a_second_and_records_each_end_of_the_swing) {
    door->TouchInteractive();
    EXPECT_EQ(Sounds(), 1);  // the open clip alone: doors leave the interact sound off
    // After 12 of the 25 swing frames the door is 0.48 of the way through. The wide bounds catch a
    // door that jumps straight to its end or has not moved.
    k.w.Step(12);
    EXPECT_GT(Angle(), 30.0f);
    EXPECT_LT(Angle(), 60.0f);
    EXPECT_TRUE(door->interactiveInUse);
    door->TouchInteractive();  // ignored mid-swing
    EXPECT_EQ(k.Recorded(kDoorId), -1);
    // The remaining 14 frames are just enough for the first swing, so a second tap that restarted
    // it would leave the door unfinished here.
    k.w.Step(kSwingFrames - 12);
    EXPECT_TRUE(door->isOpen);
    EXPECT_NEAR(Angle(), door->openAmount, 4.0f);
    EXPECT_FALSE(door->interactiveInUse);
    EXPECT_EQ(k.Recorded(kDoorId), rv::Door::kStateOpen);
    door->TouchInteractive();
    k.w.Step(kSwingFrames);
    EXPECT_FALSE(door->isOpen);
    EXPECT_NEAR(Angle(), 0.0f, 4.0f);
    EXPECT_EQ(k.Recorded(kDoorId), rv::Door::kStateClosed);
}

TEST_F(DoorTest, a_door_switched_off_mid_swing_is_usable_again_when_it_comes_back) {
    door->TouchInteractive();
    k.w.Step(5);
    // Switching the object off drops the swing halfway. The in-use flag must be released as well,
    // or the door would ignore every later tap.
    door->object().SetActive(false);
    k.w.Step();
    door->object().SetActive(true);
    k.w.Step();
    EXPECT_FALSE(door->interactiveInUse);
    EXPECT_FALSE(door->isOpen);  // the swing never finished
    door->TouchInteractive();
    k.w.Step(kSwingFrames);
    EXPECT_TRUE(door->isOpen);
}

TEST_F(DoorTest, a_locked_door_plays_only_its_locked_sound_and_stays_shut_and_unrecorded) {
    door->locked = true;
    door->TouchInteractive();
    EXPECT_EQ(Sounds(), 1);
    // A refused tap must not leave the door in use, or it could not be tried again.
    EXPECT_FALSE(door->interactiveInUse);
    EXPECT_FALSE(door->isSwinging());
    k.w.Step(kSwingFrames);
    EXPECT_FALSE(door->isOpen);
    EXPECT_FLOAT_EQ(Angle(), 0.0f);
    EXPECT_EQ(k.Recorded(kDoorId), -1);
    EXPECT_FALSE(k.hud.key->object().activeSelf());  // no key prompt for a locked door
}

TEST_F(DoorTest, after_the_vault_opened_a_door_not_meant_for_the_endgame_ignores_taps_silently) {
    k.rig.hub->isEndgame = true;
    door->TouchInteractive();
    EXPECT_EQ(Sounds(), 0);
    EXPECT_FALSE(door->interactiveInUse);
    door->canBeUsedInEndgame = true;
    door->TouchInteractive();
    EXPECT_TRUE(door->isSwinging());
}

TEST_F(DoorTest, a_key_door_asks_for_its_key_then_uses_it_up_and_swings_after_the_unlock_clip) {
    rv::ItemKey& key = Key("Cellar");
    door->needsKey = &key;
    door->Door::SetState(0);  // an unknown code changes nothing
    k.w.Step();
    // Restoring a known state drops the need for a key, so the key still being required shows that
    // code 0 was passed over.
    ASSERT_TRUE(door->RequiresKey());
    door->TouchInteractive();
    EXPECT_TRUE(k.hud.key->object().activeSelf());
    EXPECT_EQ(k.hud.key->text(), "Needs key...");
    EXPECT_EQ(Sounds(), 1);  // the locked clip
    EXPECT_FALSE(door->interactiveInUse);

    ASSERT_TRUE(k.inventory->AddItem(&key));
    k.w.Step(60);  // the earlier clips have died away
    door->TouchInteractive();
    EXPECT_EQ(k.inventory->TryFindItemIndex("Cellar"), -1);
    EXPECT_FALSE(door->RequiresKey());
    EXPECT_EQ(Sounds(), 1);  // the unlock clip; the open clip waits for the swing
    // The unlock clip lasts 60 frames of 0.02 s. After 59 of them the door must not have moved;
    // the next 28 frames cover the end of the clip and the whole swing.
    k.w.Step(kUnlockFrames - 2);
    EXPECT_FLOAT_EQ(Angle(), 0.0f);
    k.w.Step(2 + kSwingFrames);
    EXPECT_TRUE(door->isOpen);
    door->TouchInteractive();  // no key needed any more
    EXPECT_TRUE(door->isSwinging());
}

TEST_F(DoorTest, a_key_door_keeps_asking_for_its_key_by_name_after_the_key_object_was_culled) {
    // A level as loaded: the door names its key, then the restore culls the key object.
    rv::ItemKey& culled = Key("Attic");
    pf::SceneObject& o = k.w.Box("Attic Door", Vec3(2.0f, 1.0f, 2.0f), Vec3(0.9f, 2.0f, 0.05f), "Interactive");
    rv::Door& attic = o.AddComponent<rv::Door>();
    attic.needsKey = &culled;
    // The door needs a frame while the key object still exists. Once that object is destroyed the
    // reference is empty, and only the key's name is left to ask for.
    k.w.Step();
    k.w.rt().world().Destroy(culled.object());
    k.w.Step();
    ASSERT_FALSE(attic.needsKey);
    attic.TouchInteractive();
    EXPECT_FALSE(attic.isSwinging());
    EXPECT_TRUE(k.hud.key->object().activeSelf());
    attic.DamageDoor(10.0f);  // still a key door: it holds
    EXPECT_EQ(attic.currentDoorHealth, attic.doorHealth);
    // The key the player carries is the inventory's own copy of that kind.
    ASSERT_TRUE(k.inventory->AddItem(&Key("Attic")));
    attic.TouchInteractive();
    EXPECT_EQ(k.inventory->TryFindItemIndex("Attic"), -1);
    EXPECT_TRUE(attic.isSwinging());
}

TEST_F(DoorTest, unlock_and_open_records_open_only_when_a_swing_started) {
    struct Case {
        const char* what;
        bool swinging;
        bool endgameRefuses;
        bool swings;
    };
    for (const Case& c :
         {Case{"a locked closed door", false, false, true}, Case{"a door mid-swing", true, false, false},
          Case{"a door the endgame refuses", false, true, false}}) {
        SCOPED_TRACE(c.what);
        // Zeroed ids empty the record, so Recorded gives -1 until something is written again.
        k.save->coreGameData.interactiveUID.fill(0);
        // Earlier cases can leave the door open, so each one starts again from a shut door at zero
        // rotation.
        door->SetState(rv::Door::kStateClosed);
        door->transform().SetLocalRotation(pf::kQuatIdentity);
        k.rig.hub->isEndgame = c.endgameRefuses;
        if (c.swinging) {
            door->TouchInteractive();
            k.w.Step(3);
            // Cleared a second time, so that a record found below can only come from UnlockAndOpen
            // and not from the tap before it.
            k.save->coreGameData.interactiveUID.fill(0);
        }
        door->locked = true;
        door->UnlockAndOpen();
        // The lock comes off in all three cases, even when no swing follows.
        EXPECT_FALSE(door->locked);
        EXPECT_EQ(k.Recorded(kDoorId), c.swings ? rv::Door::kStateOpen : -1);
        k.w.Step(kSwingFrames);
        EXPECT_EQ(door->isOpen, c.swings || c.swinging);  // one swing, never a second one back
        EXPECT_FALSE(door->isSwinging());
        k.rig.hub->isEndgame = false;
    }
}

TEST_F(DoorTest, a_level_exit_door_loads_its_level_even_with_a_key_set_and_a_bad_exit_releases_its_latch) {
    k.w.rt().scenes().ScanFolder(RUVEVA_SOURCE_DIR "/assets/scenes");
    // The player does not carry this key, so the last case loads only because a level exit does
    // not ask for it.
    door->needsKey = &Key("Gate");
    door->loadLevelSpawnPoint = 2;
    struct Case {
        int level;
        int transition;
        bool loads;
    };
    // Transitions 7 and -1 and level 555 are each refused. The valid exit comes last because it
    // leaves the door in use, and later taps would then be ignored.
    for (const Case& c : {Case{99, 7, false}, Case{99, -1, false}, Case{555, 0, false}, Case{99, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.level) + " through " + std::to_string(c.transition));
        door->loadLevelOnUse = c.level;
        door->loadLevelDoorTransition = c.transition;
        pf::LogCapture log;
        door->TouchInteractive();
        EXPECT_EQ(door->interactiveInUse, c.loads);
        EXPECT_EQ(log.ContainsError("stays shut"), !c.loads);
        EXPECT_EQ(k.rig.hub->loadLevelRequested, c.loads ? c.level : 0);
        EXPECT_FALSE(door->isSwinging());
    }
    EXPECT_EQ(k.rig.hub->loadLevelRequestedSpawn, 2);
    EXPECT_EQ(k.Recorded(kDoorId), -1);
}

TEST_F(DoorTest, restoring_a_state_unlocks_silently_and_stands_the_door_where_it_was) {
    door->locked = true;
    door->needsKey = &Key("Study");
    door->SetState(rv::Door::kStateOpen);
    EXPECT_TRUE(door->isOpen);
    EXPECT_FALSE(door->locked);
    EXPECT_FALSE(door->RequiresKey());
    // The tolerance is 0.01 degrees against 4 after a swing, because a restored door is placed at
    // its angle without swinging there.
    EXPECT_NEAR(Angle(), door->openAmount, 0.01f);
    door->SetState(rv::Door::kStateClosed);
    EXPECT_FALSE(door->isOpen);
    // A restore must neither play a clip nor write back the state it was given.
    EXPECT_EQ(Sounds(), 0);
    EXPECT_EQ(k.RecordCount(), 0);
}

// The damage steps of a door of health 100: total damage, steps taken, the mesh shown.
TEST_F(DoorTest, damage_comes_in_five_steps_below_75_65_50_30_and_15_percent_and_swaps_the_meshes_twice) {
    struct Stage {
        float total;
        int phase;
        int mesh;
    };
    float dealt = 0.0f;
    // The limits themselves do not count as below: 25 damage leaves 75 and no step, 25.5 leaves
    // 74.5 and takes the first. In the same way 35 leaves 65 and stays at step 1, while 35.5
    // leaves 64.5, takes step 2 and shows mesh 1. The last row leaves 0.5, so the door still
    // stands.
    for (const Stage& s : {Stage{25.0f, 0, 0}, Stage{25.5f, 1, 0}, Stage{35.0f, 1, 0}, Stage{35.5f, 2, 1},
                           Stage{50.5f, 3, 1}, Stage{70.5f, 4, 2}, Stage{85.5f, 5, 2}, Stage{99.5f, 5, 2}}) {
        SCOPED_TRACE(s.total);
        // The rows hold running totals, so only the difference is dealt: going from 25.0 to 25.5
        // is a blow of 0.5.
        door->DamageDoor(s.total - dealt);
        dealt = s.total;
        EXPECT_EQ(door->doorDamageMeshPhase, s.phase);
        EXPECT_EQ(VisibleMesh(), s.mesh);
    }
    EXPECT_FALSE(door->isBroken());
}

TEST_F(DoorTest, one_blow_takes_one_step_and_locked_or_key_doors_take_no_damage) {
    // A blow of 60 leaves 40, which is below 75, 65 and 50 at once, yet only one step is taken.
    door->DamageDoor(60.0f);
    EXPECT_EQ(door->doorDamageMeshPhase, 1);
    for (int variant = 0; variant < 2; ++variant) {
        // The first round tests the lock alone; the second takes the lock off and sets a key
        // instead, so each has to hold back the damage by itself.
        door->locked = variant == 0;
        if (variant == 1) door->needsKey = &Key("Vault");
        k.w.Step();
        const float health = door->currentDoorHealth;
        door->DamageDoor(10.0f);
        EXPECT_EQ(door->currentDoorHealth, health);
    }
}

TEST_F(DoorTest, a_broken_door_breaks_once_into_its_debris_and_is_gone_at_the_end_of_the_frame) {
    pf::DataDocument doc;
    std::string error;
    ASSERT_TRUE(doc.Parse(R"({"name": "Splinters"})", error)) << error;
    door->fxDestroyedDoor = std::make_shared<pf::Template>("Splinters", std::move(doc));
    pf::SceneObject& spawn = k.w.rt().world().CreateObject("Debris Spawn");
    spawn.transform().SetPosition(Vec3(1.0f, 0.0f, 2.0f));
    door->fxDestroyedDoorSpawn = &spawn;
    // The handle empties itself when the door is destroyed, so it can still be asked after the
    // step, when the plain pointer may no longer be used.
    pf::Ref<rv::Door> handle(door);
    door->DamageDoor(100.0f);
    door->DamageDoor(5.0f);  // further contact in the same frame
    EXPECT_TRUE(door->isBroken());
    int debris = 0;
    // The debris is found by tag and then by name, and the count shows whether the second blow
    // spawned it again.
    for (pf::SceneObject* o : k.w.rt().world().FindAllWithTag("Untagged"))
        if (o->name() == "Splinters") {
            ++debris;
            // The debris appears at the spawn object, not at the door, which stands at (0, 1, 2).
            EXPECT_EQ(o->transform().position(), Vec3(1.0f, 0.0f, 2.0f));
        }
    EXPECT_EQ(debris, 1);
    EXPECT_GT(k.rig.hub->cameraShake, 0.0f);
    k.w.Step();
    EXPECT_FALSE(handle);
}

TEST(DoorBare, a_door_without_meshes_sounds_or_effects_takes_its_damage_and_breaks_quietly) {
    WorldKit k;
    rv::Door& door = k.w.Box("Bare Door", Vec3(0.0f, 1.0f, 3.0f), Vec3(1.0f), "Interactive").AddComponent<rv::Door>();
    door.doorRenderers.resize(1);  // an entry left empty
    k.w.Step(2);
    pf::LogCapture log;
    // Twelve blows of 9 make 108, enough to break a door of health 100. The third, fourth, sixth,
    // eighth and tenth blows each cross one limit, leaving 73, 64, 46, 28 and 10, so all five
    // steps are taken before the twelfth breaks it.
    for (int i = 0; i < 12; ++i) door.DamageDoor(9.0f);
    EXPECT_EQ(door.doorDamageMeshPhase, 5);
    EXPECT_TRUE(door.isBroken());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(DoorContact, the_ruveva_pressing_on_a_door_scrapes_and_damages_it_every_tick_until_its_collider_goes) {
    WorldKit k;
    pf::SceneObject& o = k.w.Box("Door", Vec3(0.0f, 1.0f, 4.0f), Vec3(0.9f, 2.0f, 0.1f), "Interactive");
    rv::Door& door = o.AddComponent<rv::Door>();
    pf::AudioSource& scrape = k.Source(o);
    // Starts silent, so a volume of 1 later shows that the contact turned the scrape up.
    scrape.volume = 0.0f;
    door.doorDamageSource = &scrape;
    k.w.Step(2);
    // The Ruveva's body is moved by its navigation agent, which makes its touches count; here it
    // is held still, pressed into the door.
    pf::SceneObject& monster = k.w.rt().world().CreateObject("Ruveva");
    monster.SetTag("Monster");
    // The door is 0.1 thick around z 4 and reaches 4.05; the body is 0.6 deep around 4.3 and
    // begins at 4.0, so the two overlap by 0.05.
    monster.transform().SetPosition(Vec3(0.0f, 1.0f, 4.3f));
    monster.AddComponent<HeldBody>();
    monster.AddComponent<pf::BoxCollider>(Vec3(0.6f, 2.0f, 0.6f));
    k.w.Step(11);
    EXPECT_FLOAT_EQ(scrape.volume, 1.0f);
    // At about 0.02 a tick, the upper bound of 0.2 stands for ten ticks out of the eleven frames
    // stepped. The lower bound rules out damage dealt only on first touch.
    const float pressed = door.doorHealth - door.currentDoorHealth;
    EXPECT_GT(pressed, 0.15f);  // about a physics step of damage a tick
    EXPECT_LE(pressed, 0.2f + 1e-4f);
    // Only the collider goes; the body stays where it is. The door has to notice that the contact
    // ended and silence the scrape without the body moving away.
    monster.GetComponent<pf::BoxCollider>()->SetEnabled(false);  // the Ruveva switched off
    k.w.Step(2);
    EXPECT_FLOAT_EQ(scrape.volume, 0.0f);
    // Read after the contact has ended, so the five frames that follow must not take off anything
    // more.
    const float health = door.currentDoorHealth;
    k.w.Step(5);
    EXPECT_EQ(door.currentDoorHealth, health);
}

}  // namespace
}  // namespace rvtest
