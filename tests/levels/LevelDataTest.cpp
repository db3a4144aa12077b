#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/LevelWorld.h"
#include "levels/LevelController.h"
#include "platform/object/World.h"
#include "world/Door.h"

namespace rv {
namespace {

using testutil::LevelWorld;

struct Exit {
    std::string where;
    int level, spawn, transition;
};

// Every component of a type in the running scene, active or not, outside the player rig.
template <class T>
std::vector<T*> SceneComponents(pf::World& world) {
    std::vector<T*> found;
    for (const auto& object : world.objects())
        if (!object->keptAcrossLoads())
            for (T* c : object->GetComponents<T>()) found.push_back(c);
    return found;
}

// A level change authored in the scenes is checked before it can be taken: its transition is one
// of the four, and the scene it leads to exists and has the spawn point it names.
TEST(LevelData, every_level_exit_names_a_transition_a_scene_and_a_spawn_point_that_exist) {
    LevelWorld w;
    std::vector<Exit> exits;
    std::map<int, std::size_t> spawnPoints;  // scene -> how many its level controller has
    for (const auto& [index, file] : w.rt.scenes().table()) {
        ASSERT_TRUE(w.rt.LoadSceneNow(index)) << file;
        for (const Door* door : SceneComponents<Door>(w.rt.world()))
            if (door->loadLevelOnUse != -1)
                exits.push_back({file.filename().string() + ": " + door->name(), door->loadLevelOnUse,
                                 door->loadLevelSpawnPoint, door->loadLevelDoorTransition});
        for (const LevelController* level : SceneComponents<LevelController>(w.rt.world()))
            spawnPoints[index] = level->spawnPoints.size();
    }
    ASSERT_FALSE(exits.empty()) << "the test levels hold level exits";
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.where);
        EXPECT_GE(exit.transition, PlayerController::kTransitionDoor);
        EXPECT_LE(exit.transition, PlayerController::kTransitionAttic);
        ASSERT_TRUE(spawnPoints.count(exit.level)) << "scene " << exit.level << " is no level";
        EXPECT_LT(static_cast<std::size_t>(exit.spawn), spawnPoints[exit.level]);
        EXPECT_GE(exit.spawn, 0);
    }
}

}  // namespace
}  // namespace rv
