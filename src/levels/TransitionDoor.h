#pragma once
#include "levels/TransitionEffect.h"
#include "platform/audio/AudioSource.h"

namespace rv {

// The door transition set: on top of the camera glide the leaves (one, or two for a double
// door) swing open 90 degrees in opposite directions over 1.5 s, half a second into the glide,
// with the door's sound.
class TransitionDoor : public TransitionEffect {
public:
    static constexpr float kSwingDelay = 0.5f;
    static constexpr float kSwingSeconds = 1.5f;
    static constexpr float kClosedAngle = -180.0f;

    pf::Ref<pf::SceneObject> door;           // the main leaf
    pf::Ref<pf::SceneObject> doorSecondary;  // the second leaf of a double door
    pf::Ref<pf::AudioSource> sourceToPlay;

    void ActivateEffect() override;

    static void DescribeFields(pf::FieldTable<TransitionDoor>& t);

private:
    pf::Sequence DoorOpen();
};

}  // namespace rv
