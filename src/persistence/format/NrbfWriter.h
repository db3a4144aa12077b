#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "persistence/format/RecordView.h"

namespace rv {

// The code library the save records name: the game's own, with the fixed suffix of the format.
inline constexpr std::string_view kGameLibraryName =
    "GameCode, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Writes one record as an [MS-NRBF] object stream, record for record and id for id as the
// standard .NET serializer writes a single object of that class: header, library, class with
// members and types, member values, the arrays in member order, message end. Strings repeated
// by identity become references; runs of none become null runs.
class NrbfWriter {
public:
    static std::vector<std::uint8_t> Write(const RecordView& record,
                                           std::string_view libraryName = kGameLibraryName);
};

// The save-file bytes of a record.
template <class R>
std::vector<std::uint8_t> EncodeRecord(const R& record, std::string_view libraryName = kGameLibraryName) {
    return NrbfWriter::Write(ViewOf(record), libraryName);
}

}  // namespace rv
