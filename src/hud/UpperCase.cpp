#include "hud/UpperCase.h"

#include "platform/text/Utf8.h"

namespace rv {

namespace {

char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à..þ, but not ÷
    if (c == 0xFF) return 0x178;                                // ÿ
    // Latin Extended-A pairs capital and small letters on even and odd code points; from Ĺ to
    // ň and from Ź to ž the pairs start on odd ones.
    if (c == 0x131) return U'I';  // dotless ı
    if (c >= 0x100 && c <= 0x137) return (c % 2 == 1) ? c - 1 : c;
    if (c >= 0x139 && c <= 0x148) return (c % 2 == 0) ? c - 1 : c;
    if (c >= 0x14A && c <= 0x177) return (c % 2 == 1) ? c - 1 : c;
    if (c >= 0x179 && c <= 0x17E) return (c % 2 == 0) ? c - 1 : c;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // а..я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;  // ѐ..џ (ё among them)
    return c;
}

}  // namespace

std::string UpperCase(std::string_view text) {
    std::u32string codepoints = pf::DecodeUtf8(text);
    for (char32_t& c : codepoints) c = UpperOf(c);
    return pf::EncodeUtf8(codepoints);
}

}  // namespace rv
