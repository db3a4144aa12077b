#pragma once
#include <memory>

#include "items/Powerup.h"
#include "platform/audio/AudioClip.h"

namespace rv {

// While it runs the tablet's map shows the Ruveva, and a clicker ticks faster the nearer the
// Ruveva is: a click every d^2 / 500 seconds at d metres (0.2 s at 10 m, 5 s at 50 m).
class PowerupMotionTracker : public Powerup {
public:
    PowerupMotionTracker() { type = UseItemType::MotionTracker; }
    std::shared_ptr<pf::AudioClip> soundUsageClick;
    float cooldown = 0.0f;  // seconds since the last click

    static constexpr float kSquareMetresPerSecond = 500.0f;

    void StartUsage() override;
    void EndUsage() override;

    static void DescribeFields(pf::FieldTable<PowerupMotionTracker>& t);

protected:
    void OnPhysicsTick() override;
};

}  // namespace rv
