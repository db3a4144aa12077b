/*
 * Carries out the changes a scene node can undergo: renaming, switching on and off, moving under
 * another parent and receiving components. A change of name, tag or effective activation calls
 * world_.Changed(), which outdates the lookup answers the World has cached. Activation flows down
 * the tree through RefreshActiveInHierarchy, which hands the lifecycle callbacks to the World.
 * Parent and child pointers do not own anything and must be updated together.
 */
#include "platform/object/SceneObject.h"

#include <algorithm>

#include "platform/object/World.h"

namespace pf {

SceneObject::SceneObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetName(std::string name) {
    name_ = std::move(name);
    world_.Changed();
}

void SceneObject::SetTag(std::string tag) {
    tag_ = std::move(tag);
    world_.Changed();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy(true);
}

// The parent's effective state must be up to date before this runs. An unchanged result ends the
// walk, so a child with activeSelf_ false shields its whole subtree when the parent is switched
// on.
void SceneObject::RefreshActiveInHierarchy(bool runCallbacks) {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    world_.Changed();
    if (runCallbacks && live_ && !destroyPending_) {
        if (now) {
            world_.RunPendingCreation(*this);
        } else {
            // Indexed because OnDisable may attach a component and reallocate the vector.
            for (std::size_t i = 0; i < components_.size(); ++i) world_.DisableComponent(*components_[i]);
            world_.sequences_.StopAllOnObject(*this);
        }
    }
    // While RunPendingCreation ran above, the children still had their old inactive flag and were
    // skipped; each gets its callbacks here, after its parent.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy(runCallbacks);
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before relinking, while the values still compose through the old parent.
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Cached world values came through the old parent. Without worldPositionStays, nothing else
    // here would drop them.
    transform_.ParentChanged();
    if (worldPositionStays) {
        // For example, an object at world x = 5 moved under an unrotated, unscaled parent at x = 2
        // gets local x = 3.
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
    }
    RefreshActiveInHierarchy(true);
}

SceneObject& SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    // "arm/hand" first matches "arm", then "hand" among its children. An empty path returns this
    // object. The first live match is taken at each level, with no return to a later sibling of
    // the same name.
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (SceneObject* c : current->children_)
            if (c->name_ == part && !c->destroyPending_) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

bool SceneObject::keptAcrossLoads() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->keepAcrossLoads_;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    Attach(std::move(component));
    return c;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The owner must be set before OnAttached, which reads it to decide whether callbacks run at
    // once.
    component->owner_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    world_.OnAttached(c);
}

}  // namespace pf
