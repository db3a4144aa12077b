#pragma once
#include <string>
#include <string_view>

namespace rv {

// UTF-8 text in capitals: the Latin letters with their accented forms and the Cyrillic
// alphabet, so that a level name in any of the game's languages reads in upper case. Other
// characters are kept as they are.
std::string UpperCase(std::string_view text);

}  // namespace rv
