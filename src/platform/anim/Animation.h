#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationState.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace pf {

class AnimationSystem;

// Plays authored clips on its object (and named children) by clip name: Play, CrossFade, Stop.
// A clip that does not loop stops at its end and rewinds, leaving the object in its last pose; a
// looping one plays until stopped. Time is game time (it stands still at time scale 0).
class Animation : public Component {
public:
    std::shared_ptr<AnimationClip> clip;                // the default clip
    std::vector<std::shared_ptr<AnimationClip>> clips;  // every clip it can play, by name
    bool playAutomatically = true;                      // plays `clip` when enabled

    // Plays the default clip; false when there is none.
    bool Play();
    // Plays the named clip at full weight and stops the others at once. A clip that already
    // plays goes on from where it is (Stop first to start it over). False (logged) when there is
    // no such clip.
    bool Play(const std::string& name);
    // Fades the named clip in over `fadeLength` seconds (from its start when it was not playing)
    // and the other playing clips out, stopping them once faded.
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    // Stops and rewinds every clip (the object keeps its pose).
    void Stop();
    void Stop(const std::string& name);
    void Rewind(const std::string& name);

    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // Adds a clip under a name of its own (replacing one of that name).
    void AddClip(std::shared_ptr<AnimationClip> added, const std::string& name);
    AnimationClip* GetClip(const std::string& name);
    // The clip's length in seconds; 0 when there is no such clip.
    float ClipLength(const std::string& name);
    // The playback of a clip (time, speed, weight), or nullptr.
    AnimationState* GetState(const std::string& name);

    // Moves time on by `deltaTime`, fades, and poses the objects; the animation service calls it
    // once a frame after the frame ticks.
    void Advance(float deltaTime);

    static void DescribeFields(FieldTable<Animation>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AnimationState* FindState(const std::string& name);
    AnimationState* StateFor(const std::shared_ptr<AnimationClip>& c);
    void Start(AnimationState& s);
    static void Halt(AnimationState& s);

    std::vector<std::unique_ptr<AnimationState>> states_;
    PoseMixer mixer_;
    AnimationSystem* system_ = nullptr;
};

}  // namespace pf
