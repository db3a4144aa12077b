#pragma once
#include <cstdint>
#include <optional>

#include "bot/BotRun.h"

namespace rv {

// Deals with the Ruveva the way a player does. It moves only while it is looked at and looking
// drains sanity, but it starts from a standstill each time it is frozen: so the bot keeps it
// just beyond the edge of the view while it walks on (backwards or sideways, running), and
// flicks it into view for a moment -- one frozen tick -- whenever it could otherwise come within
// reach before the next flick lands. Far off or out of sight, the view is the bot's own again.
class RuvevaWatch {
public:
    struct Tuning {
        float grab = 1.9f;          // m at which it seizes
        float margin = 0.4f;        // m kept beyond that
        float accel = 12.0f;        // m/s/s it picks up speed from a standstill
        float reserve = 0.06f;      // s kept in hand beyond the flick's own time
        float holdWithin = 0.35f;   // s of reach within which no aim may take the view
        float watchWithin = 3.0f;   // s of reach within which it watches at all
        float inset = 9.0f;         // degrees inside the view's edge a flick brings it
        float outset = 7.0f;        // degrees beyond the edge it is held between flicks
        float tooClose = 2.7f;      // m: closer than this the bot steps straight back
        float standoff = 4.5f;      // m: it is frozen here on a fast approach, and stepped back from within
        float sightDistance = 22.0f;  // m beyond which nobody sees it
        float retreatLength = 6.0f;   // m of a step back
        float retreatEvery = 0.4f;    // s between choices of where to step back to
        float glanceEvery = 3.5f;     // s between looks back at a hunting Ruveva out of view (0: never)
        float glanceJitter = 1.5f;    // s either way, drawn from the seed
        float glanceWithin = 20.0f;   // m (flat) within which it could be closing behind
        float glanceLength = 0.4f;    // s a look back lasts at most (it ends once the view holds it)
    };

    // What a player can tell of the Ruveva at a glance.
    struct Sight {
        pf::Vec3 position{0.0f};
        float speed = 0.0f;     // m/s now
        float closing = 0.0f;   // m/s the bot itself walks towards it
        float topSpeed = 6.5f;  // m/s it can reach, its pace after the pages found
        bool inSight = false;   // a clear line between it and the player
        bool frozen = false;    // stands still, looked at
        bool seen = false;      // the view holds it this tick
        bool effigy = false;    // held by an effigy: harmless for now
        bool waiting = false;   // stands where it is until it first sees the player
        bool hunting = false;   // it has the player's scent: it sees them or still tracks them
        // It cannot come for the bot yet: held by an effigy, or waiting and no line to the bot.
        bool harmless() const { return effigy || (waiting && !inSight); }
    };

    enum class Mode { Free, Edge, Glance };

    // How the view is to be held this frame, for the walker and the tap.
    struct View {
        pf::Vec3 lookAt{0.0f};                // the point to centre the view on
        pf::Vec3 seeAt{0.0f};                 // the point to centre on to keep it in view, frozen
        pf::Vec3 ruveva{0.0f};                // where it stands
        pf::Vec3 eyes{0.0f};                  // the point of it that must be in view to freeze it
        float keepWithin = 35.0f;             // degrees off the view's centre that still hold it
        float keepWithinPitch = 25.0f;        // the same up and down
        float keepOut = 1.9f;                 // m: it seizes within this; no step may lead nearer
        float reach = 1e9f;                   // s before it could be on the bot
        bool frozen = false;                  // it stands, held by the view
        bool hold = false;                    // no aiming elsewhere: it could be on the bot soon
        std::optional<pf::Vec3> retreatTo;    // right upon it: step back to here, off its way
    };

    RuvevaWatch() = default;
    explicit RuvevaWatch(Tuning tuning) : tuning_(tuning) {}

    void SetEnabled(bool on) { enabled_ = on; }
    // The seed of the bot's own small choices (when it looks back).
    void SetSeed(std::uint64_t seed) { random_ = seed * 0x9E3779B97F4A7C15ull + 1; }
    // Where the bot is going: a step back leans that way.
    void SetGoal(std::optional<pf::Vec3> goal) { goal_ = goal; }
    // The view for this frame, when the Ruveva needs minding.
    std::optional<View> Frame(BotFrame& f, const BotEyes::Pose& pose);
    bool tooClose() const { return tooClose_; }
    // The Ruveva could come for the bot, now or once an effigy lets it go: it hunts or stands
    // within `within` m of `feet`. No time to stand about.
    static bool Stirring(const pf::Vec3& feet, float within);
    Mode mode() const { return mode_; }

    // Seconds until something at `speed` (m/s) that picks up `accel` up to `topSpeed` covers `gap`.
    static float TimeToReach(float gap, float speed, float topSpeed, float accel);
    // The mode for one frame: `halfWidth` is half the view's width in degrees, `frame` one
    // frame's seconds, `turnPerFrame` the most degrees the view turns in a frame.
    Mode Decide(const Sight& sight, const BotEyes::Pose& pose, float halfWidth, float frame, float turnPerFrame) const;
    // The yaw that puts the Ruveva at the view's edge (inside for a flick, beyond when held), on
    // the side the view is on now.
    float EdgeYaw(const Sight& sight, const BotEyes::Pose& pose, float halfWidth, Mode mode) const;
    // One frame of the looks back: true while the bot looks over its shoulder at a Ruveva that
    // hunts it out of view, every few seconds (the seed moves each wait), until the view holds it.
    bool GlanceBack(const Sight& sight, const BotEyes::Pose& pose, float dt);

private:
    static std::optional<Sight> Look();
    // A number in [-1, 1) from the seed.
    float Jitter();
    // An open spot a few metres off, away from the Ruveva, reachable in a straight line.
    std::optional<pf::Vec3> Retreat(const pf::Vec3& feet, const pf::Vec3& ruveva);

    Tuning tuning_;
    bool enabled_ = true;
    bool tooClose_ = false;
    bool announced_ = false;
    Mode mode_ = Mode::Free;
    std::optional<pf::Vec3> retreat_;
    std::optional<pf::Vec3> goal_;
    std::optional<pf::Vec3> lastFeet_;
    float closing_ = 0.0f;
    float sinceRetreat_ = 1e9f;
    std::uint64_t random_ = 1;
    float sinceSeen_ = 0.0f;
    float nextGlance_ = 0.0f;
    float glanceLeft_ = 0.0f;
};

}  // namespace rv
