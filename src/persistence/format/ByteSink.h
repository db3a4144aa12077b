#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace rv {

// Appends little-endian numbers and length-prefixed strings to a byte buffer.
class ByteSink {
public:
    explicit ByteSink(std::vector<std::uint8_t>& out) : out_(out) {}

    void U8(std::uint8_t v) { out_.push_back(v); }
    void U32(std::uint32_t v) {
        std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                             std::uint8_t(v >> 24)};
        out_.insert(out_.end(), b, b + 4);
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    // Bulk little-endian int32 values.
    void I32s(const std::int32_t* values, std::size_t count);
    // The byte length in 7-bit groups, low group first, then the UTF-8 bytes.
    void LengthPrefixed(std::string_view text);

private:
    std::vector<std::uint8_t>& out_;
};

}  // namespace rv
