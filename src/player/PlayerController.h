#pragma once
#include "persistence/SavedPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/math/Vec.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/UiAction.h"

namespace rv {

class HudWeaponController;
class InteractiveCloset;
class PlayerCombat;
class PlayerLook;
class PlayerMove;
class PlayerVitals;

// The hub of the first-person player, on the player object of the player rig. It owns the order
// of the player's parts: its frame tick collects look input, its physics tick drains sanity while
// the Ruveva is looked at, then moves, turns the view and shakes the camera. It answers whether
// the player is busy in a full-screen element, glues the camera to the Ruveva's hand while the
// player is seized and runs the restart after death. The first rig keeps itself across scene
// loads; a rig found in a later scene destroys itself.
class PlayerController : public pf::Component, public SavedPlayer {
public:
    static pf::Ref<PlayerController> main;

    pf::Ref<pf::SceneObject> cameraTransform;  // the player camera's node
    pf::Ref<HudWeaponController> hudWeaponController;
    pf::Ref<PlayerLook> playerLookComponent;
    pf::Ref<PlayerMove> playerMoveComponent;
    pf::Ref<PlayerCombat> playerCombatComponent;
    pf::Ref<PlayerVitals> playerVitalsComponent;
    pf::Ref<pf::Camera> thisCamera;            // taken from cameraTransform on creation
    pf::Ref<InteractiveCloset> currentCloset;
    bool useDreamFx = false;
    bool isEndgame = false;
    pf::Ref<pf::AudioSource> audioSourceSanityDrain;  // looping; the hub sets its volume to 0 or 1
    int loadLevelRequested = 0;
    int loadLevelRequestedSpawn = 0;
    int createdOnLevel = 0;
    bool beingGrabbedByRuveva = false;         // set once, never cleared
    bool cameraIsAnimating = false;            // another part drives the camera: no shake
    pf::Vec3 shakeTarget{0.0f};
    float cameraShake = 0.0f;                  // amplitude, degrees
    float cameraShakeTime = 0.0f;              // seconds the amplitude is still held
    bool powerupProtectedBySanityProtect = false;
    bool powerupAdrenalineActive = false;
    pf::Ref<pf::SceneObject> playerAvatar;     // the body, seen only through security cameras
    pf::Ref<pf::SceneObject> transitionDoor;
    pf::Ref<pf::SceneObject> transitionDoorDouble;
    pf::Ref<pf::SceneObject> transitionAtticDoor;

    static constexpr float kSanityDrainPerSecond = 8.0f;
    static constexpr float kShakeDecayPerSecond = 3.0f;
    static constexpr float kShakeFollowRate = 15.0f;
    static constexpr float kGrabCameraRate = 15.0f;

    void LeaveCloset();
    bool IsBusy() const;
    void CameraShake(float shakeAmount, float shakeTime);
    void SetAvatarActive(bool setTo);
    pf::Camera* GetCurrentCamera() const;
    void GetGrabbed();
    void RemovePowerups();
    void CallRestart();
    // A loaded story save: the tablet button if the tablet was unlocked, then its level.
    void CollectedSaveData(const GameData& dat) override;
    // The continue scene found no save it can use: this rig goes and a new story starts.
    void NoSaveToContinue() override;
    // Loads the saved level; on arrival the player is placed from the live save record.
    void LoadGameLoadLevel(const GameData& dat);

    // --- level changes (PlayerControllerLevels.cpp) ---
    // Leaves this level for scene `level`, arriving at its spawn point `spawnPoint`, through
    // transition 0 (door), 1 (plain fade), 2 (double door) or 3 (attic hatch). Ignored while the
    // player is seized or another level change runs, and for a scene that does not exist.
    void LoadLevel(int level, int spawnPoint, int transitionIndex);
    // The end of every transition: the requested scene loads and the arrival follows.
    void FinalizeLoadLevel();
    // A level change is under way: from LoadLevel until the player stands in the new level.
    bool IsChangingLevel() const { return changingLevel_; }
    // Puts a player who fell out of the level back at the spawn point they last arrived at,
    // standing still (the fall's speed is lost).
    void ReturnToSpawnPoint();

    static constexpr int kTransitionDoor = 0;
    static constexpr int kTransitionBasic = 1;
    static constexpr int kTransitionDoorDouble = 2;
    static constexpr int kTransitionAttic = 3;
    static constexpr float kBasicTransitionSeconds = 2.0f;
    static constexpr float kEffectTransitionDelay = 0.6f;

    // What the story save writes of the player.
    bool IsEndgame() const override { return isEndgame; }
    // The endgame refuses saves, and the pages maps never touch the story save.
    bool RefusesSaving() const override;
    // In a closet the save keeps the closet's way out, where a continue can stand.
    pf::Vec3 SavedPosition() const override;
    pf::Vec3 SavedAngles() const override;
    float SavedSanity() const override;
    std::int32_t SavedFortune() const override;
    const pf::Transform& SavedBody() const override { return transform(); }

    // The scene object the player object hangs under: destroying it removes the whole player.
    pf::SceneObject& PlayerRig() const;

    static void DescribeFields(pf::FieldTable<PlayerController>& t);
    // What HUD buttons may call (the closet's leave button).
    static void DescribeActions(pf::ActionTable<PlayerController>& t);

protected:
    void OnCreate() override;
    void OnFirstTick() override;
    void OnFrameTick() override;
    void OnPhysicsTick() override;

private:
    void GrabCameraStep();
    void ToggleCursorLock();
    void UpdateSanityDrain(float step);
    void CameraShakeStep(float step);
    bool SecurityUp() const;
    pf::Sequence CallRestartTimed();
    void OnLevelFinishedLoadingFromSave();

    void CloseScreensForLevelChange();
    void CancelPowerups();
    pf::SceneObject* TransitionEffectObject(int transitionIndex) const;
    void LockForTransition();
    void PlaceAtSpawnPoint();
    void OnLevelFinishedLoading();
    pf::Sequence BasicTransitionTimed();
    pf::Sequence EffectTransitionTimed(pf::Ref<pf::SceneObject> effect);
    pf::Sequence WatchSceneLoadTimed();
    void AbandonLevelChange();

    int fromSaveHandler_ = 0;
    int arrivalHandler_ = 0;
    bool changingLevel_ = false;
};

}  // namespace rv
