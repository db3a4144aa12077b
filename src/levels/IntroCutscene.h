#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Text.h"

namespace rv {

// The opening title card: its two lines fade to transparent black over a second and a half,
// then the new story's intro at the gate loads.
class IntroCutscene : public pf::Component {
public:
    static constexpr float kCardSeconds = 1.5f;
    static constexpr int kIntroScene = 13;

    pf::Ref<pf::Text> text1;
    pf::Ref<pf::Text> text2;
    float t = 0.0f;

    static void DescribeFields(pf::FieldTable<IntroCutscene>& t);

protected:
    void OnFirstTick() override;

private:
    pf::Sequence CardTimed();
};

}  // namespace rv
