#include "persistence/format/ByteSink.h"

#include <bit>
#include <cstring>

namespace rv {

void ByteSink::I32s(const std::int32_t* values, std::size_t count) {
    std::size_t at = out_.size();
    out_.resize(at + 4 * count);
    if constexpr (std::endian::native == std::endian::little) {
        if (count) std::memcpy(out_.data() + at, values, 4 * count);
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            auto v = static_cast<std::uint32_t>(values[i]);
            for (int k = 0; k < 4; ++k) out_[at + 4 * i + k] = std::uint8_t(v >> (8 * k));
        }
    }
}

void ByteSink::LengthPrefixed(std::string_view text) {
    auto n = static_cast<std::uint32_t>(text.size());
    while (n >= 0x80) {
        U8(static_cast<std::uint8_t>(n | 0x80));
        n >>= 7;
    }
    U8(static_cast<std::uint8_t>(n));
    out_.insert(out_.end(), text.begin(), text.end());
}

}  // namespace rv
