#pragma once
#include <string>

namespace rv {

// A whole number of seconds as minutes and seconds, each at least two digits: 0 gives "00:00",
// 89 gives "01:29", 754 gives "12:34". Used by the vault countdown, the pages clock, the best
// times and the report. A negative count reads as "00:00".
std::string ClockText(int seconds);

}  // namespace rv
