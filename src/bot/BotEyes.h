#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"

namespace pf {
class SceneObject;
class World;
}  // namespace pf

namespace rv {

class Powerup;

// What the bot sees of the game to plan its next move: where it stands and looks, the level,
// the Ruveva, and the buttons and texts on screen. It reads; it never changes anything.
class BotEyes {
public:
    struct Pose {
        pf::Vec3 feet{0.0f};  // the rig's position
        pf::Vec3 eye{0.0f};   // the main camera's position
        float yaw = 0.0f;     // degrees, unbounded
        float pitch = 0.0f;   // degrees, up positive
    };

    explicit BotEyes(pf::World& world) : world_(world) {}

    // The player's pose, when a rig stands in the level.
    std::optional<Pose> pose() const;
    int scene() const;
    // True in a level (a scene with a level controller), false on cards, cutscenes and menus.
    bool inLevel() const;
    // The level's Ruveva while it is switched on.
    std::optional<pf::Vec3> ruveva() const;
    bool ruvevaSeen() const;
    bool grabbed() const;
    float sanity() const;
    // The screen point of the centre of an active, interactable button showing `label` (case
    // ignored), if one is on screen.
    std::optional<pf::Vec2> FindButton(std::string_view label) const;
    // The screen point of the centre of a UI element, while it is active.
    std::optional<pf::Vec2> ScreenCentre(const pf::SceneObject& element) const;
    bool cursorLocked() const;
    // True when a visible text on screen contains `text`.
    bool Showing(std::string_view text) const;
    // The active object of that name (the one nearest `near` where several share it).
    pf::SceneObject* FindObject(std::string_view name, const pf::Vec3* near = nullptr) const;

    // The yaw and pitch (degrees) that look from `from` at `to`.
    static float YawTowards(const pf::Vec3& from, const pf::Vec3& to);
    static float PitchTowards(const pf::Vec3& from, const pf::Vec3& to);
    // The signed smallest turn from one yaw to another, -180..180.
    static float TurnBetween(float fromYaw, float toYaw);
    static float FlatDistance(const pf::Vec3& a, const pf::Vec3& b);
    // The powerups running now (the HUD's countdowns show them to a player).
    static std::vector<const Powerup*> RunningPowerups();

private:
    pf::World& world_;
};

}  // namespace rv
