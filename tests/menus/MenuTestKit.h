#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/GameSetup.h"
#include "localization/GlobalStringDatabase.h"
#include "persistence/LocalOnlineGamesService.h"
#include "persistence/OnlineGamesService.h"
#include "persistence/RecordingOnlineGamesService.h"
#include "platform/app/EngineServices.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace rv::test {

inline constexpr double kFrame = 1.0 / 60.0;

// A headless game with its own data and settings folders and an online service of its own: the
// recorder (answers sign-ins on the next dispatch) or, with `localService`, the device's service.
struct MenuWorld {
    testutil::TempFolder temp;
    pf::DataFolder folder{temp.path()};
    std::unique_ptr<pf::SettingsStore> store = std::make_unique<pf::SettingsStore>(temp.path());
    RecordingOnlineGamesService recorder;
    std::unique_ptr<LocalOnlineGamesService> local;
    pf::Runtime rt;

    explicit MenuWorld(bool localService = false, bool signInFails = false) {
        pf::DataFolder::SetCurrent(&folder);
        pf::SettingsStore::SetCurrent(store.get());
        if (localService) local = std::make_unique<LocalOnlineGamesService>(folder, signInFails, 0.5);
        recorder.signInSucceeds = !signInFails;
        OnlineGamesService::SetCurrent(local ? static_cast<OnlineGamesService*>(local.get()) : &recorder);
        pf::EngineServices::InstallHeadless(rt);
        GameSetup::RegisterGameComponents();
    }
    ~MenuWorld() {
        OnlineGamesService::SetCurrent(nullptr);
        pf::SettingsStore::SetCurrent(nullptr);
        pf::DataFolder::SetCurrent(nullptr);
    }
    MenuWorld(const MenuWorld&) = delete;
    MenuWorld& operator=(const MenuWorld&) = delete;

    OnlineGamesService& service() { return local ? static_cast<OnlineGamesService&>(*local) : recorder; }
    void Frames(int n) { rt.RunFrames(n, kFrame); }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    // Presses and lets go of a key over two frames (Escape is the phone's Back button).
    void PressKey(pf::KeyCode key) {
        auto* input = dynamic_cast<pf::ScriptedInputSource*>(&pf::Input::CurrentOrNull()->source());
        ASSERT_TRUE(input);
        input->Push(pf::InputEvent::Key(pf::InputEvent::Kind::KeyDown, key));
        Frames(1);
        input->Push(pf::InputEvent::Key(pf::InputEvent::Kind::KeyUp, key));
        Frames(1);
    }

    // An object by its path from a root object ("Menu Canvas/Main Panel/Story"); nullptr if absent.
    pf::SceneObject* At(const std::string& path) {
        const std::size_t slash = path.find('/');
        pf::SceneObject* root = rt.world().Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        return root->FindChild(path.substr(slash + 1));
    }
    bool Shown(const std::string& path) {
        pf::SceneObject* o = At(path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        pf::SceneObject* o = At(path);
        pf::Text* t = o ? o->GetComponent<pf::Text>() : nullptr;
        return t ? t->text() : "<no text at " + path + ">";
    }
    // Clicks the button as a tap would; false when it is missing or hidden.
    bool Click(const std::string& path) {
        pf::SceneObject* o = At(path);
        pf::Button* b = o ? o->GetComponent<pf::Button>() : nullptr;
        if (!b || !o->activeInHierarchy()) return false;
        b->Click();
        return true;
    }
};

}  // namespace rv::test
