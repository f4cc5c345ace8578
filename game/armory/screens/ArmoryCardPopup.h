/*
 * Declares the popup as a component whose parts are wired from outside through public handles,
 * while the run-time state stays private apart from IsShown. The open card is reached through one
 * handle, and the getters read through it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class ContentSizeFitter;
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace engine

class ArmoryCardController;
class ArmoryPopupUpgradeFeature;
class CardConfig;
class CardUpgradeButton;
class WeaponSkinGridView;
struct CardData;

// The card detail popup: title, description, icon, level, power, one row per stat, the equip
// buttons and the card's button area. Closed (inactive) -> open (active, following one card)
// -> closing (tweens) -> closed; opening while active is ignored.
class ArmoryCardPopup : public engine::Component {
public:
    // Authored
    engine::Handle<WeaponSkinGridView> weaponSkinGridView;
    engine::Handle<engine::SceneObject> skinsLockContainer;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> currentUpgradeLevelText;
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::Image> iconImg;
    engine::Handle<engine::Image> informativeHelperIcon;
    // Multiplied into nothing else here: it is set as the whole icon colour for a locked card, and
    // white is set for the normal look.
    engine::Color lockedCardIconColor{0.3f, 0.3f, 0.3f, 1.0f};
    engine::Handle<CardUpgradeButton> cardUpgradeButton;
    engine::Handle<engine::SceneObject> equipButton;
    engine::Handle<engine::SceneObject> equippedButton;
    engine::Handle<engine::ContentSizeFitter> featuresContentSizeFitter;
    engine::Handle<engine::RectTransform> upgradeFeaturesContainer;
    // Its instances must carry an ArmoryPopupUpgradeFeature, or UpdateContent throws.
    std::string upgradeFeaturePrefab = "ArmoryPopupUpgradeFeature"; // template of a stat row
    engine::Handle<engine::Image> dimedBackground;
    engine::Handle<engine::RectTransform> popupContainer;
    engine::Handle<engine::SceneObject> powerContainer;
    engine::Handle<engine::Text> powerText;

    // Run-time
    bool IsShown = false;
    const CardConfig* GetCardConfig() const;
    const CardData* GetCardData() const;
    ArmoryCardController* ShownCard() const;
    // The list is rebuilt on each content update, so a reference to it stays valid but its entries
    // do not last.
    const std::vector<engine::Handle<ArmoryPopupUpgradeFeature>>& FeatureRows() const { return _featureRows; }

    void OpenPopup(ArmoryCardController& card);
    void ClosePopup();
    void UpdateContent();
    void SetIcon();
    void OnCardUpdate();
    void OnEquipBtnClick();
    void Debug_UnlockCard();

protected:
    void Update() override;

private:
    void DestroyRows();

    std::vector<engine::Handle<ArmoryPopupUpgradeFeature>> _featureRows;
    engine::Handle<ArmoryCardController> _armoryCardController;
    // The result of the last repaint, kept so that Update can notice the change from equipped to
    // not equipped.
    bool _isCardTemporaryEquipped = false;
    // Held from OpenPopup to ClosePopup; it ties the popup to the updates of the card on show.
    engine::Subscription cardUpdate;
};
