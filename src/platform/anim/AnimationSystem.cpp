/*
 * Keeps plain pointers to the registered animation players and advances them by the frame's time,
 * Animators before Animations. It does not own them, so a player must unregister before it is
 * destroyed. Registering one twice lists it once.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Runtime.h"

namespace pf {
namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T>
void Remove(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

AnimationSystem* AnimationSystem::Current() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->Find<AnimationSystem>() : nullptr;
}

void AnimationSystem::Register(Animation& a) { AddOnce(animations_, &a); }
void AnimationSystem::Unregister(Animation& a) { Remove(animations_, &a); }
void AnimationSystem::Register(Animator& a) { AddOnce(animators_, &a); }
void AnimationSystem::Unregister(Animator& a) { Remove(animators_, &a); }

void AnimationSystem::Animate(float deltaTime) {
    // Advance must not register or unregister players, since changing a list would invalidate the
    // iterators of its loop.
    for (Animator* a : animators_) a->Advance(deltaTime);
    for (Animation* a : animations_) a->Advance(deltaTime);
}

}  // namespace pf
