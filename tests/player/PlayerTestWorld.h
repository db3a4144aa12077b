#pragma once
#include <memory>
#include <string>

#include "platform/input/ScriptedInputSource.h"
#include "platform/math/Vec.h"
#include "platform/runtime/Runtime.h"
#include "platform/object/SceneObject.h"

namespace pf {
class CharacterMotor;
class Camera;
}

namespace pf {
class Text;
}

namespace rv {
class UiController;
class UiVitals;
class PlayerController;
class PlayerMove;
class PlayerLook;
class PlayerVitals;
class InputController;
}

namespace rvtest {

// The parts of a player rig built in code, as the rig template lays them out: the rig root, the
// player object (yaw node, motor, hub, movement, look, vitals), the pitch node and the camera.
struct TestRig {
    pf::SceneObject* root = nullptr;
    pf::SceneObject* player = nullptr;
    pf::SceneObject* pitch = nullptr;
    pf::SceneObject* camera = nullptr;
    rv::PlayerController* hub = nullptr;
    rv::PlayerMove* move = nullptr;
    rv::PlayerLook* look = nullptr;
    rv::PlayerVitals* vitals = nullptr;
    pf::CharacterMotor* motor = nullptr;
};

// The HUD pieces the player fills, built in code on a screen canvas.
struct TestHud {
    pf::SceneObject* root = nullptr;
    rv::UiController* ui = nullptr;
    rv::UiVitals* vitals = nullptr;
    pf::Text* sanity = nullptr;
    pf::Text* fortune = nullptr;
    pf::Text* fortuneOffset = nullptr;
    pf::Text* generic = nullptr;
    pf::Text* key = nullptr;
    pf::Text* tutorial = nullptr;
    pf::Text* pagesTime = nullptr;
    pf::Text* pagesCollected = nullptr;
};

// A headless runtime with every engine service, the game's component types, an input
// controller, and helpers to put solids, a player rig and input events into it.
class PlayerTestWorld {
public:
    static constexpr float kStep = 0.02f;
    static constexpr float kEyeHeight = 0.7f;       // pitch node above the player object
    static constexpr float kBodyHalfHeight = 0.9f;  // the player object stands this high above its feet

    explicit PlayerTestWorld(pf::RuntimeOptions options = {});
    ~PlayerTestWorld();

    pf::Runtime& rt() { return *rt_; }
    pf::ScriptedInputSource& input() { return *input_; }

    pf::SceneObject& Box(const std::string& name, const pf::Vec3& centre, const pf::Vec3& size,
                         const std::string& tag = "Untagged");
    pf::SceneObject& Floor(float top = 0.0f, float width = 60.0f);
    // A rig whose feet stand at `feet`, facing +Z.
    TestRig MakeRig(const pf::Vec3& feet);

    // A HUD with its vitals labels and prompts, and the string table behind them.
    TestHud MakeHud();

    // Frames of one physics step each.
    void Step(int steps = 1);
    // The next frame gets this event.
    void Push(const pf::InputEvent& e) { input_->Push(e); }
    void Key(pf::KeyCode key, bool down);
    void Touch(pf::InputEvent::Kind kind, int finger, pf::Vec2 position);
    void SetTouchMode(bool touch);

private:
    std::unique_ptr<pf::Runtime> rt_;
    pf::ScriptedInputSource* input_ = nullptr;
};

}  // namespace rvtest
