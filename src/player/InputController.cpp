/*
 * Answers each query from one fixed key, button or axis of the platform input and keeps no input
 * state of its own. Callers reach the component through `main`, claimed on creation.
 */
#include "player/InputController.h"

#include "core/Singleton.h"
#include "platform/input/Input.h"

namespace rv {

pf::Ref<InputController> InputController::main;

void InputController::OnCreate() { ClaimSingleton(main, this); }

float InputController::GetInputHorizontalAxis() const { return pf::Input::GetAxis("Horizontal"); }
float InputController::GetInputVerticalAxis() const { return pf::Input::GetAxis("Vertical"); }
bool InputController::GetInputJump() const { return pf::Input::GetKeyDownSinceLastPhysicsTick(pf::KeyCode::Space); }
bool InputController::GetRun() const { return pf::Input::GetKey(pf::KeyCode::LeftShift); }
// Unlike the jump, this press does not wait for a physics tick, so it should be read every frame.
bool InputController::GetInputUse() const { return pf::Input::GetKeyDown(pf::KeyCode::E); }
bool InputController::GetPrimaryFire() const { return pf::Input::GetMouseButtonDown(pf::MouseButton::Left); }
bool InputController::GetAltFire() const { return pf::Input::GetMouseButtonDown(pf::MouseButton::Right); }
bool InputController::GetAltFireHeld() const { return pf::Input::GetMouseButton(pf::MouseButton::Right); }

}  // namespace rv
