#pragma once
#include <algorithm>

#include "platform/time/Time.h"

namespace pf {

// A value that moves linearly from one value to another over a time, in scaled game time
// (standing still while the time scale is 0) or in real time. It is evaluated from the clock
// when read, at the time of the current frame's start, so it needs no per-frame update.
template <class T>
class Tween {
public:
    explicit Tween(T value) : value_(value) {}

    T value() const {
        if (!running_) return value_;
        const double elapsed = Now() - start_;
        if (elapsed >= duration_) {
            running_ = false;
            value_ = to_;
            return value_;
        }
        const float t = static_cast<float>(std::max(0.0, elapsed / duration_));
        return from_ + (to_ - from_) * t;
    }
    T target() const { return running_ ? to_ : value_; }
    bool running() const {
        value();  // finishes a tween whose time is up
        return running_;
    }

    void Set(T value) {
        running_ = false;
        value_ = value;
    }
    void Start(T to, float duration, bool realTime) {
        if (duration <= 0.0f) return Set(to);
        from_ = value();
        to_ = to;
        realTime_ = realTime;
        duration_ = duration;
        start_ = Now();
        running_ = true;
    }

private:
    double Now() const { return realTime_ ? Time::unscaledTime() : Time::time(); }

    mutable T value_;
    T from_{};
    T to_{};
    double start_ = 0.0;
    double duration_ = 0.0;
    bool realTime_ = false;
    mutable bool running_ = false;
};

}  // namespace pf
