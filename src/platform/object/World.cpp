/*
 * Owns the objects and drives their components through creation, enabling, ticking and teardown.
 * Attaching a component puts it in the tick lists; enabling it queues its first tick, and the
 * passes skip it until that has run. Destroy only queues work, which ProcessDestroys carries out
 * by running the callbacks, marking entries dead and letting RemoveDead free them. Changes that
 * can affect a find raise a version number, so cached answers are rebuilt on the next request.
 */
#include "platform/object/World.h"

#include <algorithm>

namespace pf {
namespace {
World* gCurrentWorld = nullptr;
}  // namespace

World::World() = default;

World::~World() {
    // Clear comes first so that teardown callbacks can still reach this world through Current().
    Clear();
    if (gCurrentWorld == this) gCurrentWorld = nullptr;
}

// SetCurrent must have been given a world before this is called, as the pointer is dereferenced
// unchecked.
World& World::Current() { return *gCurrentWorld; }
void World::SetCurrent(World* world) { gCurrentWorld = world; }

SceneObject& World::MakeObject(std::string name, SceneObject* parent, bool live) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& o = *owned;
    o.live_ = live;
    objects_.push_back(std::move(owned));
    Changed();
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    }
    o.activeInHierarchy_ = o.activeSelf_ && (!parent || parent->activeInHierarchy_);
    return o;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    // A child made under a staged parent is staged too, so it gets no callbacks before the rest of
    // its tree.
    return MakeObject(std::move(name), parent, parent ? parent->live_ : true);
}

SceneObject& World::CreateStagedObject(std::string name, SceneObject* parent) {
    return MakeObject(std::move(name), parent, false);
}

void World::SetLiveRecursive(SceneObject& o) {
    Changed();
    o.live_ = true;
    o.activeInHierarchy_ = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
    for (SceneObject* c : o.children_) SetLiveRecursive(*c);
}

void World::ActivateStaged(SceneObject& root) { ActivateStaged(std::vector<SceneObject*>{&root}); }

void World::ActivateStaged(const std::vector<SceneObject*>& roots) {
    // Every root goes live before the first callback, so an OnCreate in the first tree can already
    // find active objects in the others.
    for (SceneObject* r : roots) SetLiveRecursive(*r);
    for (SceneObject* r : roots)
        if (r->activeInHierarchy_ && !r->destroyPending_) RunPendingCreation(*r);
}

// Creation and enable callbacks for an object that has just become active, then its children.
void World::RunPendingCreation(SceneObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        // Checked again for each component, because the previous one's callback may have
        // deactivated or destroyed the object.
        if (!o.activeInHierarchy_ || o.destroyPending_) return;
        EnableComponent(*o.components_[i]);
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) {
        SceneObject& child = *o.children_[i];
        if (child.activeInHierarchy_ && !child.destroyPending_) RunPendingCreation(child);
    }
}

void World::DiscardStaged(SceneObject& root) {
    std::vector<SceneObject*> stack{&root};
    if (root.parent_) std::erase(root.parent_->children_, &root);
    root.parent_ = nullptr;
    root.transform_.ParentChanged();
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        for (SceneObject* c : o->children_) stack.push_back(c);
        for (auto& c : o->components_) {
            // Marking without OnDisable or OnDestroy is what keeps the discard free of callbacks.
            c->destroyPending_ = true;
            c->MarkDestroyed();
        }
        o->destroyPending_ = true;
        o->MarkDestroyed();
    }
    Changed();
    // RemoveDead does nothing without this flag. It must run because staged components are already
    // in the tick lists.
    deadEntries_ = true;
    RemoveDead();
}

void World::OnAttached(Component& c) {
    Changed();
    // Inactive and staged components are listed too; TickEach filters by their state, so enabling
    // needs no change to the lists.
    for (TickList& pass : passes_) pass.push_back(&c);
    SceneObject& o = *c.owner_;
    if (o.live_ && o.activeInHierarchy_ && !o.destroyPending_) EnableComponent(c);
}

void World::EnableComponent(Component& c) {
    if (c.destroyPending_) return;
    if (!c.created_) {
        // Set before the call, so that a nested enable from inside OnCreate does not create the
        // component twice.
        c.created_ = true;
        c.OnCreate();
        if (!c.isActiveAndEnabled()) return;  // creation may deactivate or destroy
    }
    // enableActive_ pairs the callbacks: OnEnable runs only when it is off, OnDisable only when it
    // is on.
    if (c.enabled_ && !c.enableActive_) {
        c.enableActive_ = true;
        c.OnEnable();
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.emplace_back(&c);
        }
    }
}

void World::DisableComponent(Component& c) {
    if (!c.enableActive_) return;
    c.enableActive_ = false;
    c.OnDisable();
}

void World::Destroy(SceneObject& object) {
    if (object.destroyPending_) return;
    // Finds and ticks of other code may still run this frame; the flag hides the object from finds
    // while its memory stays.
    object.destroyPending_ = true;
    Changed();
    objectDestroyQueue_.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (component.destroyPending_) return;
    // The pending flag is not set here, so the component goes on ticking until TearDownComponent
    // runs.
    componentDestroyQueue_.emplace_back(&component);
}

void World::KeepAcrossLoads(SceneObject& object) { object.root().keepAcrossLoads_ = true; }

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (IsFindable(*o) && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (IsFindable(*o) && o->tag_ == tag) out.push_back(o.get());
    return out;
}

SceneObject* World::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (IsFindable(*o) && o->name_ == name) return o.get();
    return nullptr;
}

void World::RunFirstTicks() {
    std::vector<Ref<Component>> pending;
    // Components enabled by these callbacks land in the emptied queue and get their first tick on
    // the next call.
    pending.swap(startQueue_);
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (!c) continue;
        // Cleared even if the component is skipped below, so one that is disabled now can be
        // queued again when it is next enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->enableActive_ || c->destroyPending_) continue;
        c->started_ = true;
        c->OnFirstTick();
    }
}

template <class Fn>
void World::TickEach(TickList& pass, unsigned char passBit, Fn fn) {
    // Components added during the pass tick from the next pass on.
    const std::size_t count = pass.size();
    bool idleSeen = false;
    // Indexed because a callback may attach components and reallocate the list.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = pass[i];
        if (!c->started_ || !c->enableActive_ || c->destroyPending_) continue;
        fn(*c);
        // The bit is read after the call. Removal waits until the loop ends, since erasing here
        // would shift the entries still to be visited.
        idleSeen |= (c->idlePasses_ & passBit) != 0;
    }
    // The order of the others stays as they were attached.
    if (idleSeen) std::erase_if(pass, [passBit](Component* c) { return (c->idlePasses_ & passBit) != 0; });
}

void World::RunPhysicsTicks() {
    TickEach(passes_[0], Component::kPhysicsPass, [](Component& c) { c.OnPhysicsTick(); });
}
void World::RunFrameTicks() {
    TickEach(passes_[1], Component::kFramePass, [](Component& c) { c.OnFrameTick(); });
}
void World::RunLateTicks() {
    TickEach(passes_[2], Component::kLatePass, [](Component& c) { c.OnLateTick(); });
}

std::size_t World::NewLookupSlot() {
    // Shared by all worlds: a type has the same slot number everywhere, and each world grows its
    // own cache vector to fit.
    static std::size_t next = 0;
    return next++;
}

World::LookupCache& World::CacheSlot(std::size_t slot) const {
    // A new entry has version 0 while version_ starts at 1, so its first use builds the answer.
    if (slot >= lookupCaches_.size()) lookupCaches_.resize(slot + 1);
    return lookupCaches_[slot];
}

void World::TearDownComponent(Component& c) {
    // A component can be reached twice, through its object and through its own queued request; the
    // second visit ends here.
    if (!c.isAlive()) return;
    Changed();
    c.destroyPending_ = true;
    sequences_.StopAll(c);
    if (c.enableActive_) {
        c.enableActive_ = false;
        c.OnDisable();
    }
    // A component that was never created, such as one on an object that was never active, gets no
    // OnDestroy.
    if (c.created_) c.OnDestroy();
    c.MarkDestroyed();
    deadEntries_ = true;
}

void World::TearDown(SceneObject& o) {
    o.destroyPending_ = true;
    Changed();
    sequences_.StopAllOnObject(o);
    // An object's components go before its children. Nothing is freed yet, so pointers held by the
    // loops stay valid.
    for (std::size_t i = 0; i < o.components_.size(); ++i) TearDownComponent(*o.components_[i]);
    for (std::size_t i = 0; i < o.children_.size(); ++i) TearDown(*o.children_[i]);
    o.MarkDestroyed();
    deadEntries_ = true;
}

void World::ProcessDestroys() {
    // Callbacks may request more destroys; they are carried out in this same call, until both
    // queues are empty.
    while (!objectDestroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<SceneObject>> objects;
        objects.swap(objectDestroyQueue_);
        for (auto& ref : objects) {
            SceneObject* o = ref.get();
            // Empty when the object has already been torn down, for example along with its parent.
            if (!o) continue;
            // A surviving parent must drop its pointer before the object is freed.
            if (o->parent_ && o->parent_->isAlive()) std::erase(o->parent_->children_, o);
            o->parent_ = nullptr;
            o->transform_.ParentChanged();
            TearDown(*o);
        }
        std::vector<Ref<Component>> components;
        components.swap(componentDestroyQueue_);
        for (auto& ref : components)
            if (Component* c = ref.get()) TearDownComponent(*c);
    }
    RemoveDead();
}

void World::RemoveDead() {
    if (!deadEntries_) return;
    deadEntries_ = false;
    Changed();
    // Dead components are still in memory here; they are freed with their objects below.
    for (TickList& pass : passes_) std::erase_if(pass, [](Component* c) { return !c->isAlive(); });
    for (auto& o : objects_) {
        if (!o->isAlive()) continue;
        // Survivors drop their dead children here, before the last step frees those objects.
        std::erase_if(o->children_, [](SceneObject* c) { return !c->isAlive(); });
        std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return !c->isAlive(); });
    }
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return !o->isAlive(); });
}

void World::UnloadScene() {
    // Collected first, because teardown callbacks may create objects and so change objects_ during
    // the walk. Staged roots are left out through live_, so a tree still being built survives.
    std::vector<SceneObject*> roots;
    for (auto& o : objects_)
        if (!o->parent_ && o->isAlive() && o->live_ && !o->keepAcrossLoads_) roots.push_back(o.get());
    for (SceneObject* r : roots) TearDown(*r);
    // Also handles destroys requested by the callbacks, then frees the dead objects.
    ProcessDestroys();
}

void World::Clear() {
    std::vector<SceneObject*> roots;
    for (auto& o : objects_)
        if (!o->parent_ && o->isAlive()) roots.push_back(o.get());
    for (SceneObject* r : roots) TearDown(*r);
    // Pending requests are dropped, not run: every object they could name is freed below.
    objectDestroyQueue_.clear();
    componentDestroyQueue_.clear();
    sequences_.StopEverything();
    RemoveDead();
    // Also frees objects that teardown callbacks created after the roots were collected; these get
    // no teardown of their own.
    objects_.clear();
    Changed();
}

}  // namespace pf
