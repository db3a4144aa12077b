#include "platform/anim/AnimModule.h"

#include <memory>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/runtime/Runtime.h"

namespace pf {

void RegisterAnimComponents() {
    PF_REGISTER_COMPONENT(Animation);
    PF_REGISTER_COMPONENT(Animator);
}

AnimationSystem& InstallAnimation(Runtime& runtime) {
    RegisterAnimComponents();
    AssetCache& assets = runtime.assets();
    assets.RegisterLoader<AnimationClip>([](const std::filesystem::path& file, const std::string& path) {
        return std::static_pointer_cast<Asset>(AnimationClip::LoadFile(file, path));
    });
    assets.RegisterLoader<AnimatorController>([&assets](const std::filesystem::path& file, const std::string& path) {
        return std::static_pointer_cast<Asset>(AnimatorController::LoadFile(file, path, assets));
    });
    return runtime.AddSubsystem(std::make_unique<AnimationSystem>());
}

}  // namespace pf
