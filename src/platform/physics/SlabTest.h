#pragma once
#include <algorithm>
#include <cmath>

namespace pf {

// The slab test of a ray o + d·t against an axis-aligned box of half extents h centred on the
// origin, in N dimensions, for t in [0, leave]. True when the ray enters the box: `t` is where,
// `axis` the face it crosses. A ray that starts inside enters nowhere (false).
template <int N>
bool SlabEntry(const float (&o)[N], const float (&d)[N], const float (&h)[N], float leave, float parallelBelow,
               float& t, int& axis) {
    float enter = 0.0f;
    axis = -1;
    for (int i = 0; i < N; ++i) {
        if (std::abs(d[i]) < parallelBelow) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        float t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    if (axis < 0) return false;
    t = enter;
    return true;
}

}  // namespace pf
