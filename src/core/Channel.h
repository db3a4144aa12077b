#pragma once
#include <array>
#include <cstdint>

#include "platform/data/FieldTable.h"

namespace rv {

// The audio controller's channels; only Ui plays anything (flat, non-positional one-shots).
enum class Channel : std::int32_t {
    Undefined = 0,
    Ui = 1,
};

inline std::array<pf::EnumEntry<Channel>, 2> EnumEntries(Channel) {
    return {{{"Undefined", Channel::Undefined}, {"Ui", Channel::Ui}}};
}

}  // namespace rv
