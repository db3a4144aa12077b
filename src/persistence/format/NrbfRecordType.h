#pragma once
#include <cstdint>

namespace rv::nrbf {

// The [MS-NRBF] record types, binary types and primitive types the two save records use.
enum RecordType : std::uint8_t {
    kSerializedStreamHeader = 0,
    kClassWithMembersAndTypes = 5,
    kBinaryObjectString = 6,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
    kObjectNullMultiple256 = 13,
    kObjectNullMultiple = 14,
    kArraySinglePrimitive = 15,
    kArraySingleString = 17,
};

enum BinaryType : std::uint8_t {
    kBinaryTypePrimitive = 0,
    kBinaryTypeStringArray = 6,
    kBinaryTypePrimitiveArray = 7,
};

enum PrimitiveType : std::uint8_t {
    kPrimitiveInt32 = 8,
    kPrimitiveSingle = 11,
};

}  // namespace rv::nrbf
