#pragma once

namespace pf {

class Runtime;
class AnimationSystem;

// Registers "Animation" and "Animator" with the component registry (idempotent).
void RegisterAnimComponents();

// Sets a runtime up for animation: components, the loaders of clips and controllers (JSON files
// under assets/anim/) and the animation service.
AnimationSystem& InstallAnimation(Runtime& runtime);

}  // namespace pf
