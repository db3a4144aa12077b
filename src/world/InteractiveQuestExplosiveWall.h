#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/sequence/Sequence.h"
#include "world/Interactive.h"

namespace rv {

// A wall blown away with dynamite (used up at the tap) lit by the lighter (kept): the fuse burns
// 8 s, the blast flashes, the wall is gone and the Ruveva comes for the player once the smoke
// settles. Records 5.
class InteractiveQuestExplosiveWall : public Interactive {
public:
    static constexpr const char* kDynamite = "Dynamite";
    static constexpr const char* kLighter = "Lighter";
    static constexpr int kNeedToolText = 207;     // "I need something to break this..."
    static constexpr int kNeedLighterText = 208;  // "I need a lighter..."
    static constexpr int kPlantedText = 209;      // "Dynamite planted!"
    static constexpr float kRefusalSeconds = 2.5f;
    static constexpr float kPlantedSeconds = 0.5f;
    static constexpr int kFuseSeconds = 7;         // after the first second
    static constexpr float kFlashSeconds = 0.1f;
    static constexpr float kCinematicAfterBlast = 7.15f;
    static constexpr int kStateBlown = 5;

    std::shared_ptr<pf::AudioClip> soundWick;
    std::shared_ptr<pf::AudioClip> soundExplosion;
    pf::Ref<pf::SceneObject> fxExplosion;
    pf::Ref<pf::SceneObject> wallToRemove;
    pf::Ref<pf::SceneObject> dynamiteObject;
    pf::Ref<pf::SceneObject> cinematicObject;
    pf::Ref<pf::SceneObject> explosionLight;

    void Interact() override;
    void SetState(std::int32_t state) override;

    static void DescribeFields(pf::FieldTable<InteractiveQuestExplosiveWall>& t);

private:
    pf::Sequence ExplodeSequence();
};

}  // namespace rv
