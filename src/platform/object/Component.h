#pragma once
#include <string>

#include "platform/object/Contact.h"
#include "platform/object/Ref.h"
#include "platform/sequence/Sequence.h"

namespace pf {

class SceneObject;
class Transform;
class World;

// A behaviour attached to a scene object. The engine calls the lifecycle callbacks at fixed points
// of the frame (see Runtime): on creation, on enable/disable, on the first tick, every frame tick,
// every physics tick, every late tick, and on destroy. Physics and input call the contact and
// mouse hooks.
class Component : public Trackable {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& object() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;  // the object's name
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return enabled_; }
    // Enabling or disabling runs OnEnable/OnDisable when the object is active in the hierarchy.
    // Sequences keep running while a component is disabled.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyPending() const { return destroyPending_; }

    // Starts a timed sequence on this component: its body runs at once up to its first wait.
    // Does nothing (and logs) when the object is inactive.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();

    template <class T>
    T* GetComponent() const;
    template <class T>
    Ref<T> GetRef() const {
        return Ref<T>(GetComponent<T>());
    }

    // Contact hooks, sent at physics rate by the physics layer (also to disabled components).
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}
    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionStay(const Contact&) {}
    virtual void OnCollisionExit(const Contact&) {}
    // A mouse press on this object's collider (desktop mode stands in for taps with it).
    virtual void OnMouseDown() {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnFirstTick() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class SceneObject;

    // The ticks a component does not override cost nothing: the first time the world reaches one
    // of these defaults it drops the component from that pass. They are private so that no
    // override can call them (an override may still be overridden and called in turn).
    enum TickPass : unsigned char { kPhysicsPass = 1, kFramePass = 2, kLatePass = 4 };
    virtual void OnFrameTick() { idlePasses_ |= kFramePass; }
    virtual void OnPhysicsTick() { idlePasses_ |= kPhysicsPass; }
    virtual void OnLateTick() { idlePasses_ |= kLatePass; }

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;       // OnCreate has run
    bool enableActive_ = false;  // OnEnable ran and no OnDisable since
    bool started_ = false;       // OnFirstTick has run
    bool startQueued_ = false;
    bool destroyPending_ = false;
    unsigned char idlePasses_ = 0;  // TickPass bits of the ticks left at their default
};

}  // namespace pf
