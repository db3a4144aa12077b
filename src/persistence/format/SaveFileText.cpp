/*
 * Turns a save file into text and back by picking one of two record types and running the same
 * template steps for it. Dump picks by the class name peeked from the bytes, Make by the first
 * member name in the text. DumpAs and MakeAs then check the size, convert through a record and
 * report failures in `error`. The output argument is assigned last, so a failed call leaves it as
 * it was.
 */
#include "persistence/format/SaveFileText.h"

#include <optional>

#include "persistence/format/GameData.h"
#include "persistence/format/GameDataLight.h"
#include "persistence/format/NrbfReader.h"
#include "persistence/format/NrbfWriter.h"
#include "persistence/format/RecordText.h"

namespace rv {
namespace {

// Keeps the shared limit an upper bound for both record types; raising either record's limit above
// it stops the build.
static_assert(SaveFileText::kMaxFileBytes >= GameData::kMaxFileBytes &&
              SaveFileText::kMaxFileBytes >= GameDataLight::kMaxFileBytes);

template <class R>
bool WithinGameLimit(std::size_t size, const char* what, std::string& error) {
    // A size equal to the limit still passes.
    if (size <= R::kMaxFileBytes) return true;
    error = std::string(what) + std::to_string(size) + " bytes, more than the game reads (" +
            std::to_string(R::kMaxFileBytes) + ")";
    return false;
}

template <class R>
bool DumpAs(std::span<const std::uint8_t> file, std::string& text, std::string& error) {
    // Checked before decoding, so an oversized file is never parsed.
    if (!WithinGameLimit<R>(file.size(), "the file is ", error)) return false;
    R record;
    if (!DecodeRecord(file, record, error)) return false;
    text = FormatRecordText(record);
    return true;
}

template <class R>
bool MakeAs(std::string_view text, std::vector<std::uint8_t>& file, std::string& error) {
    R record;
    if (!ParseRecordText(text, record, error)) return false;
    // The size is known only after encoding, so the limit is checked on the finished bytes.
    std::vector<std::uint8_t> bytes = EncodeRecord(record);
    if (!WithinGameLimit<R>(bytes.size(), "the save would be ", error)) return false;
    file = std::move(bytes);
    return true;
}

template <class R>
bool StartsWithFirstMember(std::string_view text) {
    R probe;
    std::string_view first = ViewOf(probe).members.front().name;
    // Requiring '=' right after the name keeps a longer name with the same beginning from
    // matching. The strict size test makes that index valid.
    return text.size() > first.size() && text.substr(0, first.size()) == first && text[first.size()] == '=';
}

}  // namespace

bool SaveFileText::Dump(std::span<const std::uint8_t> file, std::string& text, std::string& error) {
    std::optional<std::string> cls = NrbfReader::PeekClassName(file);
    if (cls && *cls == GameDataLight::kClassName) return DumpAs<GameDataLight>(file, text, error);
    if (cls && *cls != GameData::kClassName) {
        error = "not a save file of this game (its record is of class '" + *cls + "')";
        return false;
    }
    return DumpAs<GameData>(file, text, error);  // also explains a file that does not start right
}

bool SaveFileText::Make(std::string_view text, std::vector<std::uint8_t>& file, std::string& error) {
    if (StartsWithFirstMember<GameData>(text)) return MakeAs<GameData>(text, file, error);
    if (StartsWithFirstMember<GameDataLight>(text)) return MakeAs<GameDataLight>(text, file, error);
    error = "line 1: not a dump of a story or score save (it starts with neither currentSanity= nor topScore_base=)";
    return false;
}

}  // namespace rv
