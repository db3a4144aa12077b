#pragma once
#include <string>
#include <string_view>

namespace pf {

// UTF-8 as the game stores and draws text: well-formed means no overlong forms, no surrogates and
// nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);
// Decodes into code points; a malformed sequence becomes U+FFFD (one for a sequence cut off at
// the end).
std::u32string DecodeUtf8(std::string_view text);
// Appends the UTF-8 form of a code point (which must not be a surrogate).
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace pf
