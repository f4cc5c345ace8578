#pragma once

// Small steps on the authored widgets of the progression views. A view relies on its scene
// references; one that is not set (an empty handle) is skipped, so a partly built view still runs.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace WidgetSteps {

inline void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

inline void SetActive(const std::vector<engine::Handle<engine::SceneObject>>& objects, bool active) {
    for (const auto& object : objects)
        SetActive(object, active);
}

template <class T> void SetOwnerActive(const engine::Handle<T>& component, bool active) {
    if (T* c = component.Get()) c->Owner().SetActive(active);
}

// Active in the hierarchy: what the count-ups call "shown".
inline bool IsShown(const engine::Handle<engine::SceneObject>& object) {
    const engine::SceneObject* o = object.Get();
    return o != nullptr && o->ActiveInHierarchy();
}

template <class T> bool IsOwnerShown(const engine::Handle<T>& component) {
    const T* c = component.Get();
    return c != nullptr && c->Owner().ActiveInHierarchy();
}

inline void SetText(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

inline std::string TextOf(const engine::Handle<engine::Text>& text) {
    const engine::Text* t = text.Get();
    return t != nullptr ? t->GetText() : std::string();
}

// The whole number a counted text shows, 0 when it shows none (empty or not a number).
int WholeNumberOf(std::string_view shown);
inline int WholeNumberOf(const engine::Handle<engine::Text>& text) {
    const engine::Text* t = text.Get();
    return t != nullptr ? WholeNumberOf(t->GetText()) : 0;
}

// start + (end - start) * clamp(t, 0, 1), truncated toward zero.
int CountValue(float start, float end, float t);

} // namespace WidgetSteps
