#pragma once
#include "platform/object/Component.h"

namespace pf {

class AudioSystem;

// The ears of the scene, usually on the active camera. When several are enabled, the one
// enabled last hears; with none, sound is heard from the world origin facing +Z.
class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioSystem* system_ = nullptr;
};

}  // namespace pf
