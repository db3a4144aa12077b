/*
 * Converts a record to and from readable text with one name=value line per member, in member
 * order. Format writes strings quoted and escaped, and floats as a decimal followed by their exact
 * bits. Parse cuts the text into lines, checks each name and gives the rest to ParseValue, which
 * runs a ValueParser over it from left to right. Values go straight into the record, so a failed
 * parse may leave earlier members changed. The problem text travels up from ValueParser, and Parse
 * adds the line number and member name.
 */
#include "persistence/format/RecordText.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/text/Utf8.h"

namespace rv {
namespace {

// C#'s float.NaN, the value a NaN without bits stands for.
constexpr std::uint32_t kDefaultNaNBits = 0xFFC00000u;

// The longest value, -2147483648, needs 11 characters and a terminator, so it fits the buffer.
void AppendInts(std::string& out, const std::int32_t* v, std::size_t n) {
    char buf[16];
    for (std::size_t i = 0; i < n; ++i) {
        if (i) out += ',';
        int len = std::snprintf(buf, sizeof buf, "%d", v[i]);
        out.append(buf, static_cast<std::size_t>(len));
    }
}

// ---- parsing helpers -------------------------------------------------------------------------

class ValueParser {
public:
    explicit ValueParser(std::string_view text) : s_(text) {}

    // The position never passes the end of the text, so comparing for equality is enough, and
    // substr at this position cannot throw.
    bool AtEnd() const { return pos_ == s_.size(); }
    bool Take(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // Consumes the word on a full match and otherwise leaves the position alone, so callers can
    // try alternatives in turn.
    bool TakeWord(std::string_view w) {
        if (s_.substr(pos_, w.size()) != w) return false;
        pos_ += w.size();
        return true;
    }

    // Accepts an optional minus and 1 to 10 digits, with no plus sign or spaces.
    bool Int(std::int32_t& out) {
        std::size_t start = pos_;
        if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
        std::size_t digits = pos_;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
        // Ten digits are enough for any 32-bit value and always fit a long long, so the range test
        // below works on the true number: 9999999999 gets past here and is refused there.
        if (pos_ == digits || pos_ - digits > 10) return Bad("a whole number", start);
        long long v = std::strtoll(std::string(s_.substr(start, pos_ - start)).c_str(), nullptr, 10);
        if (v < INT32_MIN || v > INT32_MAX) return Bad("a 32-bit number", start);
        out = static_cast<std::int32_t>(v);
        return true;
    }

    // Takes a decimal alone or with its bits, as in 0.1 (0x3DCCCCCD). When both are present they
    // have to name the same float, so an edit to just one of them is noticed.
    bool Float(float& out) {
        std::size_t start = pos_;
        bool haveDecimal = Decimal(out);
        if (!haveDecimal) return Bad("a number", start);
        if (AtEnd()) return true;
        std::uint32_t bits = 0;
        if (!TakeWord(" (0x") || !Hex8(bits) || !Take(')')) return Bad("\"DECIMAL (0xBITS)\"", start);
        float fromBits = std::bit_cast<float>(bits);
        // Comparing bits keeps 0 and -0 apart, so 0 (0x80000000) is refused. Any two NaNs agree,
        // because the word NaN says nothing about the payload.
        bool agree = (std::isnan(out) && std::isnan(fromBits)) ||
                     std::bit_cast<std::uint32_t>(out) == bits;
        if (!agree) {
            problem = "the decimal and the bits of a float disagree";
            return false;
        }
        // This makes a difference for NaN, where the bits carry the payload that the word cannot.
        out = fromBits;
        return true;
    }

    // A comma inside the quotes is ordinary text, since the string ends at the first unescaped
    // quote. seen collects the distinct strings of the current array.
    bool String(RecordString& out, std::vector<RecordString>& seen) {
        if (TakeWord("<null>")) {
            out = RecordString();
            return true;
        }
        std::size_t start = pos_;
        if (!Take('"')) return Bad("a quoted string or <null>", start);
        std::string text;
        for (;;) {
            if (AtEnd()) return Bad("a closing quote", start);
            char c = s_[pos_++];
            if (c == '"') break;
            if (c != '\\') {
                // FormatString escapes the same characters, so a raw one cannot have come from it.
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                    return Bad("an escape for a control character", pos_ - 1);
                text += c;
                continue;
            }
            if (!Escape(text)) return false;
        }
        if (!pf::IsValidUtf8(text)) return Bad("valid UTF-8", start);
        // For "a","b","a" the third slot becomes a copy of the first, sharing its identity, so the
        // binary writer stores it as a reference. ParseValue starts a new list per member, so
        // equal strings in different arrays stay separate objects.
        for (const RecordString& s : seen)
            if (s == std::string_view(text)) {
                out = s;  // one array's equal strings are one object
                return true;
            }
        out = RecordString(std::move(text));
        seen.push_back(out);
        return true;
    }

    std::string problem;

private:
    // Columns count from 1 at the first character after the equals sign, because the parser is
    // given the value and not the whole line.
    bool Bad(const char* expected, std::size_t at) {
        problem = std::string("expected ") + expected + " at column " + std::to_string(at + 1);
        return false;
    }

    // Checks the form itself before calling strtod, which would also take leading spaces,
    // hexadecimal and other spellings. Both .5 and 5. pass, while a lone point or an exponent
    // without digits fails.
    bool Decimal(float& out) {
        if (TakeWord("NaN")) return out = std::bit_cast<float>(kDefaultNaNBits), true;
        if (TakeWord("Infinity")) return out = INFINITY, true;
        // Has to be tried before the sign is taken below, which would leave the word without its
        // minus.
        if (TakeWord("-Infinity")) return out = -INFINITY, true;
        std::size_t start = pos_;
        Take('-');
        std::size_t intDigits = Digits();
        std::size_t fracDigits = 0;
        if (Take('.')) fracDigits = Digits();
        if (intDigits + fracDigits == 0) return false;
        if (Take('e') || Take('E')) {
            if (!Take('+')) Take('-');
            if (Digits() == 0) return false;
        }
        std::string number(s_.substr(start, pos_ - start));
        // Through double, as the dumps were made, then to the nearest float.
        out = static_cast<float>(std::strtod(number.c_str(), nullptr));
        return true;
    }

    std::size_t Digits() {
        std::size_t n = 0;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_, ++n;
        return n;
    }

    bool Hex4(std::uint32_t& v) { return HexN(v, 4); }
    bool Hex8(std::uint32_t& v) { return HexN(v, 8); }
    // Reads exactly n digits of either case, four bits each, so eight digits fill the result. On
    // failure some digits may already be consumed, which does no harm because the whole parse then
    // stops.
    bool HexN(std::uint32_t& v, int n) {
        v = 0;
        for (int i = 0; i < n; ++i) {
            if (AtEnd()) return false;
            char c = s_[pos_++];
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                   : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (d < 0) return false;
            v = v << 4 | static_cast<std::uint32_t>(d);
        }
        return true;
    }

    bool Escape(std::string& text) {
        // String has already consumed the backslash, so this steps back to it for the messages.
        std::size_t at = pos_ - 1;
        if (AtEnd()) return Bad("an escape", at);
        char c = s_[pos_++];
        switch (c) {
            case '\\': text += '\\'; return true;
            case '"': text += '"'; return true;
            case 'n': text += '\n'; return true;
            case 'r': text += '\r'; return true;
            case 't': text += '\t'; return true;
            case 'u': break;
            default: return Bad("one of the escapes \\\\ \\\" \\n \\r \\t \\uXXXX", at);
        }
        std::uint32_t cp = 0;
        if (!Hex4(cp)) return Bad("four hex digits after \\u", at);
        if (cp >= 0xD800 && cp <= 0xDBFF) {  // a surrogate pair names one character
            std::uint32_t low = 0;
            if (!TakeWord("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF)
                return Bad("a low surrogate after a high one", at);
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            // A surrogate on its own has no valid UTF-8 form.
            return Bad("a character, not a lone surrogate", at);
        }
        pf::AppendUtf8(text, static_cast<char32_t>(cp));
        return true;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

// Parses one member's value and requires the text to be used up. An array needs exactly the
// member's number of elements, separated by single commas without spaces.
bool ParseValue(std::string_view text, const MemberView& m, std::string& problem) {
    ValueParser p(text);
    std::vector<RecordString> seen;
    bool ok = true;
    switch (m.kind) {
        case MemberKind::Int32: ok = p.Int(m.int32()); break;
        case MemberKind::Single: ok = p.Float(m.single()); break;
        case MemberKind::Int32Array:
        case MemberKind::StringArray:
            for (std::size_t i = 0; ok && i < m.length; ++i) {
                // Returns at once because Take leaves no problem text, and the common failure path
                // below would report an empty one.
                if (i && !p.Take(',')) {
                    problem = "expected " + std::to_string(m.length) + " elements, found " + std::to_string(i);
                    return false;
                }
                ok = m.kind == MemberKind::Int32Array ? p.Int(m.ints()[i]) : p.String(m.strings()[i], seen);
            }
            break;
    }
    if (!ok) {
        problem = p.problem;
        return false;
    }
    if (!p.AtEnd()) {
        problem = m.length > 1 ? "more than " + std::to_string(m.length) + " elements"
                               : "unexpected text after the value";
        return false;
    }
    return true;
}

}  // namespace

// Appends the bits in every case, so NaN payloads and the sign of zero survive. For 0.1f the
// result is 0.1 (0x3DCCCCCD).
std::string RecordText::FormatFloat(float f) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
    char hex[24];
    std::snprintf(hex, sizeof hex, " (0x%08X)", bits);
    std::string dec;
    if (std::isnan(f)) dec = "NaN";
    else if (std::isinf(f)) dec = f > 0 ? "Infinity" : "-Infinity";
    else if (f == 0.0f) dec = std::signbit(f) ? "-0" : "0";
    else {
        char buf[48];
        // Looks for the fewest digits that read back to the same bits, converting through double
        // just as the parser does. For 0.1f one digit is enough.
        for (int p = 1; p <= 9; ++p) {
            std::snprintf(buf, sizeof buf, "%.*g", p, static_cast<double>(f));
            if (std::bit_cast<std::uint32_t>(static_cast<float>(std::strtod(buf, nullptr))) == bits) break;
        }
        dec = buf;  // 9 digits always read back
    }
    return dec + hex;
}

// None becomes a bare <null>, while the text "<null>" gets quotes, so the two cannot be confused.
std::string RecordText::FormatString(const RecordString& value) {
    if (value.isNone()) return "<null>";
    std::string out = "\"";
    for (char c : value.value()) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // The cast to unsigned keeps the bytes of multi-byte UTF-8 characters out of this
                // branch where char is signed. They are copied unchanged.
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + '"';
}

// Every member ends with a newline, including the last. The reserve is a starting capacity, not a
// limit.
std::string RecordText::Format(const RecordView& record) {
    std::string out;
    out.reserve(16 * 1024);
    for (const MemberView& m : record.members) {
        out += m.name;
        out += '=';
        switch (m.kind) {
            case MemberKind::Int32: AppendInts(out, &m.int32(), 1); break;
            case MemberKind::Single: out += FormatFloat(m.single()); break;
            case MemberKind::Int32Array: AppendInts(out, m.ints(), m.length); break;
            case MemberKind::StringArray:
                for (std::size_t i = 0; i < m.length; ++i) {
                    if (i) out += ',';
                    out += FormatString(m.strings()[i]);
                }
                break;
        }
        out += '\n';
    }
    return out;
}

// Expects exactly the record's members in their order, one per line. A blank line between members
// fails the name check, but blank lines after the last are ignored.
bool RecordText::Parse(std::string_view text, const RecordView& record, std::string& error) {
    std::size_t lineNo = 0;
    for (const MemberView& m : record.members) {
        ++lineNo;
        const std::string where = "line " + std::to_string(lineNo) + ": ";
        if (text.empty()) {
            error = where + "missing, expected member '" + std::string(m.name) + "'";
            return false;
        }
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // The last line may lack its newline. That case is handled apart because npos + 1 wraps to
        // 0, which would leave the same line to be read again for the next member.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        // Lets files with CRLF line ends through. A carriage return inside a string is written as
        // an escape, so none is lost here.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The first equals sign ends the name, so later ones belong to the value and may appear in
        // strings.
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || line.substr(0, eq) != m.name) {
            error = where + "expected member '" + std::string(m.name) + "'";
            return false;
        }
        std::string problem;
        if (!ParseValue(line.substr(eq + 1), m, problem)) {
            error = where + std::string(m.name) + ": " + problem;
            return false;
        }
    }
    while (!text.empty() && (text.front() == '\n' || text.front() == '\r')) text.remove_prefix(1);
    if (!text.empty()) {
        error = "line " + std::to_string(lineNo + 1) + ": unexpected text after the last member";
        return false;
    }
    return true;
}

}  // namespace rv
