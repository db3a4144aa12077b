#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace rv {

// Reads little-endian numbers and length-prefixed strings from a byte buffer, never past its
// end: every read reports whether the bytes were there.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t offset() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }

    bool U8(std::uint8_t& v);
    bool U32(std::uint32_t& v);
    bool I32(std::int32_t& v);
    // `count` little-endian int32 values into `out`.
    bool I32s(std::int32_t* out, std::size_t count);
    enum class PrefixResult { Ok, Truncated, BadLength };
    // A 7-bit-group length (at most 5 bytes, at most INT32_MAX) and that many bytes.
    PrefixResult LengthPrefixed(std::string_view& text);

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace rv
