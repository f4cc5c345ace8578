#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Scene;
class SceneObject;
} // namespace engine

// Small steps for building UI objects in scene builders (and test scenes).
class UiBuilder {
public:
    explicit UiBuilder(engine::Scene& target) : scene(target) {}

    // A rectangle of the given size, centred on `center` within its parent's anchors.
    engine::RectTransform& Rect(const std::string& name, engine::SceneObject* parent, engine::Vector2 center,
                                engine::Vector2 size);
    // A rectangle stretched over its whole parent.
    engine::RectTransform& FullScreen(const std::string& name, engine::SceneObject* parent);
    // A picture; one that is not a raycast target lets taps through to what lies below.
    engine::Image& Picture(engine::RectTransform& rect, const std::string& sprite, bool blocksTaps);
    // A button whose target graphic is a picture (with no sprite when `sprite` is empty).
    engine::Button& MakeButton(const std::string& name, engine::SceneObject& parent, engine::Vector2 center,
                               engine::Vector2 size, const std::string& sprite);

    engine::Scene& scene;
};
