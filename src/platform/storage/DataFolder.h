#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/FileSystem.h"

namespace pf {

// The app's persistent data folder (saves live here). File names are single names such as
// "/gamesave.dat" (the leading slash is optional); a name that would leave the folder is refused.
// Writes replace files atomically, so a failed or interrupted save never destroys the old file.
// Every failure writes one error line to the log.
class DataFolder {
public:
    static constexpr std::size_t kDefaultMaxRead = 16u << 20;

    explicit DataFolder(std::string root, FileSystem& fs = FileSystem::Native());

    // $XDG_DATA_HOME/ruveva (or ~/.local/share/ruveva).
    static std::string DefaultRoot();
    // The folder the game uses: the one set by SetCurrent, else one at DefaultRoot().
    static DataFolder& Current();
    // Points Current() at `folder` (not owned; nullptr goes back to the default). Returns the
    // previous one, or nullptr if that was the default.
    static DataFolder* SetCurrent(DataFolder* folder);

    const std::string& root() const { return root_; }
    // The full path of a file name, or "" when the name is not a plain file name.
    std::string PathOf(std::string_view name) const;

    bool Exists(std::string_view name) const;
    // The whole file, or nothing (with an error line) when it is missing, unreadable or larger
    // than maxBytes.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name,
                                                  std::size_t maxBytes = kDefaultMaxRead) const;
    // Creates or replaces the file atomically; creates the folder when needed.
    bool Write(std::string_view name, std::span<const std::uint8_t> bytes);
    // Deletes the file; true when it is gone afterwards (also when it never existed).
    bool Delete(std::string_view name);

private:
    std::string CheckedPath(std::string_view name, const char* action) const;

    std::string root_;
    FileSystem* fs_;
};

}  // namespace pf
