#pragma once

namespace engine {
class SceneManager;
class SceneObject;
} // namespace engine

class SkinCardPopup;

// The skins' part of the home scene: the tile template of the card popup's skin list and the skin
// popup over the pages.
namespace SkinsScene {
void RegisterTemplates(engine::SceneManager& scenes);
// The popup, built inactive under the canvas.
SkinCardPopup& BuildPopup(engine::SceneObject& canvas);
} // namespace SkinsScene
