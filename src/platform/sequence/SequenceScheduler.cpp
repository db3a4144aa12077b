/*
 * Keeps one entry per started sequence and polls the entries in two passes, one for physics waits
 * and one for frame waits. A pass looks at the innermost coroutine of each chain, compares its
 * recorded wait with the current Time and resumes it when due. Stopping a suspended sequence
 * destroys it at once, while one on the call stack is only marked. Dead entries keep an empty root
 * until no sequence is being resumed, then they are erased.
 */
#include "platform/sequence/SequenceScheduler.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/time/Time.h"

namespace pf {
namespace {

// Absorbs rounding in summed frame times: a wait until 2.0 counts as over at 1.9999995.
constexpr double kTimeSlack = 1e-6;

// Only the innermost coroutine may be resumed; those above it are suspended in a co_await on their
// child.
Sequence::Handle Leaf(Sequence::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

}  // namespace

SequenceScheduler::~SequenceScheduler() { StopEverything(); }

SequenceHandle SequenceScheduler::Start(Component& owner, Sequence sequence) {
    if (!sequence.valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->root = sequence.Release();
    entry->owner = Ref<Component>(&owner);
    entry->object = &owner.object();
    Entry& e = *entry;
    // Listed before the first step, so the body can already be stopped while it runs. The entry
    // lives on the heap, so the reference stays good when the body starts more sequences and the
    // vector grows.
    entries_.push_back(std::move(entry));
    ResumeEntry(e);
    // The body ended, or was stopped, before it left a wait behind, so there is nothing to hand
    // out.
    if (!e.root) return {};
    return {e.id};
}

// Runs the chain until some coroutine in it waits again or the root ends. The depth counts nested
// resumes, as a body may start another sequence, and holds back the erasing of entries meanwhile.
void SequenceScheduler::ResumeEntry(Entry& e) {
    Sequence::Handle leaf = Leaf(e.root);
    leaf.promise().wait = SequenceWait::None;
    e.running = true;
    ++resumeDepth_;
    leaf.resume();
    --resumeDepth_;
    e.running = false;
    if (e.cancelled || e.root.done()) {
        e.root.destroy();
        e.root = {};
    }
}

void SequenceScheduler::Cancel(Entry& e) {
    if (!e.root) return;
    // Destroying a coroutine that is not suspended is undefined, so a sequence stopping itself is
    // left to ResumeEntry.
    if (e.running) {
        e.cancelled = true;  // destroyed once it suspends
        return;
    }
    e.root.destroy();
    e.root = {};
}

void SequenceScheduler::Stop(SequenceHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle.id) Cancel(*e);
}

void SequenceScheduler::StopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e->root && e->owner.unchecked() == &owner) Cancel(*e);
}

void SequenceScheduler::StopAllOnObject(const SceneObject& object) {
    for (auto& e : entries_)
        if (e->root && e->object == &object) Cancel(*e);
}

void SequenceScheduler::StopEverything() {
    for (auto& e : entries_) Cancel(*e);
    // Further up the stack ResumeEntry still holds a reference to its entry, so the list may only
    // be emptied at depth zero.
    if (resumeDepth_ == 0) entries_.clear();
}

// A wait of 0.5 s set in frame 10 at time 4.0 has until 4.5 and stamp 10: it is ready in the first
// frame after 10 whose time reaches 4.5, less the slack.
bool SequenceScheduler::IsReady(const Entry& e, bool physicsPhase) const {
    const auto& p = Leaf(e.root).promise();
    const Time& t = Time::Current();
    switch (p.wait) {
        case SequenceWait::PhysicsTick:
            return physicsPhase && p.stamp < t.physicsStepCount();
        case SequenceWait::Frame:
            return !physicsPhase && p.stamp < t.frameCountValue();
        case SequenceWait::ScaledSeconds:
            return !physicsPhase && p.stamp < t.frameCountValue() &&
                   t.frameTimeValue() + kTimeSlack >= p.until;
        case SequenceWait::RealSeconds:
            return !physicsPhase && p.stamp < t.frameCountValue() &&
                   t.unscaledTimeValue() + kTimeSlack >= p.until;
        // No clock ends these: None is set while a coroutine is being resumed, and Nested belongs
        // to a parent whose child is the leaf.
        case SequenceWait::None:
        case SequenceWait::Nested:
            return false;
    }
    return false;
}

void SequenceScheduler::ResumeWaits(bool physicsPhase) {
    // Sequences started during this pass wait for the next one.
    const std::size_t count = entries_.size();
    // Goes by index because a resumed body may append entries, which would invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (!e.root) continue;
        if (!e.owner) {
            Cancel(e);
            continue;
        }
        if (IsReady(e, physicsPhase)) ResumeEntry(e);
    }
    Compact();
}

void SequenceScheduler::ResumePhysicsWaits() { ResumeWaits(true); }
void SequenceScheduler::ResumeFrameWaits() { ResumeWaits(false); }

void SequenceScheduler::Compact() {
    if (resumeDepth_ > 0) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->root; });
}

std::size_t SequenceScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->root && !e->cancelled; }));
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) const {
    for (const auto& e : entries_)
        if (e->id == handle.id) return e->root && !e->cancelled;
    return false;
}

}  // namespace pf
