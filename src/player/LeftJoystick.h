#pragma once
#include <array>

#include "platform/data/FieldTable.h"
#include "platform/math/Vec.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"

namespace rv {

class PlayerMove;

// The on-screen movement joystick in the left half of the screen: it turns the finger on its pad
// into a direction of length at most 1, tells the look code which finger belongs to movement,
// and blocks taps on the world for a moment after that finger lifts. Its own image is the pad;
// the image of its first child is the knob. It belongs to touch mode: in desktop mode the pad and
// knob are not drawn and it takes no presses (the HUD still shows and hides its object as it
// likes; the mode only switches the two images).
class LeftJoystick : public pf::Component,
                     public pf::PointerDownHandler,
                     public pf::DragHandler,
                     public pf::PointerUpHandler {
public:
    bool joystickStaysInFixedPosition = false;  // false: the pad follows a finger past its rim
    int joystickHandleDistance = 4;             // the knob travels pad size / this
    pf::Ref<pf::Image> bgImage;
    pf::Ref<pf::Image> joystickKnobImage;
    pf::Vec3 inputVector{0.0f};
    pf::Vec3 unNormalizedInput{0.0f};
    std::array<pf::Vec3, 4> fourCornersArray{};
    pf::Vec2 bgImageStartPosition{0.0f};

    pf::Vec3 GetInputDirection() const { return pf::Vec3(inputVector.x, inputVector.y, 0.0f); }
    // The same as the finger lifting.
    void ResetPointer();

    void OnPointerDown(const pf::PointerEvent& e) override;
    void OnDrag(const pf::PointerEvent& e) override;
    void OnPointerUp(const pf::PointerEvent& e) override;

    static void DescribeFields(pf::FieldTable<LeftJoystick>& t);

protected:
    void OnEnable() override { ShowForInputMode(); }
    void OnFirstTick() override;
    void OnFrameTick() override { ShowForInputMode(); }

private:
    void ShowForInputMode();
    pf::Image* KnobImage() const;
    void MovePad(const pf::Vec2& delta);
    void SetKnob(const pf::Vec2& anchoredPosition);
    static PlayerMove* Mover();
};

}  // namespace rv
