/*
 * Combines the canvas groups that apply to an object by walking from it to its ancestors. One
 * shared walk picks the groups, and each query passes a visitor that folds in one property. With
 * no enabled group the results are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// Visits the enabled groups from the object upwards until one ignores its parents; the
// visitor returns false to stop early.
template <class Visit> void ForEachEffectiveGroup(const SceneObject& object, Visit visit) {
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            // A disabled group is skipped whole, so its ignore flag does not end the walk either.
            if (!group->Enabled()) continue;
            if (!visit(*group)) return;
            // Only marks the stop: the remaining groups on this same object still count, and just
            // the ancestors are left out.
            if (group->IgnoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    ForEachEffectiveGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const SceneObject& object) {
    bool result = true;
    ForEachEffectiveGroup(object, [&](const CanvasGroup& g) {
        // One false settles the answer, so returning it ends the walk; overwriting `result` is
        // enough because every earlier group was true.
        result = g.Interactable();
        return result;
    });
    return result;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const SceneObject& object) {
    bool result = true;
    ForEachEffectiveGroup(object, [&](const CanvasGroup& g) {
        result = g.BlocksRaycasts();
        return result;
    });
    return result;
}

} // namespace engine
