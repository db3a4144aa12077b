#pragma once
#include "platform/data/FieldTable.h"
#include "platform/math/Vec.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/sequence/Sequence.h"

namespace rv {

// A level change dressed as a walk through a door or hatch: a small set on the player rig,
// inactive until the level change activates it. Its camera glides 6 m forward over 3 s; then the
// loading indicator shows and the real load starts, and the set switches itself off again.
// Every activation starts the glide afresh from the set's origin.
class TransitionEffect : public pf::Component {
public:
    pf::Ref<pf::SceneObject> cameraTransform;  // the set's camera node, moved along its local forward

    static constexpr float kGlideSeconds = 3.0f;
    static constexpr float kGlideMetres = 6.0f;

    virtual void ActivateEffect();

    static void DescribeFields(pf::FieldTable<TransitionEffect>& t);

protected:
    void OnEnable() override;

private:
    pf::Sequence CameraMove();
};

}  // namespace rv
