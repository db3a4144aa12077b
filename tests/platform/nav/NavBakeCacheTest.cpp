/*
 * Tests a cache that keeps finished navmesh bakes and finds them again by their input. A lookup
 * goes by vertices, indices and build settings and gives the kept entry or null. The cache holds a
 * fixed number of bakes, and finding one counts as use when it has to choose which to drop.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/nav/NavBakeCache.h"

namespace pf {
namespace {

using Input = NavBakeCache::Entry;

Input Floor(float size) {
    Input in;
    in.vertices = {{0, 0, 0}, {0, 0, size}, {size, 0, size}, {size, 0, 0}};
    in.indices = {0, 1, 2, 0, 2, 3};
    // The polygon count is just the size used as a label, so a test can tell which entry came
    // back.
    in.stats.polygons = static_cast<int>(size);
    in.data = {1, 2, 3};
    return in;
}

const NavBakeCache::Entry* Find(NavBakeCache& cache, const Input& in) {
    return cache.Find(in.vertices, in.indices, in.settings);
}

TEST(NavBakeCache, only_the_very_same_geometry_and_settings_find_a_kept_bake) {
    NavBakeCache cache;
    cache.Keep(Floor(10));
    struct Case {
        const char* what;
        std::function<void(Input&)> change;
        bool found;
    };
    // The hair is a real change: floats near 10 lie about 0.000001 apart, so adding 0.00001 to an
    // x of 10 gives another value.
    const std::vector<Case> cases{
        {"the same input", [](Input&) {}, true},
        {"a corner moved by a hair", [](Input& in) { in.vertices[2].x += 1e-5f; }, false},
        {"the triangles in another order", [](Input& in) { std::swap(in.indices[1], in.indices[4]); }, false},
        {"one triangle less", [](Input& in) { in.indices.resize(3); }, false},
        {"a wider agent", [](Input& in) { in.settings.agentRadius += 0.1f; }, false},
        {"finer voxels", [](Input& in) { in.settings.cellHeight *= 0.5f; }, false},
    };
    for (const Case& c : cases) {
        // A new copy per case, so one change does not carry over into the next.
        Input in = Floor(10);
        c.change(in);
        const NavBakeCache::Entry* kept = Find(cache, in);
        EXPECT_EQ(kept != nullptr, c.found) << c.what;
        if (kept) {
            EXPECT_EQ(kept->stats.polygons, 10) << c.what;
            EXPECT_EQ(kept->data, (std::vector<unsigned char>{1, 2, 3})) << c.what;
        }
    }
}

TEST(NavBakeCache, the_bake_used_longest_ago_makes_room) {
    NavBakeCache cache;
    // Sizes 1 to kKept fill the cache exactly, with 1 the oldest.
    for (int i = 1; i <= static_cast<int>(NavBakeCache::kKept); ++i) cache.Keep(Floor(static_cast<float>(i)));
    ASSERT_TRUE(Find(cache, Floor(1)));  // used again: now the most recent
    cache.Keep(Floor(100));
    // These lookups count as use too, but nothing is kept after them, so they push no entry out.
    EXPECT_TRUE(Find(cache, Floor(1)));
    EXPECT_FALSE(Find(cache, Floor(2)));  // the oldest unused one went
    for (int i = 3; i <= static_cast<int>(NavBakeCache::kKept); ++i) EXPECT_TRUE(Find(cache, Floor(static_cast<float>(i)))) << i;
    EXPECT_TRUE(Find(cache, Floor(100)));
}

}  // namespace
}  // namespace pf
