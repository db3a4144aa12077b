#pragma once
#include <vector>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace rv {

// The end of the story in the house level: entered with the endgame flag up, it wakes the
// endgame's actors and the accomplice's endgame line; with all four vault keys found (and no
// endgame yet) it lays out the secret letter. On desktop the P key jumps to the endgame.
class Endgame : public pf::Component {
public:
    static constexpr int kEndgameRadioLine = 23;

    pf::Ref<pf::SceneObject> secretLetter;
    std::vector<pf::Ref<pf::SceneObject>> endgameActors;

    void ActivateEndgame();

    static void DescribeFields(pf::FieldTable<Endgame>& t);

protected:
    void OnFirstTick() override;
    void OnFrameTick() override;
};

}  // namespace rv
