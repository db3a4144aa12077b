#pragma once
#include "platform/object/Ref.h"

namespace rv {

// Manager singletons keep themselves in a static Ref. The rule "take the field while it is
// empty or refers to a destroyed component" is a claim that fails while a live holder exists.
template <class T>
bool ClaimSingleton(pf::Ref<T>& field, T* self) {
    if (field) return false;
    field = pf::Ref<T>(self);
    return true;
}

// The "last one wins" rule: a new manager always replaces the old one.
template <class T>
void TakeSingleton(pf::Ref<T>& field, T* self) {
    field = pf::Ref<T>(self);
}

}  // namespace rv
