/*
 * Connects a component to its owning object and that object's world, which hold the transform, the
 * name and the running sequences. The methods go through owner_, so they cannot be used until it
 * is set, for example in a constructor.
 */
#include "platform/object/Component.h"

#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"

namespace pf {

void FailEmptyRef(const char* typeName) {
    Log::Error(std::string("Used an empty or destroyed reference to ") + typeName);
    // FailEmptyRef is declared [[noreturn]], so it must not come back to the caller.
    std::abort();
}

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const std::string& Component::name() const { return owner_->name(); }
bool Component::CompareTag(const std::string& tag) const { return owner_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->live_ && owner_->activeInHierarchy_ && !destroyPending_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Only the flag changes while the object is inactive or on its way out; the world is told
    // nothing, so no callback is triggered from here.
    if (!owner_->live_ || !owner_->activeInHierarchy_ || destroyPending_) return;
    if (enabled)
        owner_->world().EnableComponent(*this);
    else
        owner_->world().DisableComponent(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!owner_->live_ || !owner_->activeInHierarchy_ || destroyPending_) {
        Log::Info("Sequence couldn't be started because the game object '" + owner_->name() +
                  "' is inactive!");
        return {};
    }
    return owner_->world().sequences().Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) { owner_->world().sequences().Stop(handle); }
void Component::StopAllSequences() { owner_->world().sequences().StopAll(*this); }

}  // namespace pf
