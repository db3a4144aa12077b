/*
 * Hooks animation into a runtime through its component registry, asset cache and subsystems. The
 * loader lambdas hold the asset cache by reference, so they must not run once that cache is gone.
 * A clip path containing '#' goes to LoadEmbeddedClip, which fetches the whole clip set through
 * the same cache; other clip paths are read as files of their own.
 */
#include "platform/anim/AnimModule.h"

#include <memory>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClipSet.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace pf {
namespace {

// "models/ruveva.glb#walk": the clip "walk" of the clip set the file's own loader reads.
std::shared_ptr<AnimationClip> LoadEmbeddedClip(AssetCache& assets, const std::string& path) {
    // The path must contain '#', which the clip loader checks before calling. Without one, `hash +
    // 1` would wrap to 0 and the whole path would be taken as the clip name.
    const std::size_t hash = path.find('#');
    const std::string file = path.substr(0, hash), name = path.substr(hash + 1);
    // Asked first so that a missing loader gets a message naming the clip.
    if (!assets.HasLoader<AnimationClipSet>()) {
        Log::Error("Animation clip '" + path + "': nothing here reads the clips of " + file);
        return nullptr;
    }
    auto set = assets.Load<AnimationClipSet>(file);
    if (!set) return nullptr;  // the file's loader said why
    auto clip = set->Find(name);
    if (!clip) Log::Error("Animation clip '" + path + "': " + file + " has no clip \"" + name + "\" (it has " + set->Names() + ")");
    return clip;
}

}  // namespace

void RegisterAnimComponents() {
    PF_REGISTER_COMPONENT(Animation);
    PF_REGISTER_COMPONENT(Animator);
}

AnimationSystem& InstallAnimation(Runtime& runtime) {
    RegisterAnimComponents();
    AssetCache& assets = runtime.assets();
    assets.RegisterLoader<AnimationClip>([&assets](const std::filesystem::path& file, const std::string& path) {
        if (path.find('#') != std::string::npos) return std::static_pointer_cast<Asset>(LoadEmbeddedClip(assets, path));
        return std::static_pointer_cast<Asset>(AnimationClip::LoadFile(file, path));
    });
    assets.RegisterLoader<AnimatorController>([&assets](const std::filesystem::path& file, const std::string& path) {
        return std::static_pointer_cast<Asset>(AnimatorController::LoadFile(file, path, assets));
    });
    return runtime.AddSubsystem(std::make_unique<AnimationSystem>());
}

}  // namespace pf
