#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "persistence/format/GameData.h"
#include "persistence/format/GameDataLight.h"
#include "persistence/format/NrbfReader.h"
#include "persistence/format/NrbfWriter.h"
#include "persistence/format/RecordText.h"
#include "persistence/format/SaveFileText.h"

// What must hold for ANY input to the save readers (shared by the libFuzzer target and the
// mutation test): no crash, a reason for every refusal, and whatever is accepted is a fixed point
// of writing and reading again, as bytes and as text.
namespace saveprops {

template <class R>
bool CheckBinary(std::span<const std::uint8_t> bytes, std::string& why) {
    R record;
    std::string error;
    if (!rv::DecodeRecord(bytes, record, error)) {
        if (error.empty()) why = "a refusal without a reason";
        return !error.empty();
    }
    const std::string text = rv::FormatRecordText(record);
    const std::vector<std::uint8_t> written = rv::EncodeRecord(record);
    R again;
    if (!rv::DecodeRecord(written, again, error)) return why = "our own file was refused: " + error, false;
    if (rv::FormatRecordText(again) != text) return why = "writing and reading changed the record", false;
    if (rv::EncodeRecord(again) != written) return why = "writing is not stable", false;
    return true;
}

template <class R>
bool CheckText(std::string_view text, std::string& why) {
    R record;
    std::string error;
    if (!rv::ParseRecordText(text, record, error)) {
        if (error.empty()) why = "a text refusal without a reason";
        return !error.empty();
    }
    const std::string formatted = rv::FormatRecordText(record);
    R again;
    if (!rv::ParseRecordText(formatted, again, error)) return why = "our own dump was refused: " + error, false;
    if (rv::FormatRecordText(again) != formatted) return why = "dump text is not stable", false;
    if (!CheckBinary<R>(rv::EncodeRecord(record), why)) return false;
    return true;
}

inline bool CheckAll(std::span<const std::uint8_t> bytes, std::string& why) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string dump, error;
    std::vector<std::uint8_t> made;
    rv::SaveFileText::Dump(bytes, dump, error);
    rv::SaveFileText::Make(text, made, error);
    return CheckBinary<rv::GameData>(bytes, why) && CheckBinary<rv::GameDataLight>(bytes, why) &&
           CheckText<rv::GameData>(text, why) && CheckText<rv::GameDataLight>(text, why);
}

}  // namespace saveprops
