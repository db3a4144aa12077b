#pragma once
#include <array>

#include "world/Door.h"
#include "world/Interactive.h"

namespace rv {

// A wall keypad beside a door: a tap opens the HUD's keypad with this keypad's four digits; the
// right code unlocks and opens the door. Once the code was entered it is done for good.
class DoorCode : public Interactive {
public:
    std::array<int, 4> doorCode{};  // digits 0..9
    pf::Ref<Door> useDoor;

    static constexpr int kStateCodeEntered = 1;

    void Interact() override;
    // The right code was entered: recorded, and the keypad is done.
    void Complete();
    void SetState(std::int32_t state) override;

    static void DescribeFields(pf::FieldTable<DoorCode>& t);
};

}  // namespace rv
