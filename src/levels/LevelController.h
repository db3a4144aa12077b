#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/math/Vec.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/sequence/Sequence.h"

namespace rv {

// A level's own settings: its name, where arriving players are placed, its ambient sounds
// (faded in on start and out on exit) and its camera options. Each level brings its own and the
// newest one takes the static field.
class LevelController : public pf::Component {
public:
    static pf::Ref<LevelController> main;

    std::string levelName;    // shown in upper case on arrival when not empty
    bool useDreamFx = false;  // copied to the player on the level's first tick
    std::vector<pf::Ref<pf::AudioSource>> fadeSources;
    std::vector<float> fadeSourcesTarget;  // each fade source's authored volume
    float cameraOverrideClipping = 0.0f;   // 0: the camera's default far clip
    bool ignoreSettingSkybox = false;
    bool isVaultLevel = false;
    bool playerInVault = false;
    std::vector<pf::Ref<pf::SceneObject>> spawnPoints;
    // A player who stood in the level and is now this far below its lowest floor, or this far
    // outside its solid colliders, has fallen through a hole: they are put back at the spawn point
    // they last arrived at, and an error line names the level and the place.
    float fallMargin = 10.0f;  // metres

    // Fades the level's sounds out within about a second.
    void ExitAudioFade();
    // Only a vault level keeps track of the player being inside the vault.
    void SetPlayerInVault(bool setTo);
    // Whether a point lies outside the level's solid geometry by more than `fallMargin` (false
    // while the level has no solid geometry).
    bool IsOutOfLevel(const pf::Vec3& point);

    static void DescribeFields(pf::FieldTable<LevelController>& t);

protected:
    void OnCreate() override;
    void OnFirstTick() override;
    void OnPhysicsTick() override;

private:
    // The player camera's far clip and clearing for this level.
    void ApplyCameraClip() const;
    pf::Sequence FadeSourcesTimed(bool fadeIn);
    // The box around the level's solid colliders, measured once on the first check.
    void MeasureBounds();
    void CatchFallenPlayer();
    pf::SequenceHandle fade_;
    bool boundsMeasured_ = false;
    bool hasBounds_ = false;
    bool playerInside_ = false;  // the player stood inside the level at the last check
    pf::Vec3 boundsMin_{0.0f};
    pf::Vec3 boundsMax_{0.0f};
};

}  // namespace rv
