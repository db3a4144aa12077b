#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/sequence/Sequence.h"

namespace pf {

class Component;
class SceneObject;

// Owns every running sequence and resumes each one when its wait is over. Sequences are tied to
// the component that started them and end with it.
class SequenceScheduler {
public:
    SequenceScheduler() = default;
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Runs the body at once up to its first wait; returns a handle while it still runs.
    SequenceHandle Start(Component& owner, Sequence sequence);
    void Stop(SequenceHandle handle);
    void StopAll(const Component& owner);
    void StopAllOnObject(const SceneObject& object);
    void StopEverything();

    // Called by the runtime after each physics step, and after the frame ticks.
    void ResumePhysicsWaits();
    void ResumeFrameWaits();

    std::size_t runningCount() const;
    bool IsRunning(SequenceHandle handle) const;

private:
    struct Entry {
        std::uint64_t id = 0;
        Sequence::Handle root;
        Ref<Component> owner;
        const SceneObject* object = nullptr;
        bool running = false;
        bool cancelled = false;
    };

    void ResumeEntry(Entry& e);
    void Cancel(Entry& e);
    void Compact();
    bool IsReady(const Entry& e, bool physicsPhase) const;
    void ResumeWaits(bool physicsPhase);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace pf
