/*
 * Converts floats to whole numbers and their text, clamping values beyond int's range.
 */
#include "core/Units.h"

#include <cmath>
#include <limits>

namespace rv {

int TruncateToInt(float value) {
    // NaN fails both comparisons below, so it must be caught before the cast.
    if (std::isnan(value)) return 0;
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    if (value >= kMax) return std::numeric_limits<int>::max();
    if (value <= -kMax) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::string WholeNumberText(float value) { return std::to_string(TruncateToInt(value)); }

}  // namespace rv
