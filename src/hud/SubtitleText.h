#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace rv {

// Sizes a subtitle or prompt line by the player's subtitle-size setting: the text element on the
// same object keeps its authored size times the setting, following a change at once.
class SubtitleText : public pf::Component {
public:
    static void DescribeFields(pf::FieldTable<SubtitleText>&) {}

protected:
    void OnCreate() override;
    void OnEnable() override { Apply(); }
    void OnFrameTick() override { Apply(); }

private:
    void Apply();

    int authoredSize_ = 0;
    float appliedScale_ = 1.0f;
};

}  // namespace rv
