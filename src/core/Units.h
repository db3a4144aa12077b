#pragma once
#include <string>

namespace rv {

// Distances are metres, angles degrees, times seconds, money whole dollars, sanity 0 to 100.
// A per-second rate applied on a tick is multiplied by that tick's delta time.
inline float PerSecond(float rate, float deltaTime) { return rate * deltaTime; }

// A value converted to a whole number by dropping its fraction (toward zero), kept inside the
// int range so that a wild value never overflows.
int TruncateToInt(float value);

// TruncateToInt in decimal ("54" for 54.9, "0" for -0.1).
std::string WholeNumberText(float value);

}  // namespace rv
