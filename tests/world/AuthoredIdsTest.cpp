#include <gtest/gtest.h>

#include <map>
#include <string>

#include "persistence/UID.h"
#include "platform/object/World.h"
#include "platform/runtime/Runtime.h"
#include "support/HeadlessGame.h"
#include "world/Door.h"
#include "world/DoorCode.h"

// The story save knows doors and keypads by their UID id alone, whatever the level: a door whose
// instance kept the template's id 0 would never be recorded, and two objects sharing an id
// would restore each other. Every shipped scene is loaded and its ids read back.
namespace {

TEST(AuthoredIds, every_shipped_door_and_keypad_has_its_own_uid_across_all_scenes) {
    rvtest::HeadlessGame game("ids");
    pf::Runtime& rt = game.rt();
    std::map<std::int32_t, std::string> owners;
    int doors = 0;
    for (const auto& [index, file] : rt.scenes().table()) {
        SCOPED_TRACE(file.filename().string());
        ASSERT_TRUE(rt.LoadSceneNow(index));
        for (const auto& object : rt.world().objects()) {
            if (object->keptAcrossLoads() || object->isDestroyPending()) continue;
            const bool saved = object->GetComponent<rv::Door>() || object->GetComponent<rv::DoorCode>();
            const rv::UID* uid = object->GetComponent<rv::UID>();
            const std::string where = file.filename().string() + ": " + object->name();
            doors += saved;
            if (saved) {
                EXPECT_TRUE(uid && uid->id != 0) << where << " has no id of its own";
            }
            if (!uid || uid->id == 0) continue;
            auto [it, fresh] = owners.emplace(uid->id, where);
            EXPECT_TRUE(fresh) << where << " shares id " << uid->id << " with " << it->second;
        }
    }
    EXPECT_GE(doors, 5);  // the doors test scene's four doors and keypad at least
}

}  // namespace
