/*
 * Answers size queries by scanning an object's components on each call, with nothing cached. One
 * template does the scan and the priority contest, and the public getters pass it the value to
 * read for the chosen axis. Destroyed and disabled components have no say in sizes or in ignoring
 * the layout.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
template <class Getter> float LayoutProperty(const RectTransform& rect, Getter get, float defaultValue) {
    float best = defaultValue;
    // Starts below ordinary priorities, so the first component with an opinion replaces the
    // default.
    int bestPriority = -2147483647;
    for (const auto& component : rect.Owner().Components()) {
        if (component->IsDestroyed() || !component->Enabled()) continue;
        const auto* element = ComponentCast<ILayoutElement>(component.get());
        if (!element) continue;
        float value = get(*element);
        // Skipped before the priority is looked at, so a high-priority component without an
        // opinion does not hide lower ones.
        if (value < 0.0f) continue;
        int priority = element->LayoutPriority();
        // Values 50 and 80 at priority 0 followed by 30 at priority 1 give 50, then 80, then 30: a
        // higher priority wins even with a smaller value.
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority && value > best) {
            best = value;
        }
    }
    return best;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f)
                     : LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = axis == 0
                          ? LayoutProperty(
                                rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f)
                          : LayoutProperty(
                                rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f);
    // A minimum of 120 with a preferred size of 80 gives 120.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f)
                     : LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IsIgnoringLayout(const RectTransform& rect) {
    for (const auto& component : rect.Owner().Components()) {
        if (component->IsDestroyed() || !component->Enabled()) continue;
        if (const auto* ignorer = ComponentCast<ILayoutIgnorer>(component.get());
            ignorer && ignorer->IgnoreLayout())
            return true;
    }
    return false;
}

} // namespace engine
