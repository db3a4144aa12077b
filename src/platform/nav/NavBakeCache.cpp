/*
 * Keeps bakes in order of last use, so the one dropped is the one unused for longest.
 */
#include "platform/nav/NavBakeCache.h"

namespace pf {
namespace {

bool SameSettings(const NavBuildSettings& a, const NavBuildSettings& b) {
    return a.agentRadius == b.agentRadius && a.agentHeight == b.agentHeight && a.agentMaxClimb == b.agentMaxClimb &&
           a.agentMaxSlope == b.agentMaxSlope && a.cellSize == b.cellSize && a.cellHeight == b.cellHeight;
}

}  // namespace

const NavBakeCache::Entry* NavBakeCache::Find(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                                              const NavBuildSettings& settings) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        // The cheap settings comparison runs first; the same triangles listed in another order
        // count as a different input.
        if (!SameSettings(it->settings, settings) || it->indices != indices || it->vertices != vertices) continue;
        // Splicing relinks the node without copying it. The returned pointer holds until Keep
        // drops that entry.
        entries_.splice(entries_.begin(), entries_, it);
        return &entries_.front();
    }
    return nullptr;
}

void NavBakeCache::Keep(Entry entry) {
    entries_.push_front(std::move(entry));
    if (entries_.size() > kKept) entries_.pop_back();
}

}  // namespace pf
