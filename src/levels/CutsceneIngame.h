#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace rv {

// While enabled, an in-level camera move: the player is locked, the HUD and the Ruveva are
// hidden and the player camera eases after `cameraTransform`. Disabled, it sets the player down
// under the camera where it stopped and gives the controls back (not during a level change,
// whose arrival places the player itself).
class CutsceneIngame : public pf::Component {
public:
    static constexpr float kFollowRate = 15.0f;

    pf::Ref<pf::SceneObject> cameraTransform;

    static void DescribeFields(pf::FieldTable<CutsceneIngame>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsTick() override;

private:
    void TakeOver();
    void PlacePlayerUnderCamera();
    bool reassert_ = false;
};

}  // namespace rv
