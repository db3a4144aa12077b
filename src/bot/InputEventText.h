#pragma once
#include <string>

#include "platform/input/InputTypes.h"

namespace rv {

// An input event as a line of the input script ("key down W", "mouse delta 12.5 0"), so that a
// recording is a script the scripted input plays back as it stands.
class InputEventText {
public:
    static std::string Format(const pf::InputEvent& event);
};

}  // namespace rv
