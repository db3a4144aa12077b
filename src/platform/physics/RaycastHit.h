#pragma once
#include <limits>
#include <string>
#include <string_view>

#include "platform/math/Vec.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/ColliderLayer.h"

namespace pf {

class Collider;

// The first collider a ray met.
struct RaycastHit {
    Ref<SceneObject> object;  // the object carrying the collider
    Ref<Collider> collider;
    std::string tag;          // the object's tag when it was hit
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;

    bool CompareTag(std::string_view t) const { return tag == t; }
    // A component on the hit object, or nullptr.
    template <class T>
    T* GetComponent() const {
        SceneObject* o = object.get();
        return o ? o->GetComponent<T>() : nullptr;
    }
};

// The first collider a swept shape met.
struct SweepHit {
    Ref<Collider> collider;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

// Which colliders a query sees. Ray casts never see trigger volumes unless asked.
struct QueryFilter {
    const SceneObject* ignoreTree = nullptr;  // skips colliders on this object and below it
    bool includeTriggers = false;
    bool obstaclesOnly = false;  // only colliders whose navRole is Obstacle
    bool levelOnly = false;      // only the solids the navmesh is baked from (navRole Static, not movers)
    std::uint32_t layerMask = kDefaultQueryLayers;  // the layers seen (LayerBit); IgnoreRaycast only on request
};

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

}  // namespace pf
