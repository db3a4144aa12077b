/*
 * Formats seconds as a clock; minutes are not carried into hours, so 3600 gives "60:00".
 */
#include "hud/ClockText.h"

namespace rv {

namespace {

std::string TwoDigits(int value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

}  // namespace

std::string ClockText(int seconds) {
    if (seconds < 0) seconds = 0;
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

}  // namespace rv
