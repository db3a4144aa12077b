#pragma once
#include "platform/math/Vec.h"

namespace rv {

// Local Euler angles a fraction t of the way from `from` to `to`, each angle along its shortest
// arc (cabinet doors and levers swing this way).
pf::Vec3 SwingPose(const pf::Vec3& from, const pf::Vec3& to, float t);

}  // namespace rv
