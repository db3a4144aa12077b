#pragma once
#include <cstdint>

namespace rv {

// What the story save needs of an interactive object (Interactive implements it): the state
// code to record, and the restore that brings the object to a recorded state silently.
class SavedInteractive {
public:
    virtual ~SavedInteractive() = default;
    // The object's interactiveState.
    virtual std::int32_t SavedInteractiveState() const = 0;
    virtual void SetState(std::int32_t state) = 0;
};

}  // namespace rv
