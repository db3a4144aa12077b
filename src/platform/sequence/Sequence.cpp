/*
 * Suspends and links the coroutines, but leaves timed waits to be ended from outside: each timed
 * awaiter only records in the promise what it waits for and since when. Nested sequences are
 * chained through the parent and child handles in their promises, and control moves between them
 * by returning the handle to run next.
 */
#include "platform/sequence/Sequence.h"

#include <exception>
#include <string>

#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace pf {
namespace {

// The stamp is the count of the clock that ends the wait: a wait set in frame 7 stays unready
// while the frame count is 7, even with a zero delay.
void SetWait(Sequence::Handle h, SequenceWait kind, double until) {
    auto& p = h.promise();
    p.wait = kind;
    p.until = until;
    const Time& t = Time::Current();
    p.stamp = kind == SequenceWait::PhysicsTick ? t.physicsStepCount() : t.frameCountValue();
}

}  // namespace

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    // A nested sequence hands control straight back to the one that awaited it.
    Handle parent = h.promise().parent;
    // A root goes back to whoever resumed it, suspended at its end, so done() can be asked before
    // the frame is destroyed.
    if (!parent) return std::noop_coroutine();
    // Unlinked before the parent runs, or a walk down the chain would still end at this finished
    // coroutine.
    parent.promise().child = {};
    parent.promise().wait = SequenceWait::None;
    return parent;
}

// Swallowing the error lets the coroutine reach its final suspend, so a parent awaiting it goes on
// as after a normal end.
void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A sequence stopped on an error: ") + e.what());
    } catch (...) {
        Log::Error("A sequence stopped on an unknown error");
    }
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
    handle_.promise().parent = parent;
    parent.promise().child = handle_;
    parent.promise().wait = SequenceWait::Nested;
    return handle_;
}

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
    SetWait(h, SequenceWait::ScaledSeconds, Time::Current().frameTimeValue() + seconds);
}

void WaitRealSeconds::await_suspend(Sequence::Handle h) const noexcept {
    SetWait(h, SequenceWait::RealSeconds, Time::Current().unscaledTimeValue() + seconds);
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
    SetWait(h, SequenceWait::Frame, 0.0);
}

void NextPhysicsTick::await_suspend(Sequence::Handle h) const noexcept {
    SetWait(h, SequenceWait::PhysicsTick, 0.0);
}

}  // namespace pf
