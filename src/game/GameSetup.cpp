/*
 * Builds the storage and online services a run needs, publishes them as the current instances, and
 * hooks the traces and the installer into the runner. The constructor must run before anything
 * looks up a current instance, and Attach before the run starts. The runner later calls Install
 * through the stored callback, which sets up the engine services and then the component types.
 */
#include "game/GameSetup.h"

#include "audio/AudioComponents.h"
#include "hud/HudComponents.h"
#include "items/ItemComponents.h"
#include "levels/LevelComponents.h"
#include "localization/LocalizationComponents.h"
#include "menus/MenuComponents.h"
#include "monster/MonsterComponents.h"
#include "persistence/PersistenceComponents.h"
#include "platform/app/EngineServices.h"
#include "player/PlayerComponents.h"
#include "game/TraceWriter.h"
#include "game/UiTextTrace.h"
#include "persistence/LocalOnlineGamesService.h"
#include "security/SecurityComponents.h"
#include "story/StoryComponents.h"
#include "journal/JournalComponents.h"
#include "world/WorldComponents.h"

namespace rv {

GameSetup::GameSetup(const pf::AppOptions& options) : options_(options) {
    // An empty dataDir or configDir option selects the platform's default folder.
    dataFolder_ = std::make_unique<pf::DataFolder>(options.dataDir.empty() ? pf::DataFolder::DefaultRoot()
                                                                            : options.dataDir);
    pf::DataFolder::SetCurrent(dataFolder_.get());
    settings_ = std::make_unique<pf::SettingsStore>(options.configDir.empty() ? pf::SettingsStore::DefaultFolder()
                                                                               : options.configDir);
    pf::SettingsStore::SetCurrent(settings_.get());
    // Works on *dataFolder_, so the folder must be made first; declared after it in the class, the
    // service is also destroyed before it.
    onlineService_ = std::make_unique<LocalOnlineGamesService>(*dataFolder_, options.signInFails);
    OnlineGamesService::SetCurrent(onlineService_.get());
}

GameSetup::~GameSetup() {
    // The current pointers are cleared before the members are destroyed, so no lookup can reach a
    // freed object.
    OnlineGamesService::SetCurrent(nullptr);
    pf::SettingsStore::SetCurrent(nullptr);
    pf::DataFolder::SetCurrent(nullptr);
}

void GameSetup::Attach(pf::AppRunner& runner) {
    pf::EngineServices::AttachOutputs(runner, options_);
    TraceWriter::AttachTo(runner, options_.trace);
    UiTextTrace::AttachTo(runner, options_.traceUi);
    // The callback holds this, so the GameSetup must outlive any call the runner makes to its
    // installer.
    runner.SetInstaller([this](pf::Runtime& rt, const pf::AppOptions& o, std::string& error) {
        return Install(rt, o, error);
    });
}

void GameSetup::RegisterGameComponents() {
    RegisterLocalizationComponents();
    RegisterPersistenceComponents();
    RegisterPlayerComponents();
    RegisterMonsterComponents();
    RegisterWorldComponents();
    RegisterItemComponents();
    RegisterSecurityComponents();
    RegisterMenuComponents();
    RegisterLevelComponents();
    RegisterHudComponents();
    RegisterAudioComponents();
    RegisterStoryComponents();
    RegisterJournalComponents();
}

bool GameSetup::Install(pf::Runtime& rt, const pf::AppOptions& options, std::string& error) {
    // A false here stops the setup before any game component is registered.
    if (!pf::EngineServices::Install(rt, options, error)) return false;
    RegisterGameComponents();
    return true;
}

}  // namespace rv
