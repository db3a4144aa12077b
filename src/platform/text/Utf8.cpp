/*
 * Converts between UTF-8 bytes and code points. Checking and decoding share ReadCodePoint, which
 * holds the rules for a well-formed sequence; IsValidUtf8 stops at the first failure, while
 * DecodeUtf8 puts a replacement character in its place. Encoding goes through AppendUtf8 and does
 * no checking of its own.
 */
#include "platform/text/Utf8.h"

#include <cstdint>

namespace pf {
namespace {

enum class Step { Ok, Malformed, CutOff };

// Reads the code point that starts at text[i]; `length` is its size in bytes when Ok.
Step ReadCodePoint(std::string_view text, std::size_t i, char32_t& cp, std::size_t& length) {
    const auto b0 = static_cast<std::uint8_t>(text[i]);
    std::size_t extra;
    // The smallest code point that needs this many bytes. It refuses overlong forms: C0 80 decodes
    // to 0, which is below 0x80.
    char32_t min;
    if (b0 < 0x80) {
        cp = b0;
        length = 1;
        return Step::Ok;
    }
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        return Step::Malformed;
    }
    if (i + extra >= text.size()) return Step::CutOff;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<std::uint8_t>(text[i + k]);
        if ((b & 0xC0) != 0x80) return Step::Malformed;
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return Step::Malformed;
    length = extra + 1;
    return Step::Ok;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    char32_t cp;
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); i += length)
        if (ReadCodePoint(text, i, cp, length) != Step::Ok) return false;
    return true;
}

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string out;
    // No byte yields more than one code point, so this is always enough room.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        std::size_t length = 1;
        Step step = ReadCodePoint(text, i, cp, length);
        if (step == Step::CutOff) {
            out.push_back(kReplacement);
            break;
        }
        out.push_back(step == Step::Ok ? cp : kReplacement);
        // After a malformed start only one byte is passed over, so C3 41 still gives the 'A' after
        // the replacement character. `length` is set only when the step is Ok.
        i += step == Step::Ok ? length : 1;
    }
    return out;
}

// The first byte carries the length mark and the top bits, the others six bits each: 0x20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) AppendUtf8(out, cp);
    return out;
}

}  // namespace pf
