/*
 * Defines the camera states and pairs each with its text name.
 */
#pragma once
#include <array>
#include <cstdint>

#include "platform/data/FieldTable.h"

namespace rv {

// A security camera's state.
enum class CameraState : std::int32_t {
    Active = 0,
    Disabled = 1,
    Broken = 2,
};

// The unnamed argument only selects this overload by its type.
inline std::array<pf::EnumEntry<CameraState>, 3> EnumEntries(CameraState) {
    return {{{"Active", CameraState::Active}, {"Disabled", CameraState::Disabled}, {"Broken", CameraState::Broken}}};
}

}  // namespace rv
