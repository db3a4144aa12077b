#pragma once
#include <vector>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Contact.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace rv {

// A small volume that switches objects on the first time the player walks in, once per level
// load, and may remove itself afterwards. Not saved.
class ActivateOnCollide : public pf::Component {
public:
    bool triggered = false;
    std::vector<pf::Ref<pf::SceneObject>> activateOnHit;
    bool destroyPost = false;

    void OnTriggerEnter(const pf::Contact& contact) override;

    static void DescribeFields(pf::FieldTable<ActivateOnCollide>& t);
};

}  // namespace rv
