#pragma once
#include "world/Interactive.h"

namespace rv {

// A tape recorder: tapping it writes the story save, unless the endgame is under way, after
// which saving is refused. A save that fails says "Cannot save at this time..." instead of
// "Game Saved..." and leaves the previous save file. It cannot save again within 3 s.
class InteractiveSaveGame : public Interactive {
public:
    static constexpr int kCannotSaveText = 205;  // "Cannot save at this time..."
    static constexpr int kGameSavedText = 206;   // "Game Saved..."
    static constexpr float kCannotSaveSeconds = 1.5f;
    static constexpr float kGameSavedSeconds = 1.0f;
    static constexpr float kReadyAgainSeconds = 3.0f;

    void Interact() override;

    static void DescribeFields(pf::FieldTable<InteractiveSaveGame>& t) { t.Inherit<Interactive>(); }

private:
    pf::Sequence Reactivate();
};

}  // namespace rv
