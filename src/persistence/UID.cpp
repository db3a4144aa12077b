/*
 * Looks up save ids through the UID component and logs objects whose id was left at 0.
 */
#include "persistence/UID.h"

#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"

namespace rv {

std::int32_t UID::IdOf(const pf::Component& component) {
    const UID* uid = component.GetComponent<UID>();
    // A UID still at 0 gives the same answer as no UID at all.
    return uid ? uid->id : 0;
}

void UID::OnFirstTick() {
    if (id == 0) pf::Log::Error("NO UID ON OBJECT: " + name());
}

void UID::DescribeFields(pf::FieldTable<UID>& t) { t.Field("id", &UID::id); }

}  // namespace rv
