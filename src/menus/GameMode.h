#pragma once
#include <cstdint>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/sequence/Sequence.h"

namespace rv {

// Says whether the level is played in story mode or pages mode. In pages mode it turns the HUD
// into the pages HUD on first tick and ends the run when the eighth page is collected.
class GameMode : public pf::Component {
public:
    static pf::Ref<GameMode> main;

    std::int32_t pagesLevelIndex = 1;  // report index of this map, 1 to 4
    bool isPagesMode = false;

    void ConfigureMode();
    // The eighth page: the result goes to the report screen, which loads 8 s later.
    void EndPagesGame(int t);

    static void DescribeFields(pf::FieldTable<GameMode>& t);

protected:
    void OnCreate() override;
    void OnFirstTick() override;

private:
    pf::Sequence EndPagesGameTimed();
};

}  // namespace rv
