#include "platform/physics/UprightSweep.h"

#include "platform/physics/SlabTest.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pf {
namespace {

constexpr float kFlat = 1e-6f;

// Vertical: the cap facing the motion meets the box's top or bottom face or one of its rims.
bool SweepVertical(const UprightCapsule& c, float dy, const Vec3& half, UprightSweepHit& hit) {
    const bool down = dy < 0.0f;
    const Vec3 cap = down ? c.bottom : c.bottom + Vec3(0.0f, c.straight, 0.0f);
    const float qx = std::clamp(cap.x, -half.x, half.x), qz = std::clamp(cap.z, -half.z, half.z);
    const float dx = cap.x - qx, dz = cap.z - qz;
    const float d2 = dx * dx + dz * dz;
    if (d2 >= c.radius * c.radius) return false;  // passes beside it
    const float rise = std::sqrt(c.radius * c.radius - d2);
    const float face = down ? half.y : -half.y;
    const float contact = down ? face + rise : face - rise;  // the cap centre's height at contact
    const float travel = down ? cap.y - contact : contact - cap.y;
    if (travel < -1e-5f || travel > std::abs(dy)) return false;  // already overlapping, or out of reach
    hit.distance = std::max(0.0f, travel);
    hit.normal = Vec3(dx, down ? rise : -rise, dz) / c.radius;
    hit.point = Vec3(qx, face, qz);
    return true;
}

// The first entry of a 2D ray into an axis-aligned rectangle.
bool RayRect(float ox, float oz, float mx, float mz, float hx, float hz, float& t, float& nx, float& nz) {
    const float o[2] = {ox, oz}, m[2] = {mx, mz}, h[2] = {hx, hz};
    int axis = -1;
    if (!SlabEntry(o, m, h, 1.0f, 1e-12f, t, axis)) return false;  // also when it starts inside
    nx = axis == 0 ? (mx > 0.0f ? -1.0f : 1.0f) : 0.0f;
    nz = axis == 1 ? (mz > 0.0f ? -1.0f : 1.0f) : 0.0f;
    return true;
}

bool RayCircle(float ox, float oz, float mx, float mz, float cx, float cz, float r, float& t) {
    const float px = ox - cx, pz = oz - cz;
    const float a = mx * mx + mz * mz;
    const float b = px * mx + pz * mz;
    const float c = px * px + pz * pz - r * r;
    if (c <= 0.0f) return false;  // starts inside
    const float disc = b * b - a * c;
    if (disc < 0.0f || b >= 0.0f) return false;
    t = (-b - std::sqrt(disc)) / a;
    return t <= 1.0f;
}

// Level: where the box's height meets the capsule's straight part, the capsule is a disc of its
// full radius, and the sweep is a disc against the rectangle grown by that radius.
bool SweepLevel(const UprightCapsule& c, const Vec3& m, const Vec3& half, UprightSweepHit& hit, bool& handled) {
    const float low = c.bottom.y, high = c.bottom.y + c.straight;
    if (half.y <= low - c.radius || -half.y >= high + c.radius) return false;  // passes above or below
    if (half.y < low || -half.y > high) {
        handled = false;  // it meets a rounded end
        return false;
    }
    const float ox = c.bottom.x, oz = c.bottom.z, r = c.radius;
    // Inside the grown rectangle already: overlapping, nothing to report.
    const float ex = std::max(std::abs(ox) - half.x, 0.0f), ez = std::max(std::abs(oz) - half.z, 0.0f);
    if (ex * ex + ez * ez < r * r) return false;
    float best = std::numeric_limits<float>::max(), t, nx = 0.0f, nz = 0.0f, tx, tz;
    if (RayRect(ox, oz, m.x, m.z, half.x + r, half.z, t, tx, tz) && t < best) best = t, nx = tx, nz = tz;
    if (RayRect(ox, oz, m.x, m.z, half.x, half.z + r, t, tx, tz) && t < best) best = t, nx = tx, nz = tz;
    for (const float sx : {-1.0f, 1.0f})
        for (const float sz : {-1.0f, 1.0f})
            if (RayCircle(ox, oz, m.x, m.z, sx * half.x, sz * half.z, r, t) && t < best) {
                best = t;
                nx = (ox + m.x * t - sx * half.x) / r;
                nz = (oz + m.z * t - sz * half.z) / r;
            }
    if (best == std::numeric_limits<float>::max()) return false;
    const float length = std::sqrt(m.x * m.x + m.z * m.z);
    hit.distance = best * length;
    hit.normal = Vec3(nx, 0.0f, nz);
    const float y = std::clamp(0.0f, std::max(low, -half.y), std::min(high, half.y));
    hit.point = Vec3(ox + m.x * best - nx * r, y, oz + m.z * best - nz * r);
    return true;
}

}  // namespace

bool IsUpright(const Quat& rotation) {
    const Vec3 up = rotation * Vec3(0.0f, 1.0f, 0.0f);
    return up.y > 0.99999f;
}

bool SweepUprightCapsule(const UprightCapsule& capsule, const Vec3& motion, const UprightBox& box,
                         UprightSweepHit& hit, bool& handled) {
    handled = true;
    const bool vertical = std::abs(motion.x) < kFlat && std::abs(motion.z) < kFlat;
    const bool level = std::abs(motion.y) < kFlat;
    if (vertical == level) {  // no motion at all (handled: nothing to hit), or a slanted one
        handled = vertical;
        return false;
    }
    // Into the box's own frame, where it is an axis-aligned box at the origin.
    const Quat toBox = glm::inverse(box.rotation);
    UprightCapsule local = capsule;
    local.bottom = toBox * (capsule.bottom - box.centre);
    const Vec3 m = toBox * motion;
    const bool found = vertical ? SweepVertical(local, motion.y, box.half, hit) : SweepLevel(local, m, box.half, hit, handled);
    if (!found) return false;
    hit.normal = box.rotation * hit.normal;
    hit.point = box.centre + box.rotation * hit.point;
    return true;
}

}  // namespace pf
