#pragma once

#include <string>

#include "engine/events/Signal.h"
#include "engine/scene/Object.h"
#include "game/armory/skins/CardSkinConfig.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class Button;
class Image;
class InputField;
class RectTransform;
class SceneObject;
class Slider;
class Text;
} // namespace engine

class ArmoryCardController;
class WeaponSkinHandler;

// The popup of one skin: its picture, type name, requirement blocks (kills made with the card,
// videos watched for the skin), the video button and the equip button. A debug edit block sets
// the two counts and unlocks the skin; it acts only in debug mode.
class SkinCardPopup : public MonoManager<SkinCardPopup> {
public:
    static constexpr float SliderSeconds = 0.01f;
    static constexpr const char* RvPlacement = "WeaponSkinItem";

    // Authored
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::SceneObject> requirementTextBlock;
    engine::Handle<engine::Button> equipButton;
    engine::Handle<engine::SceneObject> lockBlock;
    engine::Handle<engine::SceneObject> equippedMark;
    engine::Handle<engine::Image> dimedBackground;
    engine::Handle<engine::RectTransform> panel;
    engine::Handle<engine::SceneObject> killBlock;
    engine::Handle<engine::Text> killTitle;
    engine::Handle<engine::Slider> killSlider;
    engine::Handle<engine::Text> killText;
    engine::Handle<engine::SceneObject> rvBlock;
    engine::Handle<engine::Text> rvTitle;
    engine::Handle<engine::Slider> rvSlider;
    engine::Handle<engine::Text> rvCountText;
    engine::Handle<engine::Button> watchButton;
    engine::Handle<engine::SceneObject> videoIcon;
    engine::Handle<engine::SceneObject> debugEditContainer;
    engine::Handle<engine::InputField> rvInput;
    engine::Handle<engine::InputField> killInput;

    // Run-time
    bool IsOpen() const { return isOpen; }
    const CardSkinConfig& Skin() const { return _skin; }
    bool IsEquipped() const { return _isEquipped; }
    bool IsUnlocked() const { return _isUnlocked; }

    void OpenPopup(ArmoryCardController& card, const CardSkinConfig& skin);
    void ClosePopup();
    void WatchRV();
    void OnEquipBtnClick();

    // Debug edit block (debug mode only)
    void OpenEditContainer();
    void CloseEditContainer();
    void OnRVValueChange(const std::string& text);
    void OnKillValueChange(const std::string& text);
    void UnlockSkinWithDebug();

protected:
    // The debug inputs are listened to while the popup is enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    WeaponSkinHandler* Handler() const;
    void SetButtonState();
    void SetContent();
    void UpdateKillBlock();
    void UpdateRvBlock();
    void AfterDebugChange();

    engine::Handle<ArmoryCardController> _armoryCardController;
    CardSkinConfig _skin;
    bool _isEquipped = false;
    bool _isUnlocked = false;
    int _watchedRvAmount = 0;
    int _maxRvAmount = 0;
    bool isOpen = false;
    engine::SubscriptionSet inputEdits;
};
