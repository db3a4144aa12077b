#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/Template.h"
#include "platform/object/Contact.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "world/Interactive.h"

namespace rv {

class ItemKey;

// A hinged door. A tap swings it open or shut over half a second about its local z axis; it may
// be locked outright (only a keypad's UnlockAndOpen frees it), need a key from the inventory, or
// lead to another level instead of swinging. While the Ruveva presses against it, it takes damage
// in steps (meshes swapped, hit sounds, camera shakes) until it breaks apart.
class Door : public Interactive {
public:
    std::shared_ptr<pf::AudioClip> openSound;
    std::shared_ptr<pf::AudioClip> closeSound;
    std::shared_ptr<pf::AudioClip> lockedSound;
    bool canBeUsedInEndgame = false;  // taps still work after the vault was opened
    float openAmount = 90.0f;         // local z angle when open, degrees; closed is 0
    bool isOpen = false;
    bool locked = false;        // no key opens it; only UnlockAndOpen does
    pf::Ref<ItemKey> needsKey;  // null when no key is needed or once the key was used
    int loadLevelOnUse = -1;    // scene index a tap loads; -1: an ordinary door
    int loadLevelSpawnPoint = 0;
    int loadLevelDoorTransition = 0;
    float doorHealth = 100.0f;
    float currentDoorHealth = 100.0f;
    int doorDamageMeshPhase = 0;                           // damage steps taken, 0..5
    std::vector<pf::Ref<pf::MeshRenderer>> doorRenderers;  // intact, damaged, wrecked
    std::vector<std::shared_ptr<pf::AudioClip>> soundDoorHit;
    std::shared_ptr<pf::AudioClip> soundDoorUnlock;
    pf::Ref<pf::ParticleBurst> fxOnDoorDamage;
    std::shared_ptr<pf::Template> fxDestroyedDoor;  // the debris spawned when it breaks
    pf::Ref<pf::SceneObject> fxDestroyedDoorSpawn;
    pf::Ref<pf::AudioSource> doorDamageSource;  // the Ruveva pressing; looped by the scene

    static constexpr float kUnlockWaitSeconds = 1.2f;
    static constexpr float kSwingRate = 2.0f;  // the swing takes 1 / rate seconds
    static constexpr int kStateClosed = 1;
    static constexpr int kStateOpen = 2;

    // Frees a locked door and uses it as a tap would (the keypad's success).
    void UnlockAndOpen();
    // Uses up the door's key from the inventory; true when the key was there.
    bool AttemptUseKey();
    void Interact() override;
    void SetState(std::int32_t state) override;
    void PlayInteractSound() override;
    void DamageDoor(float amount);

    // The door asks for a key. It knows the key by name, so a key object culled on a reload
    // (the player picked it up earlier) still has to be brought from the inventory.
    bool RequiresKey() const { return needsKey || keyRequired_; }
    std::string RequiredKeyName();
    bool isSwinging() const { return swinging_; }
    bool isBroken() const { return broken_; }

    void OnCollisionEnter(const pf::Contact& contact) override;
    void OnCollisionStay(const pf::Contact& contact) override;
    void OnCollisionExit(const pf::Contact& contact) override;

    static void DescribeFields(pf::FieldTable<Door>& t);

protected:
    void OnCreate() override;
    // Replaces the base set-up: no tap icon, no source or renderer taken from the object.
    void OnFirstTick() override;
    // A swing cut short by the door's object going inactive leaves the door usable again.
    void OnDisable() override;

private:
    pf::Sequence AnimateDoor(bool isUsingKey);
    // The tap action; true when a swing or a level change started.
    bool UseDoor();
    bool LoadLevelOnUse();
    void TakeDamageStep();
    void SwapDamageMesh(int hide, int show);
    void Break();
    void RememberKeyName();
    void DropKeyRequirement();

    std::string requiredKeyName_;
    bool keyRequired_ = false;
    bool swinging_ = false;
    bool broken_ = false;
};

}  // namespace rv
