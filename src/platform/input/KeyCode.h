#pragma once
#include <optional>
#include <string_view>

namespace pf {

// Keyboard keys by their position on a US layout (WASD stays WASD on other layouts).
enum class KeyCode : int {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace, Delete,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

inline constexpr int kKeyCount = static_cast<int>(KeyCode::Count);

// "Space", "LeftShift", "A", "Alpha1", ...
std::string_view KeyName(KeyCode key);
// Reads a key name, ignoring case; also accepts "0".."9" for the digit keys and "Up", "Down",
// "Left", "Right", "Shift", "Enter", "Esc" as short forms.
std::optional<KeyCode> ParseKeyName(std::string_view name);

}  // namespace pf
