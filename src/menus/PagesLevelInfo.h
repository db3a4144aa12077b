#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Button.h"

namespace rv {

// One pages map on the title screen's map selection: its preview background and its button.
struct PagesLevelInfo {
    pf::Ref<pf::SceneObject> backgroundDisplay;
    pf::Ref<pf::Button> buttonDisplay;

    static void DescribeFields(pf::FieldTable<PagesLevelInfo>& t) {
        t.Field("backgroundDisplay", &PagesLevelInfo::backgroundDisplay);
        t.Field("buttonDisplay", &PagesLevelInfo::buttonDisplay);
    }
};

}  // namespace rv
