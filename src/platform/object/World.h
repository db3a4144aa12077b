#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/SceneObject.h"
#include "platform/sequence/SequenceScheduler.h"

namespace pf {

// Owns the scene objects of the running game, calls their components' lifecycle callbacks in the
// frame's fixed order, carries out destroys at the end of the frame, and runs their sequences.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A new live object (active); components added to it get their callbacks at once.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // An object that stays inert until ActivateStaged: loaders build a whole tree first.
    SceneObject& CreateStagedObject(std::string name, SceneObject* parent = nullptr);
    // Makes a staged tree live: creation and enable callbacks for its active objects, parents
    // before children, each object's components in order.
    void ActivateStaged(SceneObject& root);
    void ActivateStaged(const std::vector<SceneObject*>& roots);
    // Throws a staged tree away without any callback.
    void DiscardStaged(SceneObject& root);

    // Destroys at the end of the frame, with the children and components.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Keeps the object's root (and so its whole tree) across scene loads.
    void KeepAcrossLoads(SceneObject& object);

    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    SceneObject* Find(std::string_view name) const;  // the first active object of that name
    // The first of FindComponents.
    template <class T>
    T* FindComponent() const {
        const auto& found = Found<T>();
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    // Every component of that type on an active object, in the objects' order. The answer is
    // kept until the next change of objects, components, activation, names or tags, so asking
    // every frame costs a copy.
    template <class T>
    std::vector<T*> FindComponents() const {
        const auto& found = Found<T>();
        std::vector<T*> out;
        out.reserve(found.size());
        for (void* t : found) out.push_back(static_cast<T*>(t));
        return out;
    }

    // Frame phases, called by the runtime in order.
    void RunFirstTicks();
    void RunPhysicsTicks();
    void RunFrameTicks();
    void RunLateTicks();
    void ProcessDestroys();
    // Tears down every object that is not kept across loads, now.
    void UnloadScene();
    // Tears everything down, now (shutdown).
    void Clear();

    SequenceScheduler& sequences() { return sequences_; }
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    std::size_t objectCount() const { return objects_.size(); }

    static World& Current();
    static void SetCurrent(World* world);

private:
    friend class SceneObject;
    friend class Component;

    SceneObject& MakeObject(std::string name, SceneObject* parent, bool live);
    void OnAttached(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RunPendingCreation(SceneObject& o);
    void SetLiveRecursive(SceneObject& o);
    void TearDown(SceneObject& o);
    void TearDownComponent(Component& c);
    void RemoveDead();
    static bool IsFindable(const SceneObject& o) {
        return o.live_ && o.activeInHierarchy_ && !o.destroyPending_ && o.isAlive();
    }
    using TickList = std::vector<Component*>;
    template <class Fn>
    void TickEach(TickList& pass, unsigned char passBit, Fn fn);

    // Anything a find depends on changed: the finds' kept answers are stale.
    void Changed() { ++version_; }
    struct LookupCache {
        std::uint64_t version = 0;
        std::vector<void*> found;  // each a T* of the slot's type
    };
    static std::size_t NewLookupSlot();
    LookupCache& CacheSlot(std::size_t slot) const;
    template <class T>
    const std::vector<void*>& Found() const {
        static const std::size_t slot = NewLookupSlot();
        LookupCache& cache = CacheSlot(slot);
        if (cache.version == version_) return cache.found;
        cache.version = version_;
        cache.found.clear();
        for (const auto& o : objects_) {
            if (!IsFindable(*o)) continue;
            for (const auto& c : o->components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) cache.found.push_back(t);
        }
        return cache.found;
    }

    std::vector<std::unique_ptr<SceneObject>> objects_;
    TickList passes_[3];  // physics, frame, late; each in the order the components were attached
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<SceneObject>> objectDestroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    SequenceScheduler sequences_;
    bool deadEntries_ = false;
    std::uint64_t version_ = 1;
    mutable std::vector<LookupCache> lookupCaches_;
};

}  // namespace pf
