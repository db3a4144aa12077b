#pragma once
#include <string>
#include <string_view>

namespace rv {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);
// Appends the UTF-8 form of a code point (which must not be a surrogate).
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace rv
