#pragma once
#include <string>

#include "core/TutorialPrompt.h"
#include "story/Trigger.h"

namespace rv {

// Shows a tutorial line (an authored text, not looked up) whose kind decides what clears it.
class TriggerTutorialSetText : public Trigger {
public:
    std::string setText;
    TutorialPrompt prompt = TutorialPrompt::None;

    void TriggerActivate() override;

    static void DescribeFields(pf::FieldTable<TriggerTutorialSetText>& t);
};

}  // namespace rv
