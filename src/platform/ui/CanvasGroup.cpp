/*
 * Folds the canvas groups from an object up to its root into one effect: alphas multiply, flags
 * combine with AND, and a disabled or inactive group counts as absent.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/object/SceneObject.h"

namespace pf {

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
    Effect e;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        const CanvasGroup* g = o->GetComponent<CanvasGroup>();
        if (!g || !g->isActiveAndEnabled()) continue;
        e.alpha *= g->alpha;
        e.interactable = e.interactable && g->interactable;
        e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
        // This group's own values are already folded in; the walk stops before those above it.
        if (g->ignoreParentGroups) break;
    }
    return e;
}

}  // namespace pf
