/*
 * Decodes numbers and strings by moving one position forward through a byte span, checking the
 * bytes left before touching them. The fixed-size reads leave position and output alone when they
 * fail, while a failed LengthPrefixed may already have moved past its length bytes.
 */
#include "persistence/format/ByteCursor.h"

#include <bit>
#include <cstring>

namespace rv {

bool ByteCursor::U8(std::uint8_t& v) {
    if (remaining() < 1) return false;
    v = bytes_[pos_++];
    return true;
}

bool ByteCursor::U32(std::uint32_t& v) {
    if (remaining() < 4) return false;
    const std::uint8_t* p = bytes_.data() + pos_;
    v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
        std::uint32_t(p[3]) << 24;
    pos_ += 4;
    return true;
}

bool ByteCursor::I32(std::int32_t& v) {
    std::uint32_t u = 0;
    if (!U32(u)) return false;
    v = static_cast<std::int32_t>(u);
    return true;
}

bool ByteCursor::I32s(std::int32_t* out, std::size_t count) {
    // Dividing the remainder avoids the overflow that 4 * count could have: with 10 bytes left, 10
    // / 4 = 2 values fit.
    if (remaining() / 4 < count) return false;
    const std::uint8_t* p = bytes_.data() + pos_;
    if constexpr (std::endian::native == std::endian::little) {
        if (count) std::memcpy(out, p, 4 * count);
    } else {
        for (std::size_t i = 0; i < count; ++i, p += 4)
            out[i] = static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                               std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
    }
    pos_ += 4 * count;
    return true;
}

ByteCursor::PrefixResult ByteCursor::LengthPrefixed(std::string_view& text) {
    std::uint64_t length = 0;
    for (int group = 0;; ++group) {
        std::uint8_t b = 0;
        if (!U8(b)) return PrefixResult::Truncated;
        // Low group first: AC 02 gives 44 + (2 << 7) = 300. Five groups carry up to 35 bits, hence
        // the 64-bit sum.
        length |= std::uint64_t(b & 0x7F) << (7 * group);
        if (!(b & 0x80)) break;
        if (group == 4) return PrefixResult::BadLength;
    }
    if (length > 0x7FFFFFFF) return PrefixResult::BadLength;
    if (length > remaining()) return PrefixResult::Truncated;
    // The view points into the buffer without a copy, so it is valid only as long as those bytes
    // are.
    text = std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return PrefixResult::Ok;
}

}  // namespace rv
