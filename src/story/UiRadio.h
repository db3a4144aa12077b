#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace rv {

// The HUD's radio box, where the accomplice's voiced lines play with their subtitles. The HUD
// holds it for the story triggers; its conversations come with the radio talk.
class UiRadio : public pf::Component {
public:
    bool radioInUse = false;  // a conversation is playing

    static void DescribeFields(pf::FieldTable<UiRadio>&) {}
};

}  // namespace rv
