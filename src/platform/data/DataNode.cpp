#include "platform/data/DataNode.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace pf {
namespace {
using json = nlohmann::ordered_json;
const json& J(const void* p) { return *static_cast<const json*>(p); }
}  // namespace

bool DataNode::isNull() const { return !json_ || J(json_).is_null(); }
bool DataNode::isBool() const { return json_ && J(json_).is_boolean(); }
bool DataNode::isNumber() const { return json_ && J(json_).is_number(); }
bool DataNode::isInteger() const { return json_ && J(json_).is_number_integer(); }
bool DataNode::isString() const { return json_ && J(json_).is_string(); }
bool DataNode::isArray() const { return json_ && J(json_).is_array(); }
bool DataNode::isObject() const { return json_ && J(json_).is_object(); }

std::string DataNode::typeName() const { return json_ ? J(json_).type_name() : "nothing"; }

bool DataNode::asBool() const { return J(json_).get<bool>(); }
std::int64_t DataNode::asInt() const {
    const json& j = J(json_);
    return j.is_number_integer() ? j.get<std::int64_t>() : static_cast<std::int64_t>(j.get<double>());
}
double DataNode::asDouble() const { return J(json_).get<double>(); }
std::string DataNode::asString() const { return J(json_).get<std::string>(); }

std::size_t DataNode::size() const { return json_ ? J(json_).size() : 0; }
DataNode DataNode::at(std::size_t i) const { return DataNode(&J(json_)[i]); }

bool DataNode::has(const std::string& key) const {
    return isObject() && J(json_).contains(key);
}

DataNode DataNode::get(const std::string& key) const {
    if (!isObject()) return DataNode();
    auto it = J(json_).find(key);
    return it == J(json_).end() ? DataNode() : DataNode(&*it);
}

std::vector<std::string> DataNode::keys() const {
    std::vector<std::string> out;
    if (!isObject()) return out;
    for (auto it = J(json_).begin(); it != J(json_).end(); ++it) out.push_back(it.key());
    return out;
}

struct DataDocument::Impl {
    json doc;
};

DataDocument::DataDocument() : impl_(new Impl) {}
DataDocument::~DataDocument() { delete impl_; }
DataDocument::DataDocument(DataDocument&& o) noexcept : impl_(o.impl_) { o.impl_ = new Impl; }
DataDocument& DataDocument::operator=(DataDocument&& o) noexcept {
    std::swap(impl_, o.impl_);
    return *this;
}

bool DataDocument::Parse(const std::string& text, std::string& error) {
    try {
        impl_->doc = json::parse(text);
        return true;
    } catch (const json::parse_error& e) {
        error = e.what();
        return false;
    }
}

bool DataDocument::ParseFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

DataNode DataDocument::root() const { return DataNode(&impl_->doc); }

}  // namespace pf
