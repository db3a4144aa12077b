#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "game/GameSetup.h"
#include "platform/app/EngineServices.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"

namespace rvtest {

// A headless runtime with every engine service and the game's component types, and save and
// settings folders of its own that go away with it: for tests over the shipped scenes.
class HeadlessGame {
public:
    explicit HeadlessGame(const std::string& tag)
        : folder_(std::filesystem::temp_directory_path() / ("rv-" + tag + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        data_ = std::make_unique<pf::DataFolder>(folder_.string());
        settings_ = std::make_unique<pf::SettingsStore>(folder_.string());
        pf::DataFolder::SetCurrent(data_.get());
        pf::SettingsStore::SetCurrent(settings_.get());
        rt_ = std::make_unique<pf::Runtime>();
        pf::EngineServices::InstallHeadless(*rt_);
        rv::GameSetup::RegisterGameComponents();
    }
    ~HeadlessGame() {
        rt_.reset();  // its last callbacks still see this game's folders
        pf::SettingsStore::SetCurrent(nullptr);
        pf::DataFolder::SetCurrent(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    pf::Runtime& rt() { return *rt_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<pf::DataFolder> data_;
    std::unique_ptr<pf::SettingsStore> settings_;
    std::unique_ptr<pf::Runtime> rt_;
};

}  // namespace rvtest
