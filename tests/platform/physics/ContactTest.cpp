#include <gtest/gtest.h>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/ColliderMover.h"
#include "platform/physics/PhysicsScene.h"

using pf::Vec3;
using testutil::ContactLog;

namespace {

// Stands in for a navigation agent: it moves its object by code and wants its touches reported.
struct CodeMover : pf::Component, pf::ColliderMover {
    bool reportsContacts() const override { return true; }
};

pf::CharacterMotor& MakeMotor(testutil::PhysicsScene& s, const Vec3& feet) {
    pf::SceneObject& o = s.rt.world().CreateObject("Player");
    o.SetTag("Player");
    o.transform().SetPosition(feet + Vec3(0, 1.0f, 0));
    return o.AddComponent<pf::CharacterMotor>();
}

TEST(Triggers, motor_enters_and_leaves_a_volume) {
    testutil::PhysicsScene s;
    s.Floor();
    pf::SceneObject& volume = s.Box("Volume", Vec3(3, 1, 0), Vec3(2, 2, 2), "Trigger", /*trigger=*/true);
    auto& volumeLog = volume.AddComponent<ContactLog>();
    volumeLog.SetEnabled(false);  // callbacks reach disabled components too
    s.Box("Crate", Vec3(3, 0.25f, 0.5f), Vec3(0.5f, 0.5f, 0.5f));  // a static solid inside is no visitor
    pf::CharacterMotor& m = MakeMotor(s, Vec3(0, 0, 0));
    auto& playerLog = m.object().AddComponent<ContactLog>();

    auto walk = [&](float dx, int steps) {
        for (int i = 0; i < steps; ++i) {
            m.Move(Vec3(dx, -0.01f, 0));
            s.Step();
        }
    };
    walk(0.05f, 20);  // x = 1: still 0.5 short of the volume
    EXPECT_TRUE(volumeLog.entries.empty());
    walk(0.05f, 20);  // x = 2: inside
    ASSERT_EQ(volumeLog.Count("TriggerEnter"), 1);
    EXPECT_EQ(volumeLog.entries[0].other, "Player");
    EXPECT_EQ(volumeLog.entries[0].otherTag, "Player");
    ASSERT_EQ(playerLog.Count("TriggerEnter"), 1);
    EXPECT_EQ(playerLog.entries[0].other, "Volume");
    walk(0.0f, 10);  // staying inside sends nothing more
    EXPECT_EQ(volumeLog.entries.size(), 1u);
    walk(0.05f, 60);  // x = 5: out the far side
    EXPECT_EQ(volumeLog.Count("TriggerExit"), 1);
    EXPECT_EQ(playerLog.Count("TriggerExit"), 1);
    EXPECT_EQ(volumeLog.Count("CollisionEnter"), 0);

    // Disabling the motor inside a volume takes it out; enabling it there brings it back in.
    walk(-0.05f, 40);  // x = 3
    ASSERT_EQ(volumeLog.Count("TriggerEnter"), 2);
    m.SetEnabled(false);
    s.Step();
    EXPECT_EQ(volumeLog.Count("TriggerExit"), 2);
    EXPECT_EQ(playerLog.Count("TriggerExit"), 1);  // a collider out of the world hears nothing
    m.SetEnabled(true);
    s.Step();
    EXPECT_EQ(volumeLog.Count("TriggerEnter"), 3);
}

TEST(Triggers, placing_the_motor_across_the_level_leaves_one_volume_and_enters_another) {
    testutil::PhysicsScene s;
    s.Floor();
    auto& a = s.Box("A", Vec3(0, 1, 0), Vec3(2, 2, 2), "Trigger", true).AddComponent<ContactLog>();
    auto& b = s.Box("B", Vec3(10, 1, 0), Vec3(2, 2, 2), "Trigger", true).AddComponent<ContactLog>();
    pf::CharacterMotor& m = MakeMotor(s, Vec3(0, 0, 0));
    s.Step();
    ASSERT_EQ(a.Count("TriggerEnter"), 1);
    m.SetEnabled(false);
    m.transform().SetPosition(Vec3(10, 1, 0));
    m.SetEnabled(true);
    s.Step();
    EXPECT_EQ(a.Count("TriggerExit"), 1);
    EXPECT_EQ(b.Count("TriggerEnter"), 1);
}

TEST(Contacts, enter_stay_every_step_and_exit_for_a_moved_body) {
    testutil::PhysicsScene s;
    auto& floorLog = s.Floor().AddComponent<ContactLog>();  // the level it stands on is never reported
    pf::SceneObject& door = s.Box("Door", Vec3(0, 1, 3), Vec3(1.2f, 2, 0.1f));
    door.GetComponent<pf::BoxCollider>()->navRole = pf::NavRole::Obstacle;
    auto& doorLog = door.AddComponent<ContactLog>();
    pf::SceneObject& monster = s.rt.world().CreateObject("Ruveva");
    monster.SetTag("Monster");
    monster.AddComponent<CodeMover>();
    monster.AddComponent<pf::CapsuleCollider>(0.4f, 2.0f, Vec3(0, 1, 0));
    auto& monsterLog = monster.AddComponent<ContactLog>();

    monster.transform().SetPosition(Vec3(0, 0, 2.0f));  // 0.55 m from the door's face
    s.Step(3);
    EXPECT_TRUE(doorLog.entries.empty());
    monster.transform().SetPosition(Vec3(0, 0, 2.95f - 0.4f - 0.005f));  // a hair away: touching
    s.Step();
    ASSERT_EQ(doorLog.Count("CollisionEnter"), 1);
    EXPECT_EQ(doorLog.entries[0].otherTag, "Monster");
    EXPECT_EQ(monsterLog.Count("CollisionEnter"), 1);
    EXPECT_EQ(monsterLog.entries[0].other, "Door");
    s.Step(5);
    EXPECT_EQ(doorLog.Count("CollisionStay"), 5);  // once per physics step
    EXPECT_EQ(doorLog.Count("CollisionExit"), 0);
    s.rt.Frame(0.0);  // a frame without a physics step sends nothing
    EXPECT_EQ(doorLog.Count("CollisionStay"), 5);
    monster.transform().SetPosition(Vec3(0, 0, 1.0f));
    s.Step();
    EXPECT_EQ(doorLog.Count("CollisionExit"), 1);
    EXPECT_EQ(monsterLog.Count("CollisionExit"), 1);
    EXPECT_TRUE(floorLog.entries.empty());
    EXPECT_EQ(monsterLog.Count("CollisionEnter"), 1);

    // A door switched off while touched: the one still there hears it go.
    monster.transform().SetPosition(Vec3(0, 0, 2.6f));
    s.Step();
    ASSERT_EQ(monsterLog.Count("CollisionEnter"), 2);
    door.SetActive(false);
    s.Step();
    EXPECT_EQ(monsterLog.Count("CollisionExit"), 2);
    EXPECT_EQ(doorLog.Count("CollisionExit"), 1);  // the door itself is out of the world
    // Destroyed while touched: no exit, whose handles would be empty.
    door.SetActive(true);
    s.Step();
    ASSERT_EQ(monsterLog.Count("CollisionEnter"), 3);
    s.rt.world().Destroy(door);
    s.Step();  // still touching in this frame's step; gone at its end
    const int stays = monsterLog.Count("CollisionStay");
    s.Step(2);
    EXPECT_EQ(monsterLog.Count("CollisionStay"), stays);
    EXPECT_EQ(monsterLog.Count("CollisionExit"), 2);
}

TEST(Contacts, motor_touching_solids_sends_no_collision_callbacks) {
    testutil::PhysicsScene s;
    auto& floorLog = s.Floor().AddComponent<ContactLog>();
    pf::CharacterMotor& m = MakeMotor(s, Vec3(0, 0, 0));
    auto& playerLog = m.object().AddComponent<ContactLog>();
    for (int i = 0; i < 5; ++i) {
        m.Move(Vec3(0, -0.05f, 0));
        s.Step();
    }
    ASSERT_TRUE(m.isGrounded());
    EXPECT_TRUE(floorLog.entries.empty());
    EXPECT_TRUE(playerLog.entries.empty());
}

}  // namespace
