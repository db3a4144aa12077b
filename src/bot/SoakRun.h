#pragma once
#include <cstdint>
#include <random>
#include <string>

#include "bot/BotRun.h"
#include "bot/MenuPilot.h"

namespace rv {

// The soak's player: random but plausible input, the same for a given seed. In play it walks,
// runs, turns, looks about, clicks what is in front of it, frees and locks the cursor; on menus
// and HUD screens it presses buttons it sees. It never finishes by itself: the frame count ends
// it, and the invariants are checked by SoakChecks. After a while on the title it takes a way back
// into play (the story, continued or new, or a pages map), so a long soak keeps playing levels
// instead of roaming the menus.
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
    bool OnTitle(BotFrame& f);
    bool CloseOpenPanel(BotFrame& f);
    void StartWayIntoPlay();
    float Uniform(float lo, float hi);

    std::mt19937_64 random_;
    Act act_ = Act::Idle;
    float left_ = 0.0f;
    float lookYaw_ = 0.0f;
    float lookPitch_ = 0.0f;
    int scene_ = -1;
    MenuPilot pilot_;
    bool piloting_ = false;
    bool closing_ = false;       // stepping out of open panels before the way in
    float closeWait_ = 0.0f;
    float titleSeconds_ = 0.0f;  // on the title since the last way into play
    float pilotSeconds_ = 0.0f;  // spent on the current way in
    long long acts_ = 0;
};

}  // namespace rv
