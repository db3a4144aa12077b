/*
 * Collects evidence against a run frame by frame and keeps the first broken invariant as the
 * verdict. The log sink only queues unexpected error lines; Frame turns them into failures, then
 * tests the trace, the number of rigs and the active player, the latter against a box measured
 * when the scene number changes. Memory is sampled alongside but judged in Finish alone, which
 * belongs after the last Frame because it compares a fresh reading with the baseline taken there.
 */
#include "bot/SoakChecks.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "game/TraceWriter.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "player/PlayerController.h"
#include "player/PlayerVitals.h"

namespace rv {

namespace {
constexpr long long kMemoryEvery = 600;    // frames between two memory samples
constexpr long long kWarmUpFrames = 3600;  // a minute of play before the baseline

// AddressSanitizer holds freed blocks back in its quarantine, so the resident memory of such a
// build grows by design and says nothing about leaks (its own leak check does).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryJudged = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryJudged = false;
#else
constexpr bool kMemoryJudged = true;
#endif
#else
constexpr bool kMemoryJudged = true;
#endif
}  // namespace

const std::vector<std::string>& SoakChecks::FixedErrorLines() {
    static const std::vector<std::string> lines = {"No save data found!",
                                                   "HEY, THIS NEEDS TO BE CHECKED FOR TRANSLATION!!!!!!"};
    return lines;
}

SoakChecks::SoakChecks() {
    // The sink captures this, so the object must stay at its address until the destructor removes
    // the sink.
    sinkId_ = pf::Log::AddSink([this](pf::LogLevel level, std::string_view line) {
        if (level != pf::LogLevel::Error) return;
        const auto& fixed = FixedErrorLines();
        if (std::find(fixed.begin(), fixed.end(), line) == fixed.end()) errors_.emplace_back(line);
    });
}

SoakChecks::~SoakChecks() { pf::Log::RemoveSink(sinkId_); }

// Later failures are dropped, so the order of the checks in Frame decides which of several in one
// frame is named.
void SoakChecks::Fail(long long frame, const std::string& what) {
    if (failure_.empty()) failure_ = "frame " + std::to_string(frame) + ": " + what;
}

bool SoakChecks::HasNonFinite(const std::string& line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Skipping the character after a backslash keeps an escaped quote from ending the quoted
        // text early.
        if (quoted && c == '\\') {
            ++i;
            continue;
        }
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        const std::string_view rest(line.data() + i, line.size() - i);
        // A negative infinity needs no test of its own, as the loop meets its "inf" one character
        // later.
        if (rest.starts_with("nan") || rest.starts_with("inf") || rest.starts_with("-nan")) return true;
    }
    return false;
}

double SoakChecks::ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    // Both numbers count pages: 51200 resident pages of 4096 bytes give 200 MiB.
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void SoakChecks::MeasureBounds(pf::World& world) {
    // The box starts inside out, so the first object with finite numbers sets both corners.
    min_ = pf::Vec3(1e30f);
    max_ = pf::Vec3(-1e30f);
    for (const auto& o : world.objects()) {
        const pf::Vec3 p = o->transform().position();
        const pf::Vec3 half = glm::abs(o->transform().lossyScale()) * 0.5f;
        // A NaN or infinity in one term carries through the sum, so a single test covers all six
        // numbers.
        if (!std::isfinite(p.x + p.y + p.z + half.x + half.y + half.z)) continue;
        min_ = glm::min(min_, p - half);
        max_ = glm::max(max_, p + half);
    }
    min_ -= pf::Vec3(kBoundsMargin);
    max_ += pf::Vec3(kBoundsMargin);
}

bool SoakChecks::Inside(const pf::Vec3& p) const {
    return p.x >= min_.x && p.y >= min_.y && p.z >= min_.z && p.x <= max_.x && p.y <= max_.y && p.z <= max_.z;
}

void SoakChecks::SampleMemory(long long frame) {
    if (frame % kMemoryEvery != 0) return;
    lastRss_ = ResidentMb();
    peakRss_ = std::max(peakRss_, lastRss_);
    // The baseline is taken once, at frame 3600 at the earliest. A reading of 0 leaves it unset,
    // and the next sample tries again.
    if (frame >= kWarmUpFrames && warmRss_ == 0.0) warmRss_ = lastRss_;
}

bool SoakChecks::Frame(long long frame, pf::World& world, int scene) {
    frames_ = frame + 1;
    SampleMemory(frame);
    for (const std::string& e : errors_) Fail(frame, "an error was logged: " + e);
    errors_.clear();
    if (HasNonFinite(TraceWriter::FrameLine(frame)))
        Fail(frame, "the trace holds a NaN: " + TraceWriter::FrameLine(frame));
    if (world.FindComponents<PlayerController>().size() > 1) Fail(frame, "more than one player rig");
    if (const PlayerController* hub = PlayerController::main.get(); hub && hub->object().activeInHierarchy()) {
        // The box waits for an active player and then stays fixed while the scene number does, so
        // objects that move later do not widen it.
        if (scene != boundsScene_) {
            boundsScene_ = scene;
            MeasureBounds(world);
        }
        const pf::Vec3 p = hub->transform().position();
        if (!Inside(p))
            Fail(frame, "the player left the level's bounds at " + std::to_string(p.x) + "," + std::to_string(p.y) +
                            "," + std::to_string(p.z));
        if (const PlayerVitals* vitals = hub->playerVitalsComponent.get();
            vitals && !(std::isfinite(vitals->currentSanity) && vitals->currentSanity <= 100.0f))
            Fail(frame, "sanity reads " + std::to_string(vitals->currentSanity));
    }
    return failure_.empty();
}

bool SoakChecks::Finish() {
    lastRss_ = ResidentMb();
    peakRss_ = std::max(peakRss_, lastRss_);
    // Without a baseline, as in a run too short to warm up, growth is not judged. From 200 MiB, an
    // end at 224 passes and one at 225 fails.
    if (kMemoryJudged && warmRss_ > 0.0 && lastRss_ - warmRss_ > kRssGrowthLimitMb) {
        char buffer[160];
        std::snprintf(buffer, sizeof buffer, "the resident memory grew from %.1f MiB to %.1f MiB", warmRss_, lastRss_);
        Fail(frames_, buffer);
    }
    return failure_.empty();
}

// The text opens with a comma because it continues another line. Its end figure is the latest
// sample until Finish takes the final one.
std::string SoakChecks::summary() const {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, ", peak RSS %.1f MiB (%.1f after warm-up, %.1f at the end%s)", peakRss_,
                  warmRss_, lastRss_, kMemoryJudged ? "" : "; not judged under AddressSanitizer");
    return buffer;
}

}  // namespace rv
