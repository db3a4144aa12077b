#pragma once
#include <cstdint>

#include "core/UseItemType.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/sequence/Sequence.h"

namespace rv {

// A timed item effect on a small object tagged "Powerup" that hangs under the player rig (so it
// crosses level loads). It shows its HUD countdown, steps it once a second (standing still while
// another part animates the camera, except in a closet) and removes itself when the time is up
// or it was cancelled. A second powerup of a running kind only lends its seconds to the first.
class Powerup : public pf::Component {
public:
    UseItemType type = UseItemType::Undefined;
    std::int32_t startTime = 10;   // seconds (template data)
    std::int32_t currentTime = 0;  // seconds left
    bool cancelPowerup = false;    // end at the next countdown step

    virtual void ActivatePowerup();
    // Ends the powerup at its next countdown step, after the running one-second wait.
    virtual void CancelUsage();
    virtual void StartUsage() {}
    virtual void EndUsage() {}
    // Once per countdown second.
    virtual void TickUsage() {}

    // Another running powerup of this type takes this one's seconds: true when there is one.
    bool AlreadyHasPowerup();

    static void DescribeFields(pf::FieldTable<Powerup>& t);

private:
    pf::Sequence CountdownTimer();
};

}  // namespace rv
