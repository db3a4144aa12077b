#pragma once
#include <cstdint>
#include <random>
#include <string>

#include "bot/BotRun.h"

namespace rv {

// The soak's player: random but plausible input, the same for a given seed. In play it walks,
// runs, turns, looks about, clicks what is in front of it, frees and locks the cursor; on menus
// and HUD screens it presses buttons it sees. It never finishes by itself: the frame count ends
// it, and the invariants are checked by SoakChecks.
class SoakRun : public BotRun {
public:
    explicit SoakRun(std::uint64_t seed);

    void Frame(BotFrame& f) override;
    bool finished() const override { return false; }
    std::string where() const override;

private:
    enum class Act { Walk, Look, Click, Idle, Cursor, Button };

    void Choose(BotFrame& f);
    void PressSomeButton(BotFrame& f);
    float Uniform(float lo, float hi);

    std::mt19937_64 random_;
    Act act_ = Act::Idle;
    float left_ = 0.0f;
    float lookYaw_ = 0.0f;
    float lookPitch_ = 0.0f;
    int scene_ = -1;
    long long acts_ = 0;
};

}  // namespace rv
