#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"

namespace rvtest {

// Save and settings folders of a run's own under the system temp folder: current while this
// lives, removed with everything in them after. Declare it before the runtime that uses them.
class GameFolders {
public:
    explicit GameFolders(const std::string& tag)
        : path_(MadeFolder(tag)), data_(path_.string()), settings_(path_.string()) {
        pf::DataFolder::SetCurrent(&data_);
        pf::SettingsStore::SetCurrent(&settings_);
    }
    ~GameFolders() {
        pf::SettingsStore::SetCurrent(nullptr);
        pf::DataFolder::SetCurrent(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    GameFolders(const GameFolders&) = delete;
    GameFolders& operator=(const GameFolders&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    static std::filesystem::path MadeFolder(const std::string& tag) {
        auto path = std::filesystem::temp_directory_path() / ("rv-" + tag + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }

    std::filesystem::path path_;
    pf::DataFolder data_;
    pf::SettingsStore settings_;
};

}  // namespace rvtest
