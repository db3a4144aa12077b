#pragma once
#include <cstdint>

namespace pf {

// The game clock. One instance is current while a runtime runs; the static accessors read it.
// Scaled values stand still while the time scale is 0; unscaled ones go on.
class Time {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kDefaultMaximumDeltaTime = 0.33333334f;

    // --- accessors for game code ---
    static float deltaTime();          // the frame's scaled delta (the physics step inside a physics tick)
    static float unscaledDeltaTime();
    static double time();              // scaled seconds since start, at the start of this frame
    static double unscaledTime();      // real seconds since start
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative values are ignored
    static std::int64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);  // -1: platform default
    static bool inPhysicsTick();

    // --- driven by the runtime ---
    // Starts a frame that took `realDelta` seconds of wall time; returns the number of physics
    // steps the frame owes (at most maxStepsPerFrame; a larger backlog is dropped).
    int BeginFrame(double realDelta);
    void BeginPhysicsStep();
    void EndPhysicsStep();

    void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step; }
    void SetMaxStepsPerFrame(int steps) { maxStepsPerFrame_ = steps; }
    std::int64_t physicsStepCount() const { return physicsSteps_; }
    double frameTimeValue() const { return time_; }
    double unscaledTimeValue() const { return unscaledTime_; }
    std::int64_t frameCountValue() const { return frameCount_; }

    static Time& Current();
    static void SetCurrent(Time* time);

    // Raw state, for the runtime and tests.
    float scale = 1.0f;
    int targetFps = -1;

private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = kDefaultFixedDeltaTime;
    float maximumDeltaTime_ = kDefaultMaximumDeltaTime;
    int maxStepsPerFrame_ = 17;
    std::int64_t frameCount_ = -1;
    std::int64_t physicsSteps_ = 0;
    bool inPhysics_ = false;
    bool firstFrame_ = true;
};

// The graphics quality level chosen by the settings (0 = lowest).
class Quality {
public:
    static int level();
    static void SetLevel(int level);

private:
    static int level_;
};

}  // namespace pf
