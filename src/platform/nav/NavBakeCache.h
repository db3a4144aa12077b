#pragma once
// Private to the navigation module.
#include <cstddef>
#include <list>
#include <vector>

#include "platform/nav/NavMeshBuilder.h"

namespace pf {

// The last few bakes, by their exact input: a level entered again (the restart after a death, the
// way back through a door) gets the same mesh without baking it again.
class NavBakeCache {
public:
    struct Entry {
        std::vector<Vec3> vertices;
        std::vector<int> indices;
        NavBuildSettings settings;
        NavMeshStats stats;
        std::vector<unsigned char> data;  // the Detour tile
    };

    // The bake of exactly this input, or nullptr.
    const Entry* Find(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                      const NavBuildSettings& settings);
    void Keep(Entry entry);

    static constexpr std::size_t kKept = 4;

private:
    std::list<Entry> entries_;  // the most recent first
};

}  // namespace pf
