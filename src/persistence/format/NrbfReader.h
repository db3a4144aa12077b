#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "persistence/format/RecordView.h"

namespace rv {

// Reads an [MS-NRBF] object stream that must hold exactly one record of the shape `record`
// describes: the class name, member names, order, types and array lengths. Object ids may be
// any positive numbers (references are resolved by id, forward or backward), the library name
// may be any, null runs may take any of the three null records, and strings may or may not be
// shared. Anything else is refused with a one-line reason: other record kinds, truncation,
// wrong lengths, dangling, cyclic or mistyped references, duplicate ids, unreferenced objects,
// invalid UTF-8, bytes after the end. Allocations are bounded by the input's size.
class NrbfReader {
public:
    // Fills the members of `record`; on failure they may be partly written.
    static bool Read(std::span<const std::uint8_t> bytes, const RecordView& record,
                     std::string& error);
    // The class name of the stream's first record, when header and library read.
    static std::optional<std::string> PeekClassName(std::span<const std::uint8_t> bytes);
};

// Reads a save file into `out`; on failure `out` is left untouched and `error` says why.
template <class R>
bool DecodeRecord(std::span<const std::uint8_t> bytes, R& out, std::string& error) {
    R fresh{};
    if (!NrbfReader::Read(bytes, ViewOf(fresh), error)) return false;
    out = std::move(fresh);
    return true;
}

}  // namespace rv
