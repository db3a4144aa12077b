/*
 * Turns JSON text into an owned document, or into one error message that names the line, column
 * and field. ParseFile checks the file's kind and size, reads it whole and hands the text to
 * Parse. Parse runs the library's event parser over an iterator that publishes how far it has
 * read; the builder passes accepted events on to the library's own builder, tracks the path, and
 * uses the published position when it refuses a value. A failed parse drops the partial tree, so
 * the document then holds null.
 */
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/data/DataNode.h"

namespace pf {
namespace {

using json = nlohmann::ordered_json;

constexpr std::size_t kShownToken = 40;  // longer tokens are cut in error messages

std::string Shorten(std::string_view text) {
    if (text.size() <= kShownToken) return std::string(text);
    return std::string(text.substr(0, kShownToken)) + "... (" + std::to_string(text.size()) + " characters)";
}

// Walks the text forward for the parser and remembers how far it has read, so that a value the
// builder refuses can be placed on its line.
class TrackedChar {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackedChar(const char* at, const char** read) : at_(at), read_(read) {}
    reference operator*() const { return *at_; }
    // The parser works on its own copies of the iterator, so the position is written through a
    // shared pointer, where the builder can see it.
    TrackedChar& operator++() {
        *read_ = ++at_;
        return *this;
    }
    TrackedChar operator++(int) {
        TrackedChar was = *this;
        ++*this;
        return was;
    }
    bool operator==(const TrackedChar& o) const { return at_ == o.at_; }

private:
    const char* at_;
    const char** read_;
};

// Builds the document from the parser's events (through the library's own builder) while it
// keeps the path to the current value ("objects[2].components[0].speed"), and refuses what the
// game cannot use: numbers beyond a float, whole numbers beyond 64 bits, deep nesting.
class DocumentBuilder {
public:
    // The builder keeps only a view of the text and a pointer to the read position, so both must
    // outlive it.
    DocumentBuilder(json& root, std::string_view text, const char* const* read)
        : dom_(root, false), text_(text), read_(read) {}

    bool null() { return Scalar(dom_.null()); }
    bool boolean(bool v) { return Scalar(dom_.boolean(v)); }
    bool number_integer(json::number_integer_t v) { return Scalar(dom_.number_integer(v)); }
    bool number_unsigned(json::number_unsigned_t v) {
        // The parser reports whole numbers without a minus sign here. 9223372036854775807 passes
        // and one more is refused, which lets DataNode::asInt read a stored integer without
        // wrapping.
        if (v > static_cast<json::number_unsigned_t>(INT64_MAX))
            return Refuse("the whole number " + std::to_string(v) + " is out of range");
        return Scalar(dom_.number_unsigned(v));
    }
    bool number_float(json::number_float_t v, const std::string& token) {
        // The negated comparison also refuses NaN. 1e39 fits a double but not a float, so it stops
        // here.
        if (!(std::fabs(v) <= FLT_MAX)) return Refuse("the number " + Shorten(token) + " is out of range");
        return Scalar(dom_.number_float(v, token));
    }
    bool string(std::string& v) { return Scalar(dom_.string(v)); }
    bool binary(json::binary_t& v) { return Scalar(dom_.binary(v)); }
    // The depth check comes first, so a refused container never reaches the library's builder.
    bool start_object(std::size_t n) { return Open(false) && dom_.start_object(n); }
    bool key(std::string& k) {
        // A key arrives only inside an object, whose start has already pushed a level, so back()
        // has something to return.
        levels_.back().key = k;
        return dom_.key(k);
    }
    bool end_object() { return Close(dom_.end_object()); }
    bool start_array(std::size_t n) { return Open(true) && dom_.start_array(n); }
    bool end_array() { return Close(dom_.end_array()); }

    bool parse_error(std::size_t offset, const std::string&, const nlohmann::detail::exception& e) {
        error_ = Place(offset) + Reason(e);
        return false;
    }

    const std::string& error() const { return error_; }

private:
    // One open container. An array level counts its finished elements; an object level remembers
    // the latest key.
    struct Level {
        bool array = false;
        std::size_t index = 0;
        std::string key;
    };

    bool Scalar(bool ok) {
        // A finished value moves the enclosing array on to its next element. Refused values return
        // before this step, so the error still carries their own index.
        if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
        return ok;
    }
    bool Open(bool array) {
        // Tested before the push, so 128 open levels are accepted and the 129th is refused.
        if (levels_.size() >= static_cast<std::size_t>(DataDocument::kMaxDepth))
            return Refuse("the data nests deeper than " + std::to_string(DataDocument::kMaxDepth) + " levels");
        levels_.push_back({array, 0, {}});
        return true;
    }
    bool Close(bool ok) {
        // The closed container's own level must go first, so that Scalar counts the container as
        // one element of its parent.
        if (!levels_.empty()) levels_.pop_back();
        return Scalar(ok);
    }
    bool Refuse(const std::string& why) {
        error_ = Place(static_cast<std::size_t>(*read_ - text_.data())) + why;
        return false;
    }

    // "line 3, column 14, field 'objects[0].speed': " for the character before `offset` (the
    // parser has read one past the end of a number, and may be past a line break).
    std::string Place(std::size_t offset) const {
        std::size_t at = std::min(offset, text_.size());
        at = at > 0 ? at - 1 : 0;
        // When a number ends its line, the last character read is the line break. Stepping back
        // keeps the error on the number's own line.
        if (at > 0 && at < text_.size() && text_[at] == '\n') --at;
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + at, '\n'));
        // The search starts before `at`, so a line break at `at` itself still counts as the end of
        // its own line.
        const std::size_t lineStart = at == 0 ? 0 : text_.rfind('\n', at - 1) + 1;  // npos + 1 == 0
        std::string place = "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
        if (std::string path = Path(); !path.empty()) place += ", field '" + path + "'";
        return place + ": ";
    }
    std::string Path() const {
        std::string path;
        for (const Level& l : levels_) {
            if (l.array)
                path += "[" + std::to_string(l.index) + "]";
            else if (!l.key.empty())
                path += (path.empty() ? "" : ".") + Shorten(l.key);
        }
        constexpr std::size_t kShownPath = 160;  // deep nesting: the innermost levels
        if (path.size() <= kShownPath) return path;
        // Cuts at the first separator within the last 160 characters, so the shown path starts
        // with a whole level. If one long piece has no separator there, it is cut mid-name.
        const std::size_t cut = path.find_first_of("[.", path.size() - kShownPath);
        return "..." + path.substr(cut == std::string::npos ? path.size() - kShownPath : cut);
    }
    // The library's message without its tag and its own (byte-counted) position.
    static std::string Reason(const nlohmann::detail::exception& e) {
        std::string_view what = e.what();
        if (const std::size_t tag = what.find("] "); tag != std::string_view::npos) what.remove_prefix(tag + 2);
        if (what.rfind("parse error", 0) == 0)
            if (const std::size_t colon = what.find(": "); colon != std::string_view::npos)
                what.remove_prefix(colon + 2);
        // 406 is the library's id for a number too large even for a double, such as 1e999. Those
        // never reach number_float, so they get their wording here.
        if (e.id == 406) return "a number is out of range (" + Shorten(what) + ")";
        return what.size() > 200 ? std::string(what.substr(0, 200)) + "..." : std::string(what);
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    std::string_view text_;
    const char* const* read_;
    std::vector<Level> levels_;
    std::string error_;
};

}  // namespace

struct DataDocument::Impl {
    json doc;
};

DataDocument::DataDocument() : impl_(new Impl) {}
DataDocument::~DataDocument() { delete impl_; }
// The source gets a fresh Impl, because root() and Parse use impl_ without a null check.
DataDocument::DataDocument(DataDocument&& o) noexcept : impl_(o.impl_) { o.impl_ = new Impl; }
DataDocument& DataDocument::operator=(DataDocument&& o) noexcept {
    // The old contents pass to `o` and live until it is destroyed or parses again.
    std::swap(impl_, o.impl_);
    return *this;
}

bool DataDocument::Parse(const std::string& text, std::string& error) {
    // Parsing again destroys the previous tree, so nodes taken from inside it must not be used
    // afterwards.
    impl_->doc = json();
    const char* read = text.data();
    DocumentBuilder builder(impl_->doc, text, &read);
    bool ok = false;
    try {
        const char* end = text.data() + text.size();
        // The end iterator only serves for comparison and is not advanced. Text left over after
        // the first complete value counts as a syntax error.
        ok = json::sax_parse(TrackedChar(text.data(), &read), TrackedChar(end, &read), &builder);
        if (!ok) error = builder.error().empty() ? "the data cannot be read" : builder.error();
    } catch (const std::exception& e) {  // the library's builder throws only on sizes no file reaches
        error = std::string("the data cannot be read: ") + e.what();
        ok = false;
    }
    if (!ok) impl_->doc = json();
    return ok;
}

bool DataDocument::ParseFile(const std::string& path, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) return error = "cannot open the file", false;
    // Tested before opening, since opening a pipe can block.
    if (!std::filesystem::is_regular_file(status)) return error = "not a regular file", false;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    const std::string tooLarge = "the file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    if (ec || size > kMaxFileBytes) return error = ec ? "cannot open the file" : tooLarge, false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return error = "cannot open the file", false;
    std::string text;
    text.reserve(static_cast<std::size_t>(size));
    char chunk[65536];
    // The last read usually fails for want of a full chunk, yet gcount() still gives its bytes: a
    // file of 70000 bytes arrives as 65536 and then 4464.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {  // the file may have grown since
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxFileBytes) return error = tooLarge, false;
    }
    return Parse(text, error);
}

// The node points into the Impl, so it stays usable when the document is moved, as only the Impl's
// owner changes.
DataNode DataDocument::root() const { return DataNode(&impl_->doc); }

}  // namespace pf
