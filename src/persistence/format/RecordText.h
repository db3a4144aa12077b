#pragma once
#include <string>
#include <string_view>

#include "persistence/format/RecordView.h"

namespace rv {

// The text form of a save record, for people and tools: one "name=value" line per member in
// file order, UTF-8, "\n" line ends.
//  - Int32: decimal.  Single: "DECIMAL (0xBITS)", the bits authoritative, the decimal the
//    shortest %g form (1 to 9 digits) that reads back to the same value, or NaN, Infinity,
//    -Infinity, -0.
//  - Arrays: the elements joined by ",". A string is "..." with \\ \" \n \r \t escapes and
//    \uXXXX for other control characters; none is <null>.
// Parsing accepts exactly that (a float may also be given as a decimal alone, or as bits
// that agree with the decimal), CRLF line ends and a missing last newline. Equal strings in
// one array become one shared string.
class RecordText {
public:
    static std::string Format(const RecordView& record);
    // Fills the members; on failure `error` names the line and the problem.
    static bool Parse(std::string_view text, const RecordView& record, std::string& error);

    static std::string FormatFloat(float value);
    static std::string FormatString(const RecordString& value);
};

template <class R>
std::string FormatRecordText(const R& record) {
    return RecordText::Format(ViewOf(record));
}

// Parses into `out`; on failure `out` is untouched.
template <class R>
bool ParseRecordText(std::string_view text, R& out, std::string& error) {
    R fresh{};
    if (!RecordText::Parse(text, ViewOf(fresh), error)) return false;
    out = std::move(fresh);
    return true;
}

}  // namespace rv
