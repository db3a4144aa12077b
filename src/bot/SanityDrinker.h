#pragma once
#include <string>

#include "bot/BotRun.h"

namespace rv {

// Drinks a bottle of Sany-T when sanity runs low, as a player does: the bag button, the bottle's
// slot, USE. Only while the Ruveva leaves time for it (the inventory screen stops the view).
class SanityDrinker {
public:
    struct Tuning {
        float below = 45.0f;       // sanity under which a bottle is drunk
        float stepPause = 0.25f;   // s between the screen's clicks
        float giveUpAfter = 4.0f;  // s a step may take before the screen is closed again
        float restAfter = 10.0f;   // s before another try after one that came to nothing
    };

    static constexpr const char* kBottle = "Bottle of Sany-T";

    SanityDrinker() = default;
    explicit SanityDrinker(Tuning tuning) : tuning_(tuning) {}

    // True while it has the inventory screen in hand; `calm` says the Ruveva leaves time.
    bool Frame(BotFrame& f, bool calm);

private:
    enum class Step { Idle, Opening, Choosing, Using, Closing };

    bool Click(BotFrame& f, const pf::SceneObject* element);
    void Next(Step step);

    Tuning tuning_;
    Step step_ = Step::Idle;
    float timer_ = 0.0f;
    float rest_ = 0.0f;
    int bottles_ = 0;
};

}  // namespace rv
