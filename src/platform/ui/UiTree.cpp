/*
 * Walks a canvas's object tree depth first, once the canvas has been applied to its transform, and
 * appends an entry for each graphic found. Group state travels by value, so a group affects its
 * own subtree and not its siblings. Entries are added to `out` without clearing it.
 */
#include "platform/ui/UiTree.h"

#include "platform/object/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"

namespace pf {
namespace {

struct GroupState {
    float alpha = 1.0f;
    bool blocks = true;
};

void Visit(const SceneObject& o, GroupState groups, std::vector<UiTreeEntry>& out) {
    if (!o.activeInHierarchy() || o.isDestroyPending()) return;
    if (const UiRect* r = o.GetComponent<UiRect>()) r->SyncTransform();
    if (const CanvasGroup* g = o.GetComponent<CanvasGroup>(); g && g->isActiveAndEnabled()) {
        if (g->ignoreParentGroups) groups = GroupState{};
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25, unless the inner one ignores its
        // parents and restarts from 1.
        groups.alpha *= g->alpha;
        groups.blocks = groups.blocks && g->blocksRaycasts;
    }
    for (const auto& c : o.components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (graphic && graphic->isActiveAndEnabled()) out.push_back(UiTreeEntry{graphic, groups.alpha, groups.blocks});
    }
    for (const SceneObject* child : o.children()) Visit(*child, groups, out);
}

}  // namespace

void CollectGraphics(const Canvas& canvas, std::vector<UiTreeEntry>& out) {
    canvas.ApplyToTransform();
    Visit(canvas.object(), GroupState{}, out);
}

}  // namespace pf
