#pragma once

namespace rv {

// What the story save needs of a story trigger (Trigger implements it): a trigger found in the
// save's used list is marked used, so it does not fire again.
class SavedTrigger {
public:
    virtual ~SavedTrigger() = default;
    // Sets the trigger's `used` flag.
    virtual void MarkUsed() = 0;
};

}  // namespace rv
