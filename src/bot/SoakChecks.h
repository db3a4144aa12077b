#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/math/Vec.h"

namespace pf {
class World;
}

namespace rv {

// The invariants a soak checks after every frame: no NaN or infinity anywhere in the frame's
// trace line, the player inside the level's bounds, sanity finite and at most 100, at most one
// player rig once the frame's destroys are done, and no error-level log line other than the
// game's own fixed ones. It also samples the resident memory, which must stay flat.
class SoakChecks {
public:
    // The error lines the game itself writes in ordinary play (a first run has no save).
    static const std::vector<std::string>& FixedErrorLines();
    static constexpr float kBoundsMargin = 20.0f;      // m beyond the level's outermost object
    static constexpr double kRssGrowthLimitMb = 24.0;  // from the warmed-up sample to the end

    SoakChecks();
    ~SoakChecks();
    SoakChecks(const SoakChecks&) = delete;
    SoakChecks& operator=(const SoakChecks&) = delete;

    // Checks the frame that just ended; false from the first broken invariant on.
    bool Frame(long long frame, pf::World& world, int scene);
    // At the end of the run: the memory's growth; false when it did not stay flat.
    bool Finish();
    const std::string& failure() const { return failure_; }
    std::string summary() const;

    // True when a trace line holds "nan" or "inf" outside its quoted texts.
    static bool HasNonFinite(const std::string& traceLine);
    // The resident set of this process in MiB (0 where it cannot be read).
    static double ResidentMb();

private:
    void Fail(long long frame, const std::string& what);
    void MeasureBounds(pf::World& world);
    bool Inside(const pf::Vec3& p) const;
    void SampleMemory(long long frame);

    int sinkId_ = -1;
    std::vector<std::string> errors_;  // unexpected error lines since the last frame
    int boundsScene_ = -2;
    pf::Vec3 min_{0.0f};
    pf::Vec3 max_{0.0f};
    double warmRss_ = 0.0;
    double peakRss_ = 0.0;
    double lastRss_ = 0.0;
    long long frames_ = 0;
    std::string failure_;
};

}  // namespace rv
