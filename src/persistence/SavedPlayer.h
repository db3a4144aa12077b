#pragma once
#include <cstdint>

#include "persistence/format/GameData.h"
#include "platform/math/Vec.h"
#include "platform/object/Transform.h"

namespace rv {

// What the story save needs of the player rig (PlayerController implements it): whether the
// endgame runs, the vitals and the body's place that a save writes, and the hand-over of a
// loaded record.
class SavedPlayer {
public:
    virtual ~SavedPlayer() = default;
    virtual bool IsEndgame() const = 0;
    // Saving is refused (the endgame runs, or a mode that never touches the story save).
    virtual bool RefusesSaving() const { return IsEndgame(); }
    virtual float SavedSanity() const = 0;          // PlayerVitals.currentSanity
    virtual std::int32_t SavedFortune() const = 0;  // PlayerVitals.currentFortune
    // The scene object that carries PlayerController: its world position and rotation are saved.
    virtual const pf::Transform& SavedBody() const = 0;
    // The place a save writes: the body's, unless the player stands somewhere only for now.
    virtual pf::Vec3 SavedPosition() const { return SavedBody().position(); }
    virtual pf::Vec3 SavedAngles() const { return SavedBody().eulerAngles(); }
    // Continues from a loaded record (shows the tablet button, loads currentLevel).
    virtual void CollectedSaveData(const GameData& data) = 0;
    // The continue found no save it can use: the player starts a new story instead.
    virtual void NoSaveToContinue() {}
};

}  // namespace rv
