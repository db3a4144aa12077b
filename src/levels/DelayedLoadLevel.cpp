/*
 * Passes straight on to another scene on the first tick, leaving no player rig and a time scale of
 * 1 behind.
 */
#include "levels/DelayedLoadLevel.h"

#include "platform/object/SceneManager.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"

namespace rv {

void DelayedLoadLevel::OnFirstTick() {
    int createdOn = level;
    if (PlayerController* hub = PlayerController::main.get()) {
        // Read before the rig is destroyed, as the value belongs to it. With no player, `level` is
        // loaded whatever `loadLastLevel` says.
        createdOn = hub->createdOnLevel;
        world().Destroy(hub->PlayerRig());
    }
    pf::Time::SetTimeScale(1.0f);
    pf::SceneManager::Load(loadLastLevel ? createdOn : level);
}

void DelayedLoadLevel::DescribeFields(pf::FieldTable<DelayedLoadLevel>& t) {
    t.Field("level", &DelayedLoadLevel::level);
    t.Field("loadLastLevel", &DelayedLoadLevel::loadLastLevel);
}

}  // namespace rv
