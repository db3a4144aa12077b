/*
 * Decodes one save record from a byte stream in a single forward pass, then ties references
 * together. Parser checks the header, library and class description against the expected shape,
 * reads the inline member values, and notes an id for each array member. The array records that
 * follow are matched to those ids and written straight into the caller's record, while string
 * references are queued because their targets may come later. Resolve runs last, when every object
 * is known. The first failing step leaves its message in the parser, and Read hands it to the
 * caller.
 */
#include "persistence/format/NrbfReader.h"

#include <bit>
#include <algorithm>
#include <utility>

#include "persistence/format/ByteCursor.h"
#include "persistence/format/NrbfRecordType.h"
#include "platform/text/Utf8.h"

namespace rv {
namespace {

using namespace nrbf;

// The article is part of the text because callers drop the result into a sentence, as in "is not
// declared as an Int32".
const char* KindName(MemberKind k) {
    switch (k) {
        case MemberKind::Int32: return "an Int32";
        case MemberKind::Single: return "a Single";
        case MemberKind::Int32Array: return "an Int32 array";
        case MemberKind::StringArray: return "a string array";
    }
    return "?";
}

std::string Quoted(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '\'';
    out.append(s);
    out += '\'';
    return out;
}

// Holds the state of one decode. It keeps a reference to the record view, so the view has to
// outlive the parser, and it writes through that view as it goes.
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, const RecordView& record) : in_(bytes), rec_(record) {
        // Room for the root and one array per member. Strings are added to the same list, so it
        // may still grow.
        defined_.reserve(rec_.members.size() + 1);
        arrays_.reserve(rec_.members.size());
    }

    // The order is the order of the stream, and later steps use what earlier ones stored:
    // ReadClass compares with the root and library ids, and ReadObjects needs the array ids
    // gathered by ReadValues. The chain stops at the first failure, so its message is not
    // overwritten.
    bool Run() {
        return ReadHeader() && ReadLibrary() && ReadClass() && ReadValues() && ReadObjects() &&
               Resolve();
    }
    std::string error;

private:
    // An array member waiting for its data: its index in the record's members, the id it named and
    // the offset of that reference for messages. ReadArray sets filled when an array with that id
    // turns up.
    struct ArrayRef {
        std::size_t member;
        std::int32_t id;
        std::size_t offset;
        bool filled = false;
    };
    // A string slot that named an id instead of carrying text. The pointer goes into the record's
    // own storage, and Resolve writes through it once the strings are known.
    struct Fixup {
        RecordString* slot;
        std::int32_t id;
        std::size_t offset;
    };

    // Reports the start of the record being read, not the cursor, which may already be some fields
    // further on.
    bool Fail(const std::string& what) { return FailAt(what, recordStart_); }
    bool FailAt(const std::string& what, std::size_t offset) {
        error = what + " (byte " + std::to_string(offset) + ")";
        return false;
    }
    // Reports the cursor's offset, since here the place where the data ran out matters more than
    // where the record began. Like Fail, it returns false so that callers can return it directly.
    bool Truncated() { return FailAt("the file ends too early", in_.offset()); }

    bool U8(std::uint8_t& v) { return in_.U8(v) || Truncated(); }
    bool I32(std::int32_t& v) { return in_.I32(v) || Truncated(); }
    // Zero and negative ids are refused here, so the ids that reach the lists below are positive.
    bool Id(std::int32_t& id, const char* what) {
        if (!I32(id)) return false;
        return id > 0 || Fail(std::string(what) + " has the invalid id " + std::to_string(id));
    }
    // Names are compared with the expected ones, so only string values need a UTF-8 check.
    bool Text(std::string_view& text, const char* what, bool checkUtf8 = false) {
        switch (in_.LengthPrefixed(text)) {
            case ByteCursor::PrefixResult::Ok: break;
            case ByteCursor::PrefixResult::Truncated: return Truncated();
            case ByteCursor::PrefixResult::BadLength:
                return Fail(std::string("the length of ") + what + " is invalid");
        }
        return !checkUtf8 || pf::IsValidUtf8(text) || Fail(std::string(what) + " is not valid UTF-8");
    }
    bool IsDefined(std::int32_t id) const {
        return std::find(defined_.begin(), defined_.end(), id) != defined_.end();
    }
    // Arrays, strings and the root share one list of ids, so a string that reuses an array's id is
    // refused too. Because of this an array reference is filled at most once.
    bool Define(std::int32_t id) {
        if (IsDefined(id)) return Fail("object id " + std::to_string(id) + " is used twice");
        defined_.push_back(id);
        return true;
    }
    // Starts a record: marks its offset for Fail before consuming the type byte, so a wrong type
    // is reported at that byte.
    bool Expect(std::uint8_t type, const char* what) {
        recordStart_ = in_.offset();
        std::uint8_t t = 0;
        if (!U8(t)) return false;
        return t == type || Fail("record type " + std::to_string(t) + " where " + what + " belongs");
    }

    bool ReadHeader() {
        if (!Expect(kSerializedStreamHeader, "the stream header")) {
            // Prefixes the message already set, so empty input and a wrong first byte both read as
            // "not a save file" followed by the detail.
            error = "not a save file: " + error;
            return false;
        }
        std::int32_t headerId = 0, major = 0, minor = 0;
        if (!Id(rootId_, "the root object") || !I32(headerId) || !I32(major) || !I32(minor)) return false;
        if (major != 1 || minor != 0)
            return Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        if (headerId != -1) return Fail("unexpected header id " + std::to_string(headerId));
        // The root's id is entered here, not in ReadClass, which merely checks that the class
        // record carries the same id.
        return Define(rootId_);
    }

    bool ReadLibrary() {
        std::string_view name;
        return Expect(kBinaryLibrary, "the library record") && Id(libraryId_, "the library") &&
               Text(name, "the library name");
    }

    // The members are described in three successive lists: the names, then one binary type byte
    // each, then the extra type bytes. All three follow member order, hence the separate loops.
    bool ReadClass() {
        if (!Expect(kClassWithMembersAndTypes, "the record's class")) return false;
        std::int32_t objectId = 0, count = 0;
        std::string_view name;
        if (!Id(objectId, "the record") || !Text(name, "the class name")) return false;
        if (objectId != rootId_)
            return Fail("the record's id " + std::to_string(objectId) + " is not the root id " +
                        std::to_string(rootId_));
        if (name != rec_.className)
            return Fail("the record is of class " + Quoted(name) + ", expected " + Quoted(rec_.className));
        if (!I32(count)) return false;
        if (count < 0 || static_cast<std::size_t>(count) != rec_.members.size())
            return Fail("the record has " + std::to_string(count) + " members, expected " +
                        std::to_string(rec_.members.size()));
        for (std::size_t i = 0; i < rec_.members.size(); ++i) {
            if (!Text(name, "a member name")) return false;
            if (name != rec_.members[i].name)
                return Fail("member " + std::to_string(i + 1) + " is " + Quoted(name) + ", expected " +
                            Quoted(rec_.members[i].name));
        }
        // Members of kinds Int32, Int32Array, StringArray and Single need the bytes 0, 7, 6, 0
        // here. The next loop then expects 8, 8, 11, because the string array has no extra byte.
        for (const MemberView& m : rec_.members) {
            std::uint8_t binaryType = 0;
            if (!U8(binaryType)) return false;
            if (binaryType != BinaryTypeOf(m.kind)) return WrongType(m);
        }
        for (const MemberView& m : rec_.members) {
            if (m.kind == MemberKind::StringArray) continue;
            std::uint8_t primitive = 0;
            if (!U8(primitive)) return false;
            if (primitive != (m.kind == MemberKind::Single ? kPrimitiveSingle : kPrimitiveInt32))
                return WrongType(m);
        }
        std::int32_t libraryRef = 0;
        if (!I32(libraryRef)) return false;
        return libraryRef == libraryId_ ||
               Fail("the record names library " + std::to_string(libraryRef) + ", which is not in the file");
    }

    // Int32 and Single give the same binary type. What tells them apart is the primitive type byte
    // checked afterwards.
    static std::uint8_t BinaryTypeOf(MemberKind k) {
        if (k == MemberKind::Int32Array) return kBinaryTypePrimitiveArray;
        if (k == MemberKind::StringArray) return kBinaryTypeStringArray;
        return kBinaryTypePrimitive;
    }
    bool WrongType(const MemberView& m) {
        return Fail("member " + Quoted(m.name) + " is not declared as " + KindName(m.kind));
    }

    // Numbers stand in the stream as bare values without a type byte, whereas an array member is a
    // reference record. The array data comes after the last member value, so just the id is kept
    // here.
    bool ReadValues() {
        for (std::size_t i = 0; i < rec_.members.size(); ++i) {
            const MemberView& m = rec_.members[i];
            recordStart_ = in_.offset();
            if (m.kind == MemberKind::Int32) {
                if (!I32(m.int32())) return false;
            } else if (m.kind == MemberKind::Single) {
                std::uint32_t bits = 0;
                // Read as raw bits and reinterpreted, so the exact pattern survives, NaN payloads
                // included.
                if (!in_.U32(bits)) return Truncated();
                m.single() = std::bit_cast<float>(bits);
            } else {
                std::uint8_t t = 0;
                std::int32_t id = 0;
                if (!U8(t)) return false;
                if (t == kObjectNull) return Fail("member " + Quoted(m.name) + " has no array");
                if (t != kMemberReference)
                    return Fail("member " + Quoted(m.name) + " holds record type " + std::to_string(t) +
                                " instead of a reference to its array");
                if (!Id(id, "an array reference")) return false;
                arrays_.push_back({i, id, recordStart_});
            }
        }
        return true;
    }

    // Reads arrays in whatever order they come until the end marker. Strings are consumed inside
    // ReadArray, so a string record at this level is an unexpected type.
    bool ReadObjects() {
        for (;;) {
            recordStart_ = in_.offset();
            std::uint8_t t = 0;
            if (!in_.U8(t)) return Truncated();
            if (t == kMessageEnd) break;
            if (t != kArraySinglePrimitive && t != kArraySingleString)
                return Fail("unexpected record type " + std::to_string(t));
            if (!ReadArray(t == kArraySingleString)) return false;
        }
        if (in_.remaining() != 0)
            return FailAt(std::to_string(in_.remaining()) + " bytes follow the end of the record",
                          in_.offset());
        return true;
    }

    // Looks through every member that named this id, checks kind and length for each, and marks
    // them filled. The data is read once, into the first such member, and Resolve copies it to the
    // others.
    bool ReadArray(bool strings) {
        std::int32_t id = 0, length = 0;
        if (!Id(id, "an array") || !Define(id) || !I32(length)) return false;
        const MemberKind kind = strings ? MemberKind::StringArray : MemberKind::Int32Array;
        const MemberView* target = nullptr;
        for (ArrayRef& ref : arrays_) {
            if (ref.id != id) continue;
            const MemberView& m = rec_.members[ref.member];
            if (m.kind != kind)
                return Fail("member " + Quoted(m.name) + " refers to object " + std::to_string(id) +
                            ", which is not " + KindName(m.kind));
            // A shorter string array (an inventory or storage box of fewer slots) reads as
            // those slots with the rest empty; every other length mismatch is refused.
            const bool fits = strings ? static_cast<std::size_t>(length) <= m.length
                                      : static_cast<std::size_t>(length) == m.length;
            if (length < 0 || !fits)
                return Fail("the array of " + Quoted(m.name) + " has " + std::to_string(length) +
                            " elements, expected " + std::to_string(m.length));
            ref.filled = true;
            // The first match in arrays_ order has to be the target, because Resolve looks for its
            // copy source in the same order.
            if (!target) target = &m;
        }
        if (!target) return Fail("array " + std::to_string(id) + " belongs to no member");
        if (strings) return ReadStrings(*target, static_cast<std::size_t>(length));
        std::uint8_t primitive = 0;
        if (!U8(primitive)) return false;
        if (primitive != kPrimitiveInt32)
            return Fail("the array of " + Quoted(target->name) + " does not hold Int32 values");
        // The length check above demanded equality for Int32 arrays, so the member's length is
        // also the number of values in the stream.
        return in_.I32s(target->ints(), target->length) || Truncated();
    }

    // Fills the first length slots from a mix of strings, references and null records. With length
    // 5, a string, a null run of 3 and a reference take slot 0, slots 1 to 3 and slot 4. Each
    // accepted record advances slot by at least one, so the loop ends.
    bool ReadStrings(const MemberView& m, std::size_t length) {
        RecordString* slots = m.strings();
        for (std::size_t i = length; i < m.length; ++i) slots[i] = RecordString();
        std::size_t slot = 0;
        while (slot < length) {
            const std::size_t at = in_.offset();
            recordStart_ = at;
            std::uint8_t t = 0;
            std::int32_t id = 0;
            if (!U8(t)) return false;
            if (t == kBinaryObjectString) {
                std::string_view text;
                if (!Id(id, "a string") || !Define(id) || !Text(text, "a string", true)) return false;
                slots[slot] = RecordString(std::string(text));
                // The stored copy shares its text object with the slot, so slots that refer to
                // this id later get the same identity.
                strings_.push_back({id, slots[slot]});
                ++slot;
            } else if (t == kMemberReference) {
                if (!Id(id, "a string reference")) return false;
                // Queued even when the string has already been read, so backward and forward
                // references take one path. The slot is written in Resolve.
                fixups_.push_back({&slots[slot++], id, at});
            } else if (t == kObjectNull) {
                ++slot;
            } else if (t == kObjectNullMultiple256 || t == kObjectNullMultiple) {
                std::int32_t run = 0;
                std::uint8_t shortRun = 0;
                if (t == kObjectNullMultiple256 ? !U8(shortRun) : !I32(run)) return false;
                if (t == kObjectNullMultiple256) run = shortRun;
                // A run of zero would not advance the slot, and a negative one would become a huge
                // count in the cast below.
                if (run <= 0) return Fail("empty null run");
                // The loop condition keeps slot below length, so the subtraction cannot wrap. At
                // slot 3 of 5, a run of 2 is accepted and a run of 3 refused.
                if (static_cast<std::size_t>(run) > length - slot)
                    return Fail("a null run passes the end of the array of " + Quoted(m.name));
                slot += static_cast<std::size_t>(run);
            } else {
                return Fail("unexpected record type " + std::to_string(t) + " in the array of " +
                            Quoted(m.name));
            }
        }
        return true;
    }

    // Finishes in three steps: report array references nobody filled, set the queued string slots,
    // then copy shared arrays. The copying has to come last, or a shared string array would be
    // copied with its references still unset.
    bool Resolve() {
        for (const ArrayRef& ref : arrays_) {
            if (ref.filled) continue;
            const MemberView& m = rec_.members[ref.member];
            return FailAt("member " + Quoted(m.name) + " refers to object " + std::to_string(ref.id) +
                              (IsDefined(ref.id) ? ", which is not an array" : ", which is not in the file"),
                          ref.offset);
        }
        for (const Fixup& f : fixups_) {
            auto it = std::find_if(strings_.begin(), strings_.end(), [&](const auto& s) { return s.first == f.id; });
            if (it == strings_.end())
                return FailAt("a string slot refers to object " + std::to_string(f.id) +
                                  (IsDefined(f.id) ? ", which is not a string" : ", which is not in the file"),
                              f.offset);
            *f.slot = it->second;
        }
        // Two members may share one array; each gets its own copy of the values.
        for (const ArrayRef& ref : arrays_) {
            const MemberView& dst = rec_.members[ref.member];
            // Finds the first member with the same id, which is the one ReadArray filled. If
            // members 2 and 5 both name id 7, member 2 finds itself and is left alone, while
            // member 5 is copied from member 2.
            for (const ArrayRef& first : arrays_) {
                if (first.id != ref.id) continue;
                if (first.member != ref.member) CopyArray(rec_.members[first.member], dst);
                break;
            }
        }
        return true;
    }

    // ReadArray has checked both members against the array's kind, so testing one kind is enough.
    // Copied strings keep their identity.
    static void CopyArray(const MemberView& from, const MemberView& to) {
        for (std::size_t i = 0; i < to.length; ++i) {
            if (to.kind == MemberKind::StringArray) to.strings()[i] = from.strings()[i];
            else to.ints()[i] = from.ints()[i];
        }
    }

    ByteCursor in_;
    const RecordView& rec_;
    // Offset that Fail reports. Each reading step sets it before consuming a new record or member
    // value.
    std::size_t recordStart_ = 0;
    std::int32_t rootId_ = 0;
    std::int32_t libraryId_ = 0;
    std::vector<ArrayRef> arrays_;
    // Objects are few (the record's arrays and at most one string per string slot), so plain
    // lists searched in order are the fastest lookup.
    std::vector<std::int32_t> defined_;
    std::vector<std::pair<std::int32_t, RecordString>> strings_;
    std::vector<Fixup> fixups_;
};

}  // namespace

// The error text is replaced on failure and left as it was on success.
bool NrbfReader::Read(std::span<const std::uint8_t> bytes, const RecordView& record,
                      std::string& error) {
    Parser parser(bytes, record);
    if (parser.Run()) return true;
    error = std::move(parser.error);
    return false;
}

// Follows the same layout as Parser but checks just the three record types, not ids or version, so
// a name may be returned for a stream that Read refuses.
std::optional<std::string> NrbfReader::PeekClassName(std::span<const std::uint8_t> bytes) {
    ByteCursor in(bytes);
    std::uint8_t t = 0;
    std::uint32_t skip = 0;
    std::string_view text;
    if (!in.U8(t) || t != kSerializedStreamHeader) return std::nullopt;
    // Passes over the root id, header id, major and minor version, four bytes each.
    for (int i = 0; i < 4; ++i)
        if (!in.U32(skip)) return std::nullopt;
    if (!in.U8(t) || t != kBinaryLibrary || !in.U32(skip) ||
        in.LengthPrefixed(text) != ByteCursor::PrefixResult::Ok)
        return std::nullopt;
    if (!in.U8(t) || t != kClassWithMembersAndTypes || !in.U32(skip) ||
        in.LengthPrefixed(text) != ByteCursor::PrefixResult::Ok)
        return std::nullopt;
    return std::string(text);
}

}  // namespace rv
