#pragma once
#include <memory>

#include "items/Powerup.h"
#include "platform/audio/AudioClip.h"

namespace rv {

// While it runs the tablet's map shows the Ruveva, and a click sounds every countdown second.
// The scanner and the motion tracker share the map's one flag: whichever ends first clears it.
class PowerupSecurityScanner : public Powerup {
public:
    PowerupSecurityScanner() { type = UseItemType::SecurityScan; }
    std::shared_ptr<pf::AudioClip> soundUsageClick;

    void StartUsage() override;
    void EndUsage() override;
    void TickUsage() override;

    // Shows or hides the Ruveva on the tablet's map.
    static void SetRuvevaTracked(bool tracked);

    static void DescribeFields(pf::FieldTable<PowerupSecurityScanner>& t);
};

}  // namespace rv
