/*
 * Adds a hatch animation and its sound to the shared camera glide, which the base call starts
 * first.
 */
#include "levels/TransitionAttic.h"

namespace rv {

void TransitionAttic::ActivateEffect() {
    TransitionEffect::ActivateEffect();
    if (door) {
        // The set is used again, so a clip from an earlier activation is stopped before the new
        // blend.
        door->Stop();
        door->CrossFade(kOpenClip, kOpenFade);
    }
    if (sourceToPlay) sourceToPlay->Play();
}

void TransitionAttic::DescribeFields(pf::FieldTable<TransitionAttic>& t) {
    t.Inherit<TransitionEffect>();
    t.Field("door", &TransitionAttic::door);
    t.Field("sourceToPlay", &TransitionAttic::sourceToPlay);
}

}  // namespace rv
