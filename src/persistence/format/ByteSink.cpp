/*
 * Appends int32 arrays and strings to the output in the form ByteCursor reads back.
 */
#include "persistence/format/ByteSink.h"

#include <bit>

namespace rv {

void ByteSink::I32s(const std::int32_t* values, std::size_t count) {
    if constexpr (std::endian::native == std::endian::little) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(values);
        out_.insert(out_.end(), bytes, bytes + 4 * count);
    } else {
        for (std::size_t i = 0; i < count; ++i) I32(values[i]);
    }
}

void ByteSink::LengthPrefixed(std::string_view text) {
    auto n = static_cast<std::uint32_t>(text.size());
    while (n >= 0x80) {
        // The cast keeps the low 7 bits plus the continue flag: 300 writes AC, then 300 >> 7 = 2
        // becomes the last byte.
        U8(static_cast<std::uint8_t>(n | 0x80));
        n >>= 7;
    }
    U8(static_cast<std::uint8_t>(n));
    out_.insert(out_.end(), text.begin(), text.end());
}

}  // namespace rv
