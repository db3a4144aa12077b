#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace pf {

class Camera;
class MeshRenderer;
class Light;
class ParticleBurst;
class World;

// The enabled cameras, renderers, lights and particle bursts, in the order they were enabled.
// Components join in OnEnable and leave in OnDisable, so the lists hold only live ones; each
// entry's world tells which runtime it belongs to.
class RenderRegistry {
public:
    template <class T>
    struct List {
        std::vector<T*> items;
        void Add(T* t) {
            if (std::find(items.begin(), items.end(), t) == items.end()) items.push_back(t);
        }
        void Remove(T* t) {
            auto it = std::find(items.begin(), items.end(), t);
            if (it != items.end()) items.erase(it);
        }
    };

    List<Camera> cameras;
    List<MeshRenderer> renderers;
    List<Light> lights;
    List<ParticleBurst> particles;
    // Bumped whenever the set of static renderers or their materials changes.
    std::uint64_t staticVersion = 1;

    static RenderRegistry& Get();
};

}  // namespace pf
