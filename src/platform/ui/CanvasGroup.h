#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace pf {

// Fades, disables and lets clicks through a whole UI subtree at once. Nested groups multiply
// their alpha and combine their flags, unless a group ignores its parents.
class CanvasGroup : public Component {
public:
    static void DescribeFields(FieldTable<CanvasGroup>& t) {
        t.Field("alpha", &CanvasGroup::alpha);
        t.Field("interactable", &CanvasGroup::interactable);
        t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
        t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the groups above an object (itself included) say about it.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const SceneObject& object);
};

}  // namespace pf
