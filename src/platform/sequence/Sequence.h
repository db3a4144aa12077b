#pragma once
#include <coroutine>
#include <cstdint>
#include <utility>

namespace pf {

// A handle to a running sequence, for stopping it. Zero means none.
struct SequenceHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
};

enum class SequenceWait { None, Frame, PhysicsTick, ScaledSeconds, RealSeconds, Nested };

// A timed sequence: a coroutine that runs in steps separated by waits. Write one as a function
// returning Sequence and using co_await on WaitSeconds, WaitRealSeconds, NextFrame,
// NextPhysicsTick or another Sequence (which then runs as a nested step), and start it with
// Component::StartSequence. It ends when its body ends, when it is stopped, or when its
// component's object is destroyed or deactivated.
//
// Parameters are copied into the coroutine; do not pass references to things that may go away.
class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        SequenceWait wait = SequenceWait::None;
        double until = 0.0;
        std::int64_t stamp = 0;
        Handle parent;
        Handle child;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a sequence runs it inside the awaiting one until it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Waits for `seconds` of scaled game time: resumes on the first frame after they have passed.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits for `seconds` of real time; goes on while the time scale is 0.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits one frame: resumes after the frame ticks of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits for the next physics tick: resumes after the next physics step and its contacts.
struct NextPhysicsTick {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace pf
