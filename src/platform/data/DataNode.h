#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pf {

// A read-only view of one value in a scene or template data file (JSON underneath). Valid only
// while the document it points into lives.
class DataNode {
public:
    DataNode() = default;
    explicit DataNode(const void* json) : json_(json) {}

    bool valid() const { return json_ != nullptr; }
    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isInteger() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;
    // "number", "string", ... for error messages.
    std::string typeName() const;

    bool asBool() const;
    std::int64_t asInt() const;
    double asDouble() const;
    std::string asString() const;

    std::size_t size() const;          // array or object size
    DataNode at(std::size_t i) const;  // array element
    bool has(const std::string& key) const;
    DataNode get(const std::string& key) const;  // invalid when absent
    std::vector<std::string> keys() const;       // object keys, in file order

    const void* raw() const { return json_; }

private:
    const void* json_ = nullptr;
};

// An owned parsed document. Parsing never throws: bad syntax, a number beyond the range of a
// float (or a whole number beyond 64 bits), nesting deeper than kMaxDepth, and a file that is
// not a regular file or is larger than kMaxFileBytes all give false and an error that names the
// line, column and field, e.g. "line 3, column 21, field 'objects[0].scale': the number 1e999 is
// out of range".
class DataDocument {
public:
    static constexpr int kMaxDepth = 128;
    static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

    DataDocument();
    ~DataDocument();
    DataDocument(DataDocument&&) noexcept;
    DataDocument& operator=(DataDocument&&) noexcept;

    // Parses text; on failure returns false and sets `error` (with the position), and the
    // document is left null.
    bool Parse(const std::string& text, std::string& error);
    bool ParseFile(const std::string& path, std::string& error);
    DataNode root() const;

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace pf
