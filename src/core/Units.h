#pragma once
#include <string>

#include "platform/math/Vec.h"

namespace rv {

// Distances are metres, angles degrees, times seconds, money whole dollars, sanity 0 to 100.
// A per-second rate applied on a tick is multiplied by that tick's delta time.
inline float PerSecond(float rate, float deltaTime) { return rate * deltaTime; }

// Lengths and distances in metres (or pixels for screen points).
inline float Length(const pf::Vec2& v) { return glm::length(v); }
inline float Length(const pf::Vec3& v) { return glm::length(v); }
inline float Distance(const pf::Vec3& a, const pf::Vec3& b) { return glm::distance(a, b); }

// A value converted to a whole number by dropping its fraction (toward zero), kept inside the
// int range so that a wild value never overflows.
int TruncateToInt(float value);

// TruncateToInt in decimal ("54" for 54.9, "0" for -0.1).
std::string WholeNumberText(float value);

}  // namespace rv
