#pragma once
#include <cstdint>
#include <string>

namespace rv {

// One row of the string table: a string id and its text in each language. A column may hold
// the empty text; it is never absent.
class StringEntry {
public:
    std::int32_t index = 0;
    std::string english;
    std::string spanish;
    std::string french;
    std::string portuguese;
    std::string russian;
};

}  // namespace rv
