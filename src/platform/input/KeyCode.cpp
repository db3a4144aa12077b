/*
 * Converts between key codes and their names. KeyName indexes kNames directly, while ParseKeyName
 * compares lowercased text with digits, then kNames, then the short forms in kAliases.
 */
#include "platform/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace pf {
namespace {

// The order must match the KeyCode enum, because the position of a name is its code: "A" is at 1
// and "Alpha0" at 27.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Tab", "Backspace", "Delete",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

struct Alias {
    std::string_view name;
    KeyCode key;
};
// The names here must be lowercase, as they are compared with lowercased input. A modifier without
// a side means the left key.
constexpr std::array<Alias, 9> kAliases = {{
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},
    {"shift", KeyCode::LeftShift},
    {"enter", KeyCode::Return},
    {"esc", KeyCode::Escape},
    {"ctrl", KeyCode::LeftControl},
    {"alt", KeyCode::LeftAlt},
}};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string_view KeyName(KeyCode key) {
    const int i = static_cast<int>(key);
    if (i < 0 || i >= kKeyCount) return "None";
    return kNames[static_cast<std::size_t>(i)];
}

std::optional<KeyCode> ParseKeyName(std::string_view name) {
    const std::string lower = Lower(name);
    // The digit codes are consecutive, so "5" gives 27 + 5 = 32, which is Alpha5.
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (lower[0] - '0'));
    // Starts at 1, so the word "None" is not accepted as a key.
    for (int i = 1; i < kKeyCount; ++i)
        if (Lower(kNames[static_cast<std::size_t>(i)]) == lower) return static_cast<KeyCode>(i);
    for (const Alias& a : kAliases)
        if (a.name == lower) return a.key;
    return std::nullopt;
}

}  // namespace pf
