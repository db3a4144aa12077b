#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Contact.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace rv {

// A volume in which a Ruveva figure stands and the picture turns to the dream look while the
// player is inside it.
class EndgameRuveva : public pf::Component {
public:
    pf::Ref<pf::SceneObject> ruvevaObject;

    void OnTriggerEnter(const pf::Contact& contact) override;
    void OnTriggerExit(const pf::Contact& contact) override;

    static void DescribeFields(pf::FieldTable<EndgameRuveva>& t);

private:
    void SetInside(bool inside);
};

}  // namespace rv
