#pragma once
#include <memory>
#include <vector>

#include "persistence/SavedInteractive.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelInstance.h"

namespace rv {

// Base of every object the player uses by tapping it (tag "Interactive"). It owns what they all
// share: the range cue (glow and tap icon while the player's camera is near), the tap entry point
// with its guards, the in-use latch that makes the object ignore taps while its action runs, the
// interact sound and the state code the story save records.
class Interactive : public pf::Component, public SavedInteractive {
public:
    int interactiveState = 0;
    bool interactiveInUse = false;
    pf::Ref<pf::AudioSource> audioSource;
    std::shared_ptr<pf::AudioClip> interactSound;
    pf::Ref<pf::MeshRenderer> baseMaterial;
    std::vector<pf::Ref<pf::MeshRenderer>> additionalMaterials;
    // A modelled prop glows on every part and material; if unset, the model on the same scene
    // object is taken on first tick (as the renderer is).
    pf::Ref<pf::ModelInstance> baseModel;
    std::vector<pf::Ref<pf::ModelInstance>> additionalModels;
    bool useInteractiveSound = true;
    bool interactiveRangeDisplayActive = false;
    pf::Ref<pf::SceneObject> tapIcon;
    bool useTapIcon = false;
    float interactiveRange = 3.0f;  // metres from the player camera
    bool alwaysCheckRange = false;

    static constexpr const char* kHighlightProperty = "_HighlightGlow";
    static constexpr const char* kTapIconTemplate = "TapIcon";

    virtual void PostStart() {}
    // The base action every override calls first: sound, latch set, cue off.
    virtual void Interact();
    virtual void SetInteractiveReady() { interactiveInUse = false; }
    virtual void PlayInteractSound();
    // Brings the object to a recorded state silently; the base has no states.
    void SetState(std::int32_t) override {}
    // Records the new state code in the live save record.
    virtual void UpdateAndSaveState(int setTo);
    // Hands the current state code to the live save record; an object without a UID id is
    // never recorded (logged instead).
    void RecordState();
    std::int32_t SavedInteractiveState() const override { return interactiveState; }

    void InstanceTapIcon();
    void ClearHighlight();
    bool CheckInteractiveRange();
    // The tap entry point: ignored while the player is busy or the object is in use.
    void TouchInteractive();
    // A desktop mouse press on the collider; ignored while the look is locked (in a closet).
    bool AcceptsMousePress();
    void CheckTutorial();
    void DisableInteractive() { interactiveInUse = true; }

    void OnMouseDown() override;

    static void DescribeFields(pf::FieldTable<Interactive>& t);

protected:
    void OnFirstTick() override;
    void OnPhysicsTick() override;

private:
    void SetGlow(float value);
    void SetTapIconActive(bool active);
};

}  // namespace rv
