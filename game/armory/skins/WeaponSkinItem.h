#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/armory/skins/CardSkinConfig.h"

namespace engine {
class Image;
class SceneObject;
} // namespace engine

class ArmoryCardController;

// One tile of a card's skin list: the skin type's icon, selected (worn) or not, locked or not,
// and a "new" mark for a skin unlocked during a battle. Pressing it opens the skin popup.
class WeaponSkinItem : public engine::Component {
public:
    static constexpr const char* TemplateName = "WeaponSkinItem";
    static constexpr const char* SelectedFrameColor = "#07C070";
    static constexpr const char* DeselectedFrameColor = "#3A5B7A";

    // Authored
    engine::Handle<engine::Image> image;
    engine::Handle<engine::SceneObject> SelectContainer;
    engine::Handle<engine::SceneObject> LockContainer;
    engine::Handle<engine::SceneObject> newMessageContainer;
    engine::Handle<engine::Image> frameImage;

    // Run-time
    bool isEquiped = false;
    bool isUnlocked = false;
    const CardSkinConfig& Skin() const { return skin; }
    ArmoryCardController* Card() const;
    bool IsSelected() const { return selected; }

    void InitSkin(ArmoryCardController& owner, const CardSkinConfig& config);
    void OnClick();
    void SelectSkin();
    void DeSelectSkin();
    void UnlockSkinItem();
    void UpdateSkinStates();
    void SetIcon(const std::string& sprite);
    void ShowNewMessage();
    void HideNewMessage();

private:
    engine::Handle<ArmoryCardController> card;
    CardSkinConfig skin;
    bool selected = false;
};
