#pragma once
#include <cstdint>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace rv {

// Carries the result of the run that just ended (score and report index) from the level to the
// report screen, which consumes both. The first copy lives for the whole run; later copies
// remove themselves.
class ScoreController : public pf::Component {
public:
    static pf::Ref<ScoreController> main;

    std::int32_t currentScore = 0;          // seconds (pages) or dollars (story)
    std::int32_t currentGameModeIndex = 0;  // report index

    // Each returns the value and sets it back to 0.
    std::int32_t ConsumeScore();
    std::int32_t ConsumeGameModeIndex();

    static void DescribeFields(pf::FieldTable<ScoreController>& t);

protected:
    void OnCreate() override;
};

}  // namespace rv
