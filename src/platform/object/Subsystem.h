#pragma once

namespace pf {

// An engine service that takes part in the frame (input, physics, UI, animation, rendering,
// audio). The runtime calls the hooks in the frame order; each service ignores what it does not
// need. A service has a real backend and a headless one behind the same interface.
class Subsystem {
public:
    virtual ~Subsystem() = default;

    virtual void BeginFrame() {}                // read this frame's input
    virtual void PhysicsStep(float /*step*/) {}  // after the components' physics ticks
    virtual void DispatchUi() {}                // pointer events to the UI and to objects
    virtual void Animate(float /*deltaTime*/) {}  // after the frame ticks, before late ticks
    virtual void Render() {}
    virtual void EndFrame() {}                  // after destroys and a scene load
    virtual void SceneUnloading() {}            // before the old scene's objects go
    virtual void SceneLoaded(int /*sceneIndex*/) {}  // after the new scene's objects exist
};

}  // namespace pf
