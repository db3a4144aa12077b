#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace rv {

// The creature of a level: it moves only while nobody looks at it. This class holds the state
// that the rest of the game reads and writes (the player's drain and grab camera, the pages
// pace, the effigy freeze); its sight tests, speeds and grab are driven by its own physics tick.
class Ruveva : public pf::Component {
public:
    pf::Ref<pf::AudioSource> audioSource;   // its own voice and sounds
    float interestInPlayer = 0.0f;          // seconds of interest left
    float playerShockFromRuveva = 0.0f;     // read by the closet breathing
    bool canSeePlayer = false;              // line of sight to the player this tick
    bool isBeenLookedAt = false;            // the current camera sees it this tick
    bool doDoubleSpeed = false;             // the faster speed table
    bool startFrozen = false;               // stands still until it first sees the player
    bool isGrabbingPlayer = false;          // it has seized the player
    pf::Ref<pf::AudioSource> cameraDisturbance;  // noise heard while the tablet's camera sees it
    float overrideSpeed = 0.0f;             // not 0: replaces the speed table, no freezing
    float speedMultiplier = 1.0f;           // raised by the pages found
    bool isStill = false;                   // frozen because it is looked at (or by an effigy)
    pf::Ref<pf::SceneObject> ruvevaCameraConnect;  // where the seized player's camera is pulled
    bool frozenByEffigy = false;
    pf::Ref<pf::SceneObject> effigyFx;      // shown while frozen by an effigy
    bool frozenFxPlaying = false;

    static void DescribeFields(pf::FieldTable<Ruveva>& t);
};

}  // namespace rv
