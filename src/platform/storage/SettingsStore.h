#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/FileSystem.h"

namespace pf {

// The device's persistent settings: integer and float values by key, kept in memory and written
// to "<folder>/settings" by an explicit Save. Keys are letters, digits, '_', '.' and '-'.
// A value read as the other kind, or a missing key, gives the default. A damaged file gives the
// defaults and one error line, and the next Save replaces it.
class SettingsStore {
public:
    // Loads "<folder>/settings" when it exists.
    explicit SettingsStore(std::string folder, FileSystem& fs = FileSystem::Native());

    // $XDG_CONFIG_HOME/ruveva (or ~/.config/ruveva).
    static std::string DefaultFolder();
    // The store the game uses: the one set by SetCurrent, else one in DefaultFolder().
    static SettingsStore& Current();
    // Points Current() at `store` (not owned; nullptr goes back to the default); returns the
    // previous one, or nullptr if that was the default.
    static SettingsStore* SetCurrent(SettingsStore* store);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes every value atomically; false (with an error line) when that failed.
    bool Save();

    const std::string& filePath() const { return path_; }

private:
    using Value = std::variant<int, float>;

    void Load();
    bool Parse(std::string_view text, std::string& problem);
    std::string Serialize() const;
    static bool IsValidKey(std::string_view key);
    bool CheckKey(std::string_view key) const;

    std::string folder_;
    std::string path_;
    FileSystem* fs_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace pf
