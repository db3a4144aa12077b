#pragma once
#include <string>
#include <string_view>

namespace pf {

// Decodes UTF-8 text into code points; a malformed byte sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace pf
