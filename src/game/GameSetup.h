#pragma once
#include <memory>

#include "platform/app/AppOptions.h"
#include "platform/app/AppRunner.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"

namespace rv {
class OnlineGamesService;
}

namespace rv {

// Everything a run of the game needs before its first scene: the save folder, the settings
// store, the engine services and every component type the scenes use.
class GameSetup {
public:
    explicit GameSetup(const pf::AppOptions& options);
    ~GameSetup();
    void Attach(pf::AppRunner& runner);

    static void RegisterGameComponents();

private:
    bool Install(pf::Runtime& rt, const pf::AppOptions& options, std::string& error);

    pf::AppOptions options_;
    std::unique_ptr<pf::DataFolder> dataFolder_;
    std::unique_ptr<pf::SettingsStore> settings_;
    std::unique_ptr<OnlineGamesService> onlineService_;
};

}  // namespace rv
