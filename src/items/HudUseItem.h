#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/data/FieldTable.h"
#include "platform/data/Template.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace rv {

// The first-person hands using one kind of consumable: a scene object of the player rig that is
// inactive between uses. A use shows and animates the hands for `usageTime` seconds while the
// player can neither move nor look and the HUD is hidden, steers the camera toward `camAttach`,
// and at `activationTime` spawns the kind's powerup (if it has one) under the player.
class HudUseItem : public pf::Component {
public:
    pf::Ref<pf::SceneObject> camAttach;  // the point of the hands' animation the camera follows
    std::shared_ptr<pf::AudioClip> playSound;
    float usageTime = 3.0f;       // seconds
    float activationTime = 1.5f;  // seconds into the sequence
    bool activated = false;       // the powerup was spawned in this sequence
    bool flashSanityDisplayOnEnd = false;
    std::shared_ptr<pf::Template> spawnPowerup;  // none for kinds without a timed effect
    float currentTime = 0.0f;

    static constexpr float kCameraFollowRate = 45.0f;

    void StartUsage();
    // Spawns the powerup at the world origin, starts it, and hangs it under the player.
    virtual void ActivateItem();
    // Puts the hands away and gives the player and the HUD back; nothing on a sequence that is
    // not running.
    void Cancel();
    void EndUsage() { Cancel(); }
    bool IsRunning() const { return object().activeSelf(); }

    static void DescribeFields(pf::FieldTable<HudUseItem>& t);

protected:
    void OnFrameTick() override;
    void OnPhysicsTick() override;
};

}  // namespace rv
