#pragma once
#include <optional>
#include <string>

#include "bot/ReachAndTap.h"
#include "bot/RuvevaWatch.h"
#include "platform/object/Ref.h"

namespace rv {

class InteractiveCloset;

// Hides in a wardrobe when that is the better move, as a player does. A hidden player is safe
// only once the Ruveva's interest has fallen to the shield (7.5 s left): before that it walks
// straight for the closet and seizes whoever is in it. So the bot hides only from a Ruveva that
// hunts without seeing it, when a closet is near and the Ruveva, at its pace, could not come
// within reach before its interest has fallen (with time to spare); or, held up with the Ruveva
// in the way or too low on sanity to keep looking, in any closet that passes the same test.
// It walks there, taps the closet, waits inside until the Ruveva patrols again away from the
// way out, and leaves by the HUD's leave button.
class ClosetHider {
public:
    struct Tuning {
        float grab = 1.9f;             // m at which the Ruveva seizes
        float shield = 7.5f;           // interest (s) at or below which a closet shields
        float hunting = 1.0f;          // interest above which it hunts
        float spareSeconds = 2.0f;     // s it must still need to reach the closet once it is harmless
        float botSpeed = 3.6f;         // m/s the bot walks (it runs on long legs: faster)
        float tapSeconds = 1.5f;       // s the aim and the tap take at the closet
        float nearWithin = 12.0f;      // m of way to a closet worth a hide from a hunt
        float farWithin = 25.0f;       // m of way when held up or low on sanity
        float lowSanity = 30.0f;       // sanity under which looking at it costs too much
        float stallWithin = 10.0f;     // m: a Ruveva this near holds the bot up
        float passClearance = 6.0f;    // m: a way to the closet that passes nearer the Ruveva is not taken
        float leaveClear = 12.0f;      // m of way between the Ruveva and the way out on leaving
        float leaveSeconds = 1.52f;    // s the closet takes to let the player out
        float longestHide = 60.0f;     // s inside after which the bot leaves once the Ruveva patrols
        float giveUpAfter = 20.0f;     // s to get into the closet
        float restAfter = 8.0f;        // s after a hide (or one given up) before the next
        float considerEvery = 0.5f;    // s between looks for a closet
    };

    // Why a hide is worth it.
    enum class Reason { Hunted, Stalled, LowSanity };

    // What the bot knows of the Ruveva for the choice.
    struct Threat {
        float interest = 0.0f;  // s of interest it has left
        float speed = 0.0f;     // m/s it comes at for as long as it hunts
        bool inSight = false;   // a clear line between it and the bot
    };

    ClosetHider() = default;
    explicit ClosetHider(Tuning tuning) : tuning_(tuning) {}

    void SetEnabled(bool on) { enabled_ = on; }
    // One frame. `mayStart`: the run's own move may be broken off now; `stalled`: the run is
    // held up with the Ruveva in its way. True while the hider has the bot's hands.
    bool Frame(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* view, bool mayStart, bool stalled);
    bool busy() const { return step_ != Step::Idle; }

    // The seconds the Ruveva would still need to come within reach of the closet after the bot
    // is inside and its interest has fallen to the shield: `gap` is its way to the closet's way
    // out, `botSeconds` the time the bot needs to be inside. Negative: it would seize the bot.
    float SpareSeconds(const Threat& threat, float gap, float botSeconds) const;

private:
    enum class Step { Idle, Going, Inside, Leaving };
    struct Choice {
        InteractiveCloset* closet = nullptr;
        float spare = 0.0f;
        float way = 0.0f;
    };

    std::optional<Threat> Look() const;
    std::optional<Reason> WhyHide(BotFrame& f, const Threat& threat, bool stalled) const;
    // The closet that leaves the most time in hand, within `within` m of way; none when none is safe.
    std::optional<Choice> Choose(const BotEyes::Pose& pose, const pf::Vec3& ruveva, const Threat& threat,
                                 float within) const;
    float Spare(const InteractiveCloset& closet, const BotEyes::Pose& pose, const pf::Vec3& ruveva,
                const Threat& threat, float* way = nullptr) const;
    bool TryStart(BotFrame& f, const BotEyes::Pose& pose, bool stalled);
    bool GoingFrame(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* view);
    bool InsideFrame(BotFrame& f);
    bool LeavingFrame(BotFrame& f);
    // The Ruveva lets the bot out: it patrols (or is gone) and keeps away from the way out (less
    // far once the bot has been inside for long).
    bool ClearToLeave(bool longInside) const;
    float RuvevaWayOut() const;
    void Stop(BotFrame& f, const std::string& why);
    void Next(Step step);

    Tuning tuning_;
    bool enabled_ = true;
    Step step_ = Step::Idle;
    pf::Ref<InteractiveCloset> closet_;
    std::string closetName_;
    ReachAndTap tap_;
    float timer_ = 0.0f;
    float rest_ = 0.0f;
    float sinceConsider_ = 1e9f;
};

}  // namespace rv
