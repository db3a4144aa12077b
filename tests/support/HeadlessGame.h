#pragma once
#include <string>

#include "game/GameSetup.h"
#include "platform/app/EngineServices.h"
#include "platform/runtime/Runtime.h"
#include "support/GameFolders.h"

namespace rvtest {

// A headless runtime with every engine service and the game's component types, and save and
// settings folders of its own that go away with it: for tests over the shipped scenes.
class HeadlessGame {
public:
    explicit HeadlessGame(const std::string& tag) : folders_(tag) {
        pf::EngineServices::InstallHeadless(rt_);
        rv::GameSetup::RegisterGameComponents();
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    pf::Runtime& rt() { return rt_; }

private:
    GameFolders folders_;
    pf::Runtime rt_;  // goes first, so its last callbacks still see this game's folders
};

}  // namespace rvtest
