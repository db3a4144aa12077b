#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

// Converts between either save file of the game (story or score) and its text dump; the
// record is told apart by its class name in a file and by its first member in a dump. Both
// ways keep to the sizes the game reads: a larger file is refused, and so is a dump whose file
// would be larger.
class SaveFileText {
public:
    // The largest save file of either kind.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    static bool Dump(std::span<const std::uint8_t> file, std::string& text, std::string& error);
    static bool Make(std::string_view text, std::vector<std::uint8_t>& file, std::string& error);
};

}  // namespace rv
