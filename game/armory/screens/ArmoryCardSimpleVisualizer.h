#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class SceneObject;
class Text;
} // namespace engine

class CardConfig;

// A card as a plain picture with its title, for shop offers, packs and the shop popup.
class ArmoryCardSimpleVisualizer : public engine::Component {
public:
    engine::Handle<engine::Image> mainIconImg;
    engine::Handle<engine::Image> helperIconImg;
    engine::Handle<engine::Text> titleTxt;
    engine::Handle<engine::SceneObject> shineContainer;
    // FIXME: an aspect-ratio fitter once the UI kit has one; the ratio is kept here.
    float aspectRatio = 1.0f;
    bool titleAutoSize = true;

    void Init(const CardConfig& config);
    void ShowShine();
    void HideShine();
    void ToggleTitleAutoSize(bool autoSize) { titleAutoSize = autoSize; }
    void OverrideTitleFontSize(float size);
};
