#pragma once
#include <array>
#include <cstdint>

#include "platform/data/FieldTable.h"

namespace pf {

// Which queries see a collider. Everything is on Default unless its data says otherwise; an
// IgnoreRaycast collider is passed over by every query and motor except those that ask for it
// by mask (a security camera's lens, which only the creature's look towards that camera meets).
enum class ColliderLayer { Default = 0, IgnoreRaycast = 1 };
inline std::array<EnumEntry<ColliderLayer>, 2> EnumEntries(ColliderLayer) {
    return {{{"Default", ColliderLayer::Default}, {"IgnoreRaycast", ColliderLayer::IgnoreRaycast}}};
}

constexpr std::uint32_t LayerBit(ColliderLayer layer) { return 1u << static_cast<unsigned>(layer); }
inline constexpr std::uint32_t kAllLayers = ~0u;
inline constexpr std::uint32_t kDefaultQueryLayers = kAllLayers & ~LayerBit(ColliderLayer::IgnoreRaycast);

}  // namespace pf
