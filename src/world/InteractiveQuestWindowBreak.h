#pragma once
#include "world/Interactive.h"

namespace rv {

// A window the player climbs through into another level (a plain fade).
class InteractiveQuestWindowBreak : public Interactive {
public:
    static constexpr int kTransition = 1;

    int loadLevel = 0;       // scene index
    int loadLevelSpawn = 0;  // spawn point there

    void Interact() override;

    static void DescribeFields(pf::FieldTable<InteractiveQuestWindowBreak>& t);
};

}  // namespace rv
