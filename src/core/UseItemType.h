#pragma once
#include <array>
#include <cstdint>

#include "platform/data/FieldTable.h"

namespace rv {

// What using an item does; also names the powerup it starts and its HUD countdown.
enum class UseItemType : std::int32_t {
    Undefined = 0,
    SaniT = 1,
    Effigy = 2,
    SecurityScan = 3,
    Adrenaline = 4,
    Protector = 5,
    NoiseMaker = 6,
    MotionTracker = 7,
};

inline std::array<pf::EnumEntry<UseItemType>, 8> EnumEntries(UseItemType) {
    return {{{"Undefined", UseItemType::Undefined},
             {"SaniT", UseItemType::SaniT},
             {"Effigy", UseItemType::Effigy},
             {"SecurityScan", UseItemType::SecurityScan},
             {"Adrenaline", UseItemType::Adrenaline},
             {"Protector", UseItemType::Protector},
             {"NoiseMaker", UseItemType::NoiseMaker},
             {"MotionTracker", UseItemType::MotionTracker}}};
}

}  // namespace rv
