#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "items/Inventory.h"
#include "persistence/SaveState.h"
#include "persistence/UID.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "player/PlayerTestWorld.h"

namespace rvtest {

// A second of silence: one-shots of it are counted by the source that plays them.
inline std::shared_ptr<pf::AudioClip> Clip(const std::string& name) {
    return std::make_shared<pf::AudioClip>(name, 1, 8000, std::vector<std::int16_t>(8000, 0));
}

// A player on a floor with a HUD, the live save record and an inventory: the world that doors,
// keypads and closets act in.
struct WorldKit {
    PlayerTestWorld w;
    TestHud hud;
    TestRig rig;
    rv::SaveState* save = nullptr;
    rv::Inventory* inventory = nullptr;

    WorldKit() {
        rv::GameSetup::RegisterGameComponents();  // the templates that items and icons instance
        w.Floor();
        hud = w.MakeHud();
        rig = w.MakeRig(pf::Vec3(0.0f));
        auto& saveObject = w.rt().world().CreateObject("Save State");
        save = &saveObject.AddComponent<rv::SaveState>();
        save->loadGameStart = false;
        inventory = &w.rt().world().CreateObject("Inventory").AddComponent<rv::Inventory>();
    }

    pf::AudioSource& Source(pf::SceneObject& on) {
        auto& source = on.AddComponent<pf::AudioSource>();
        source.playOnAwake = false;
        return source;
    }

    // The state the live save record holds for a UID id, or -1 when it holds none.
    int Recorded(std::int32_t id) const {
        const auto& ids = save->coreGameData.interactiveUID;
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id) return save->coreGameData.interactiveState[i];
        return -1;
    }
    // How many ids the live record holds.
    int RecordCount() const {
        int n = 0;
        for (std::int32_t id : save->coreGameData.interactiveUID) n += id != 0;
        return n;
    }
};

inline void GiveUid(pf::SceneObject& o, std::int32_t id) { o.AddComponent<rv::UID>().id = id; }

}  // namespace rvtest
