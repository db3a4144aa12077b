#pragma once
#include <array>
#include <cstdint>

#include "platform/data/FieldTable.h"

namespace rv {

// The tag of the HUD's tutorial line: which event clears it.
enum class TutorialPrompt : std::int32_t {
    None = 0,           // only an explicit clear or a new tutorial text removes the line
    Interact = 1,       // the next interaction with any interactive object clears it
    ItemPickup = 2,     // "Tap on items to pick them up..."
    InventoryOpen = 3,  // for scene triggers
};

inline std::array<pf::EnumEntry<TutorialPrompt>, 4> EnumEntries(TutorialPrompt) {
    return {{{"None", TutorialPrompt::None},
             {"Interact", TutorialPrompt::Interact},
             {"ItemPickup", TutorialPrompt::ItemPickup},
             {"InventoryOpen", TutorialPrompt::InventoryOpen}}};
}

}  // namespace rv
