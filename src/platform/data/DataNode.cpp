/*
 * Reads one JSON value through an untyped pointer, which keeps the JSON library out of the header.
 * Queries test the pointer and the kind before they touch the value. A missing key or an index
 * past the end gives an invalid node, which answers further queries with neutral values, so
 * lookups can be chained without checks between them.
 */
#include "platform/data/DataNode.h"

#include <nlohmann/json.hpp>

namespace pf {
namespace {
using json = nlohmann::ordered_json;
// `p` must be non-null and point to an ordered_json, the type DataDocument stores; the cast cannot
// check this.
const json& J(const void* p) { return *static_cast<const json*>(p); }
}  // namespace

bool DataNode::isNull() const { return !json_ || J(json_).is_null(); }
bool DataNode::isBool() const { return json_ && J(json_).is_boolean(); }
bool DataNode::isNumber() const { return json_ && J(json_).is_number(); }
// Covers signed and unsigned storage. 3.0 is stored as a float, so it does not count as an
// integer.
bool DataNode::isInteger() const { return json_ && J(json_).is_number_integer(); }
bool DataNode::isString() const { return json_ && J(json_).is_string(); }
bool DataNode::isArray() const { return json_ && J(json_).is_array(); }
bool DataNode::isObject() const { return json_ && J(json_).is_object(); }

std::string DataNode::typeName() const { return json_ ? J(json_).type_name() : "nothing"; }

// The readers never throw: a value of another kind reads as false, 0 or "" (callers check the
// kind first; this only keeps a missed check from ending the game).
bool DataNode::asBool() const { return isBool() && J(json_).get<bool>(); }

std::int64_t DataNode::asInt() const {
    if (isInteger()) return J(json_).get<std::int64_t>();  // the parser refuses larger ones
    if (!isNumber()) return 0;
    const double d = J(json_).get<double>();
    constexpr double kLimit = 9.2e18;  // inside the range of std::int64_t
    // Casting NaN or an out-of-range double is undefined, so NaN becomes 0 and the rest is clamped
    // first: 1e30 gives 9200000000000000000, and 2.9 gives 2.
    return static_cast<std::int64_t>(d != d ? 0.0 : d < -kLimit ? -kLimit : d > kLimit ? kLimit : d);
}

double DataNode::asDouble() const { return isNumber() ? J(json_).get<double>() : 0.0; }
std::string DataNode::asString() const { return isString() ? J(json_).get<std::string>() : std::string(); }

std::size_t DataNode::size() const { return isArray() || isObject() ? J(json_).size() : 0; }
DataNode DataNode::at(std::size_t i) const { return isArray() && i < size() ? DataNode(&J(json_)[i]) : DataNode(); }

bool DataNode::has(const std::string& key) const {
    return isObject() && J(json_).contains(key);
}

DataNode DataNode::get(const std::string& key) const {
    if (!isObject()) return DataNode();
    // ordered_json keeps members in file order in a vector, so this is a linear search.
    auto it = J(json_).find(key);
    return it == J(json_).end() ? DataNode() : DataNode(&*it);
}

std::vector<std::string> DataNode::keys() const {
    std::vector<std::string> out;
    if (!isObject()) return out;
    for (auto it = J(json_).begin(); it != J(json_).end(); ++it) out.push_back(it.key());
    return out;
}

}  // namespace pf
