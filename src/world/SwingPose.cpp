/*
 * Blends each angle separately: halfway from 350 to 10 degrees is 360, not 180.
 */
#include "world/SwingPose.h"

#include "platform/math/Mathf.h"

namespace rv {

pf::Vec3 SwingPose(const pf::Vec3& from, const pf::Vec3& to, float t) {
    return pf::Vec3(pf::Mathf::LerpAngle(from.x, to.x, t), pf::Mathf::LerpAngle(from.y, to.y, t),
                    pf::Mathf::LerpAngle(from.z, to.z, t));
}

}  // namespace rv
