/*
 * Keeps the frame clock and the physics clock that follows it in fixed steps. For each frame the
 * runtime calls BeginFrame, then one BeginPhysicsStep and EndPhysicsStep pair for each step it
 * returned. Between the two calls of a pair, the static accessors for delta and time give the
 * physics values instead of the frame's. Quality holds a separate global level.
 */
#include "platform/time/Time.h"

#include <algorithm>

namespace pf {
namespace {
Time gFallback;
Time* gCurrent = &gFallback;
}  // namespace

int Quality::level_ = 2;
int Quality::level() { return level_; }
void Quality::SetLevel(int level) { level_ = level; }

Time& Time::Current() { return *gCurrent; }
void Time::SetCurrent(Time* time) { gCurrent = time ? time : &gFallback; }

float Time::deltaTime() {
    const Time& t = Current();
    return t.inPhysics_ ? t.fixedDeltaTime_ : t.deltaTime_;
}
float Time::unscaledDeltaTime() {
    const Time& t = Current();
    return t.inPhysics_ ? t.fixedDeltaTime_ : t.unscaledDeltaTime_;
}
double Time::time() {
    const Time& t = Current();
    return t.inPhysics_ ? t.fixedTime_ : t.time_;
}
double Time::unscaledTime() { return Current().unscaledTime_; }
float Time::fixedDeltaTime() { return Current().fixedDeltaTime_; }
float Time::timeScale() { return Current().scale; }
void Time::SetTimeScale(float s) {
    // NaN fails this comparison too, so it leaves the scale unchanged.
    if (s >= 0.0f) Current().scale = s;
}
std::int64_t Time::frameCount() { return Current().frameCount_; }
int Time::targetFrameRate() { return Current().targetFps; }
void Time::SetTargetFrameRate(int fps) { Current().targetFps = fps; }
bool Time::inPhysicsTick() { return Current().inPhysics_; }

int Time::BeginFrame(double realDelta) {
    ++frameCount_;
    if (firstFrame_) {
        // The first frame has no previous frame to measure from.
        firstFrame_ = false;
        realDelta = 0.0;
    }
    realDelta = std::max(0.0, realDelta);
    unscaledDeltaTime_ = static_cast<float>(realDelta);
    unscaledTime_ += realDelta;
    // Only the scaled delta is capped; unscaledDeltaTime_ and unscaledTime_ keep the full length
    // of a stall.
    float capped = std::min(unscaledDeltaTime_, maximumDeltaTime_);
    deltaTime_ = capped * scale;
    time_ += deltaTime_;

    int steps = 0;
    if (fixedDeltaTime_ > 0.0f) {
        // A tiny slack keeps 1/60 s frames from losing a step to rounding.
        const double slack = 1e-7;
        // Counts steps by moving fixedTime_ forward for trial. From zero, with steps of 0.02, a
        // frame of 0.05 s owes two, and the remaining 0.01 waits for later frames.
        while (fixedTime_ + fixedDeltaTime_ <= time_ + slack && steps < maxStepsPerFrame_) {
            fixedTime_ += fixedDeltaTime_;
            ++steps;
        }
        // Drop whatever backlog the cap left, so a long stall does not replay for seconds.
        if (fixedTime_ + fixedDeltaTime_ <= time_) fixedTime_ = time_;
        // Takes the trial moves back, because BeginPhysicsStep makes them again one at a time, so
        // that each step sees its own time.
        fixedTime_ -= steps * static_cast<double>(fixedDeltaTime_);
    }
    return steps;
}

void Time::BeginPhysicsStep() {
    inPhysics_ = true;
    fixedTime_ += fixedDeltaTime_;
    ++physicsSteps_;
}

void Time::EndPhysicsStep() { inPhysics_ = false; }

}  // namespace pf
