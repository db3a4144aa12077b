#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/FileSystem.h"

namespace pf {

// The device's persistent settings: integer and float values by key, kept in memory and written
// to "<folder>/settings" by an explicit Save. Keys are letters, digits, '_', '.' and '-'.
// A value read as the other kind, or a missing key, gives the default.
//
// The file is read line by line, as a hand-edited file may come: a byte-order mark, CR LF line
// ends, tabs, blank and '#' lines and a missing last line end are fine; a line that is not a
// setting, or holds a value that is not a finite number, is skipped with an error line and the
// others are kept; a repeated key takes its last value. Floats are never NaN or infinite, and a
// key with a declared range is kept inside it. The next Save writes a clean file.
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
    // A NaN or infinite value is refused with an error line; the key keeps its value.
    void SetFloat(std::string_view key, float value);
    // The values `key` may hold, whichever kind it is: a value outside is brought to the nearer
    // end (with a log line), the one held now and every one set or loaded later.
    void DeclareRange(std::string_view key, double lowest, double highest);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes every value atomically; false (with an error line) when that failed.
    bool Save();

    const std::string& filePath() const { return path_; }

private:
    using Value = std::variant<int, float>;
    struct Range {
        double lowest;
        double highest;
    };

    void Load();
    bool CheckPlaces();
    void Parse(std::string_view text);
    // Takes one line of the file; the reason when it is not a setting, else "".
    std::string ReadLine(std::string_view line);
    void Put(std::string_view key, Value value);
    // Brings the key's value into its range, if it has one.
    void Clamp(const std::string& key, Value& value) const;
    std::string Serialize() const;
    static bool IsValidKey(std::string_view key);
    bool CheckKey(std::string_view key) const;

    std::string folder_;
    std::string path_;
    FileSystem* fs_;
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, Range, std::less<>> ranges_;
};

}  // namespace pf
