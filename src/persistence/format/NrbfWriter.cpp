/*
 * Encodes a record in one pass over its class description, one over its values and one over its
 * arrays, appending to a single byte vector. One IdCounter serves the whole stream and the numbers
 * depend on the order of calls: root, library, every array while the values are written, and then
 * strings as their slots are reached. A string met again, even in another array, is written as a
 * reference to its first id.
 */
#include "persistence/format/NrbfWriter.h"

#include <bit>

#include "persistence/format/ByteSink.h"
#include "persistence/format/NrbfRecordType.h"

namespace rv {
namespace {

using namespace nrbf;

bool IsArray(MemberKind k) { return k == MemberKind::Int32Array || k == MemberKind::StringArray; }

// Has to agree with the mapping the reader checks against. Int32 and Single share a type here and
// are told apart by the extra byte in WriteClassRecord.
std::uint8_t BinaryTypeOf(MemberKind k) {
    switch (k) {
        case MemberKind::Int32:
        case MemberKind::Single: return kBinaryTypePrimitive;
        case MemberKind::Int32Array: return kBinaryTypePrimitiveArray;
        case MemberKind::StringArray: return kBinaryTypeStringArray;
    }
    return kBinaryTypePrimitive;
}

// Object ids as the .NET writer hands them out: one counter, bumped by every lookup of an
// object, except a lookup of the very object looked up just before (neighbouring slots holding
// the same string). A repeat therefore skips a number; a new object takes the counter's value.
class IdCounter {
public:
    std::int32_t NewObject() { return ++counter_; }

    // The id of a string slot, and whether the string was written before.
    std::int32_t LookUp(const void* object, bool& seen) {
        // The object must not be null: before the first lookup previous_ is null as well, and the
        // result would be id 0. WriteStringArray passes over none slots before calling.
        if (object == previous_) {
            seen = true;
            return previousId_;
        }
        // The number is used up even if the string turns out to be known. If the next free number
        // is 4, slots A, A, B, A, C get ids 4, 4, 5, 4, 7: the second A leaves the counter alone,
        // the third uses up 6.
        ++counter_;
        std::int32_t id = counter_;
        seen = false;
        for (const auto& [known, knownId] : strings_)
            if (known == object) {
                seen = true;
                id = knownId;
                break;
            }
        if (!seen) strings_.push_back({object, id});
        previous_ = object;
        previousId_ = id;
        return id;
    }

private:
    struct Known {
        const void* object;
        std::int32_t id;
    };
    std::int32_t counter_ = 0;
    const void* previous_ = nullptr;
    std::int32_t previousId_ = 0;
    std::vector<Known> strings_;
};

// Picks the shortest record for the run: one byte for a single null, two for 2 to 255, whose count
// fits a byte, and five from 256 on. Zero writes nothing, so callers need not test for it.
void WriteNullRun(ByteSink& out, std::size_t run) {
    if (run == 0) return;
    if (run == 1) {
        out.U8(kObjectNull);
    } else if (run < 256) {
        out.U8(kObjectNullMultiple256);
        out.U8(static_cast<std::uint8_t>(run));
    } else {
        out.U8(kObjectNullMultiple);
        out.I32(static_cast<std::int32_t>(run));
    }
}

// Nulls are counted and written when a string or the end of the array follows. The slots none,
// none, "a", none give a run of 2, the string and a single null. An empty text is not none and is
// written as a string.
void WriteStringArray(ByteSink& out, IdCounter& ids, std::int32_t id, const MemberView& m) {
    out.U8(kArraySingleString);
    out.I32(id);
    out.I32(static_cast<std::int32_t>(m.length));
    std::size_t nulls = 0;
    for (std::size_t i = 0; i < m.length; ++i) {
        const RecordString& s = m.strings()[i];
        if (s.isNone()) {
            ++nulls;
            continue;
        }
        WriteNullRun(out, nulls);
        nulls = 0;
        bool seen = false;
        std::int32_t sid = ids.LookUp(s.identity(), seen);
        if (seen) {
            out.U8(kMemberReference);
            out.I32(sid);
        } else {
            out.U8(kBinaryObjectString);
            out.I32(sid);
            out.LengthPrefixed(s.value());
        }
    }
    // Nulls at the end have no string after them to trigger the write.
    WriteNullRun(out, nulls);
}

// Names, binary types and extra type bytes go out as three separate lists in member order, which
// is how the reader takes them back.
void WriteClassRecord(ByteSink& out, const RecordView& record, std::int32_t rootId,
                      std::int32_t libraryId) {
    out.U8(kClassWithMembersAndTypes);
    out.I32(rootId);
    out.LengthPrefixed(record.className);
    out.I32(static_cast<std::int32_t>(record.members.size()));
    for (const MemberView& m : record.members) out.LengthPrefixed(m.name);
    for (const MemberView& m : record.members) out.U8(BinaryTypeOf(m.kind));
    for (const MemberView& m : record.members) {
        if (m.kind == MemberKind::StringArray) continue;  // no extra type information
        out.U8(m.kind == MemberKind::Single ? kPrimitiveSingle : kPrimitiveInt32);
    }
    out.I32(libraryId);
}

}  // namespace

std::vector<std::uint8_t> NrbfWriter::Write(const RecordView& record, std::string_view libraryName) {
    std::vector<std::uint8_t> bytes;
    std::size_t estimate = 64 + libraryName.size() + record.className.size();
    // Four bytes per element is exact for Int32 values but a guess for strings. It affects only
    // the reserved capacity.
    for (const MemberView& m : record.members) estimate += m.name.size() + 16 + 4 * m.length;
    bytes.reserve(estimate);
    ByteSink out(bytes);
    IdCounter ids;

    const std::int32_t rootId = ids.NewObject();
    const std::int32_t libraryId = ids.NewObject();
    out.U8(kSerializedStreamHeader);
    out.I32(rootId);
    out.I32(-1);  // header id
    out.I32(1);   // major version
    out.I32(0);   // minor version
    out.U8(kBinaryLibrary);
    out.I32(libraryId);
    out.LengthPrefixed(libraryName);
    WriteClassRecord(out, record, rootId, libraryId);

    // The references come before the arrays themselves, so the ids are handed out here and kept
    // for the second pass.
    std::vector<std::int32_t> arrayIds;
    for (const MemberView& m : record.members) {
        switch (m.kind) {
            case MemberKind::Int32: out.I32(m.int32()); break;
            case MemberKind::Single: out.U32(std::bit_cast<std::uint32_t>(m.single())); break;
            default:
                arrayIds.push_back(ids.NewObject());
                out.U8(kMemberReference);
                out.I32(arrayIds.back());
        }
    }

    std::size_t next = 0;
    for (const MemberView& m : record.members) {
        if (!IsArray(m.kind)) continue;
        // Both loops visit array members in the same order, so stepping through arrayIds pairs
        // each array with the id already written for it.
        std::int32_t id = arrayIds[next++];
        if (m.kind == MemberKind::StringArray) {
            WriteStringArray(out, ids, id, m);
        } else {
            out.U8(kArraySinglePrimitive);
            out.I32(id);
            out.I32(static_cast<std::int32_t>(m.length));
            out.U8(kPrimitiveInt32);
            out.I32s(m.ints(), m.length);
        }
    }
    out.U8(kMessageEnd);
    return bytes;
}

}  // namespace rv
