#include "game/core/ui/UiBuilder.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/localization/ScriptLocalization.h"

engine::RectTransform& UiBuilder::Rect(const std::string& name, engine::SceneObject* parent,
                                       engine::Vector2 center, engine::Vector2 size) {
    engine::SceneObject& o = scene.CreateObjectWith<engine::RectTransform>(name, parent);
    auto& rect = o.GetTransformAs<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(center);
    return rect;
}

engine::RectTransform& UiBuilder::FullScreen(const std::string& name, engine::SceneObject* parent) {
    engine::RectTransform& rect = Rect(name, parent, {}, {});
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

engine::Image& UiBuilder::Picture(engine::RectTransform& rect, const std::string& sprite, bool blocksTaps) {
    engine::Image& image = rect.Owner().AddComponent<engine::Image>();
    if (!sprite.empty()) image.SetSprite(sprite);
    image.SetRaycastTarget(blocksTaps);
    return image;
}

engine::Button& UiBuilder::MakeButton(const std::string& name, engine::SceneObject& parent,
                                      engine::Vector2 center, engine::Vector2 size,
                                      const std::string& sprite) {
    engine::RectTransform& rect = Rect(name, &parent, center, size);
    engine::Image& image = Picture(rect, sprite, true);
    engine::Button& button = rect.Owner().AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

engine::Text& UiBuilder::Label(const std::string& name, engine::SceneObject& parent, engine::Vector2 center,
                               engine::Vector2 size, const AuthoredText& value) {
    engine::Text& text = Rect(name, &parent, center, size).Owner().AddComponent<engine::Text>();
    text.SetRaycastTarget(false);
    ScriptLocalization::SetLocalizedText(text, value.Resolve(), ScriptLocalization::fonts());
    return text;
}
