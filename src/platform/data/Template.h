#pragma once
#include <memory>
#include <string>

#include "platform/data/Asset.h"
#include "platform/data/DataNode.h"

namespace pf {

// A template (prefab): an object tree described in assets/templates/<Name>.json, instanced into
// scenes by the loader or at run time by Instantiate.
class Template : public Asset {
public:
    Template(std::string name, DataDocument document)
        : name_(std::move(name)), document_(std::move(document)) {}
    const std::string& name() const { return name_; }
    DataNode root() const { return document_.root(); }
    const std::string& file() const { return file_; }
    void SetFile(std::string file) { file_ = std::move(file); }

private:
    std::string name_;
    DataDocument document_;
    std::string file_;
};

}  // namespace pf
