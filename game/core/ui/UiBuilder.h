#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/AuthoredText.h"
#include "game/core/ui/buttons/ButtonBinding.h"

namespace engine {
class Image;
class Scene;
class Text;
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
    // A label that lets taps through, showing the authored text in the current language's font.
    engine::Text& Label(const std::string& name, engine::SceneObject& parent, engine::Vector2 center,
                        engine::Vector2 size, const AuthoredText& value);

    // A full-screen view on the canvas with its background and the canvas group its fades
    // animate; the caller hides it once its widgets are in.
    template <class View>
    View& FadingView(engine::SceneObject& canvas, const std::string& name, const std::string& background) {
        engine::RectTransform& rect = FullScreen(name, &canvas);
        Picture(rect, background, true);
        auto& group = rect.Owner().AddComponent<engine::CanvasGroup>();
        View& view = rect.Owner().AddComponent<View>();
        view.canvasGroup = group;
        return view;
    }
    // A button with a caption that calls `action` on the view while the view exists.
    template <class View>
    void ViewButton(View& view, const std::string& name, engine::Vector2 center, engine::Vector2 size,
                    const AuthoredText& caption, std::function<void(View&)> action) {
        engine::Button& button = MakeButton(name, view.Owner(), center, size, "button_green");
        Label("Caption", button.Owner(), {}, {size.x - 20, 80}, caption);
        const engine::Handle<View> handle(&view);
        ButtonBinding::Bind(button, [handle, action = std::move(action)] {
            if (View* v = handle.Get()) action(*v);
        });
    }

    engine::Scene& scene;
};
