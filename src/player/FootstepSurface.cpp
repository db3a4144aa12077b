/*
 * Finds the floor surface under a point with a single downward ray cast. A hit on a collider
 * without a usable surface ends the search with nullptr, as does a disabled surface, so a caller
 * given a pointer has a non-empty clip list.
 */
#include "player/FootstepSurface.h"

#include "platform/physics/PhysicsWorld.h"

namespace rv {

const FootstepSurface* FootstepSurface::Below(const pf::Vec3& from, float reach, const pf::SceneObject* walker) {
    pf::PhysicsWorld* physics = pf::PhysicsWorld::Current();
    if (!physics) return nullptr;
    pf::QueryFilter filter;
    filter.ignoreTree = walker;
    pf::RaycastHit hit;
    if (!physics->Raycast(from, pf::Vec3(0.0f, -1.0f, 0.0f), reach, hit, filter)) return nullptr;
    const FootstepSurface* surface = hit.GetComponent<FootstepSurface>();
    return surface && surface->enabled() && !surface->soundFootsteps.empty() ? surface : nullptr;
}

void FootstepSurface::DescribeFields(pf::FieldTable<FootstepSurface>& t) {
    t.Field("kind", &FootstepSurface::kind);
    t.Field("soundFootsteps", &FootstepSurface::soundFootsteps);
}

}  // namespace rv
