#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace rv {

// Names the keyboard and mouse inputs the player's parts ask for, read from this frame's input.
// The first one takes the static field; a second leaves it alone.
class InputController : public pf::Component {
public:
    static pf::Ref<InputController> main;

    float GetInputHorizontalAxis() const;  // "Horizontal", -1..1
    float GetInputVerticalAxis() const;    // "Vertical", -1..1
    // Space went down since the last physics tick (the jump is read there: a press on a frame
    // that runs no physics tick waits for the next one).
    bool GetInputJump() const;
    bool GetRun() const;                   // Left Shift held
    bool GetInputUse() const;              // E went down
    bool GetPrimaryFire() const;           // left mouse button went down
    bool GetAltFire() const;               // right mouse button went down
    bool GetAltFireHeld() const;           // right mouse button held

    static void DescribeFields(pf::FieldTable<InputController>&) {}

protected:
    void OnCreate() override;
};

}  // namespace rv
