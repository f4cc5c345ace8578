/*
 * Shows one armory card in detail and keeps the view current while it is open. OpenPopup activates
 * the object, stores a handle to the card, subscribes to its update signal and paints the content;
 * later signals pass through OnCardUpdate to the same UpdateContent. ClosePopup drops the stat
 * rows and the subscription at once, and the object is switched off by the callback given to the
 * closing animation. Update runs beside this and watches for the end of a temporary equip.
 */
#include "game/armory/screens/ArmoryCardPopup.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/armory/cards/CardUpgradeButton.h"
#include "game/armory/screens/ArmoryPopupUpgradeFeature.h"
#include "game/armory/screens/PopupAnimation.h"
#include "game/armory/skins/CardSkinConfig.h"
#include "game/armory/skins/WeaponSkinGridView.h"
#include "game/armory/skins/WeaponSkinHandler.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/base/ScreenLog.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"

namespace {

using Brevanta::Armory::ArmoryRemoteSettings;

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& value) {
    if (engine::Text* text = label.Get())
        ScriptLocalization::SetLocalizedText(*text, value, ScriptLocalization::fonts());
}

} // namespace

// Null when no card has been set or the card is gone. The config is held by the card, so a caller
// must not keep the pointer past the card's life.
const CardConfig* ArmoryCardPopup::GetCardConfig() const {
    const ArmoryCardController* card = _armoryCardController.Get();
    return card != nullptr ? card->cardConfig.get() : nullptr;
}

const CardData* ArmoryCardPopup::GetCardData() const {
    const ArmoryCardController* card = _armoryCardController.Get();
    return card != nullptr ? &card->cardData() : nullptr;
}

// The active check also covers the closing animation: the object is still active until its
// callback runs, so a call for another card in that time does nothing.
void ArmoryCardPopup::OpenPopup(ArmoryCardController& card) {
    if (Owner().ActiveSelf()) return;
    Owner().SetActive(true);
    ScreenLog::Report("popup ArmoryCardPopup shown: " + card.CardId());
    PopupAnimation::Open(popupContainer.Get(), dimedBackground.Get(), *this);
    // The fitter is on for the first layout, so the popup can size itself to this card's rows;
    // OnCardUpdate turns it off for refreshes.
    if (engine::ContentSizeFitter* fitter = featuresContentSizeFitter.Get()) fitter->SetEnabled(true);
    _armoryCardController = engine::Handle<ArmoryCardController>(&card);
    // The callback holds a handle instead of a raw pointer, so a signal that arrives after the
    // popup was destroyed finds nothing and does nothing.
    const engine::Handle<ArmoryCardPopup> self(this);
    cardUpdate = card.OnCardUpdate.Subscribe([self] {
        if (ArmoryCardPopup* popup = self.Get()) popup->OnCardUpdate();
    });
    IsShown = true;

    const bool skins = ArmoryRemoteSettings::config.cardSkinsAvailable;
    // Missiles have no skin grid: with skins switched on, a gun shows it and a missile hides it.
    // With skins switched off it is hidden for both.
    if (WeaponSkinGridView* grid = weaponSkinGridView.Get())
        grid->Owner().SetActive(skins && card.Kind() != CardConfig::CardType::missile);
    SetActive(skinsLockContainer, !card.cardData().isUnlocked);
    if (skins)
        if (WeaponSkinGridView* grid = weaponSkinGridView.Get()) grid->InitSkins(card);
    SetActive(powerContainer, Brevanta::BattleGameplay::LevelRemoteSettings::config.duelBattlesAvailable);
    UpdateContent();
}

// Repaints everything from the card's current config and record, so it can be called again at any
// time; without a card it leaves the popup as it was.
void ArmoryCardPopup::UpdateContent() {
    ArmoryCardController* card = _armoryCardController.Get();
    if (card == nullptr) return;
    const CardConfig& config = *card->cardConfig;
    const CardData& record = card->cardData();
    SetText(titleText, config.Name());
    SetText(descriptionText, config.Description());
    SetIcon();

    if (engine::Image* helper = informativeHelperIcon.Get()) {
        if (config.hasInformativeHelperIcon) {
            helper->SetSprite(config.informativeHelperIcon);
            helper->SetColor(record.isUnlocked ? engine::Color::White() : lockedCardIconColor);
        }
        helper->Owner().SetActive(config.hasInformativeHelperIcon);
    }

    const ArmoryManager* manager = ArmoryManager::Instance();
    _isCardTemporaryEquipped = manager != nullptr && manager->IsCardTemporaryEquipped(*card);
    // A temporary equip counts even when the card is locked or not bought. For example, a locked
    // card on temporary equip with isEquipped set shows the equipped mark, while a locked card
    // without one shows neither button.
    if (_isCardTemporaryEquipped || (record.isUnlocked && record.isPurchased)) {
        SetActive(equipButton, !record.isEquipped);
        SetActive(equippedButton, record.isEquipped);
    } else {
        SetActive(equipButton, false);
        SetActive(equippedButton, false);
    }

    // Levels are stored from zero and shown from one: a stored 0 reads as level 1, a stored 4 as
    // level 5. GetPower below takes the stored value.
    SetText(currentUpgradeLevelText,
            engine::Str(ScriptLocalization::Level(), " ", record.currentUpgradeLevel + 1));
    // The old rows go first; otherwise a refresh would add a second set under the same container.
    DestroyRows();
    if (engine::RectTransform* container = upgradeFeaturesContainer.Get()) {
        engine::SceneManager& scenes = engine::SceneManager::Current();
        for (std::size_t i = 0; i < config.upgradeFeatures.size(); ++i) {
            engine::SceneObject& row = scenes.Instantiate(upgradeFeaturePrefab, &container->Owner());
            ArmoryPopupUpgradeFeature* feature = row.GetComponent<ArmoryPopupUpgradeFeature>();
            if (feature == nullptr)
                throw InspectorInitializationException(
                    engine::Str("ArmoryCardPopup: template ", upgradeFeaturePrefab, " has no stat row"));
            // The row learns which stat it shows from its index in upgradeFeatures, so the rows
            // follow the order of the config.
            feature->UpdateState(*card, static_cast<int>(i));
            _featureRows.emplace_back(feature);
        }
        // Needed once all rows are in place, so that the container is laid out with its new
        // children straight away.
        engine::LayoutRebuilder::ForceRebuild(*container);
    }
    SetText(powerText, PowerText(config.GetPower(record.currentUpgradeLevel)));
    if (CardUpgradeButton* button = cardUpgradeButton.Get()) {
        button->Init(*card);
        button->UpdateState(*card);
    }
}

void ArmoryCardPopup::SetIcon() {
    ArmoryCardController* card = _armoryCardController.Get();
    engine::Image* icon = iconImg.Get();
    if (card == nullptr || icon == nullptr) return;
    const CardConfig& config = *card->cardConfig;
    std::string sprite = config.icon;
    // The config's own icon is the fallback. It is replaced when skins are on, the card is not a
    // missile, it has a skin handler and that handler reports a current skin.
    if (config.cardType != CardConfig::CardType::missile && ArmoryRemoteSettings::config.cardSkinsAvailable)
        if (WeaponSkinHandler* skins = card->weaponSkinHandler.Get())
            if (const CardSkinConfig* skin = skins->GetCurrentSkinConfig()) sprite = skin->weaponSkinIcon;
    icon->SetSprite(sprite);
    const bool dim = !card->cardData().isUnlocked || config.IsPurchasedWithGold();
    icon->SetColor(dim ? lockedCardIconColor : engine::Color::White());
}

void ArmoryCardPopup::OnCardUpdate() {
    // Switched off before the repaint, so destroying and rebuilding the rows does not make the
    // fitter resize the open popup.
    if (engine::ContentSizeFitter* fitter = featuresContentSizeFitter.Get()) fitter->SetEnabled(false);
    UpdateContent();
}

// Cheap on most frames: it leaves at once unless the last repaint found a temporary equip. When
// that equip has ended, or the card or manager is gone, both buttons are hidden and the flag is
// cleared, so this happens once.
void ArmoryCardPopup::Update() {
    if (!_isCardTemporaryEquipped) return;
    const ArmoryCardController* card = _armoryCardController.Get();
    const ArmoryManager* manager = ArmoryManager::Instance();
    if (card != nullptr && manager != nullptr && manager->IsCardTemporaryEquipped(*card)) return;
    SetActive(equipButton, false);
    SetActive(equippedButton, false);
    _isCardTemporaryEquipped = false;
}

void ArmoryCardPopup::OnEquipBtnClick() {
    ArmoryCardController* card = _armoryCardController.Get();
    ArmoryManager* manager = ArmoryManager::Instance();
    if (card != nullptr && manager != nullptr) manager->EquipNewCard(*card);
}

void ArmoryCardPopup::Debug_UnlockCard() {
    if (ArmoryCardController* card = _armoryCardController.Get()) card->ForceUnlockCard();
}

void ArmoryCardPopup::DestroyRows() {
    for (const auto& row : _featureRows)
        if (ArmoryPopupUpgradeFeature* feature = row.Get()) feature->Owner().Destroy();
    _featureRows.clear();
}

void ArmoryCardPopup::ClosePopup() {
    // Returns only when the popup is both unmarked and inactive, so an object that is active
    // without having been opened can still be closed.
    if (!IsShown && !Owner().ActiveSelf()) return;
    IsShown = false;
    if (ArmoryRemoteSettings::config.cardSkinsAvailable)
        if (WeaponSkinGridView* grid = weaponSkinGridView.Get()) grid->DeleteSkins();
    DestroyRows();
    // Ends the card's updates before the animation starts; a late signal would otherwise build new
    // rows in a closing popup.
    cardUpdate.Reset();
    _isCardTemporaryEquipped = false;
    // The callback needs just the scene object and checks that it still exists and is active, so a
    // second run neither switches it off nor reports it again.
    const engine::Handle<engine::SceneObject> object(&Owner());
    const auto deactivate = [object] {
        engine::SceneObject* o = object.Get();
        if (o == nullptr || !o->ActiveSelf()) return;
        o->SetActive(false);
        ScreenLog::Report("popup ArmoryCardPopup hidden");
    };
    PopupAnimation::Close(popupContainer.Get(), dimedBackground.Get(), *this, deactivate);
}

// Closing does not clear the handle, so this still returns the last card afterwards; use IsShown
// to tell whether the popup is open.
ArmoryCardController* ArmoryCardPopup::ShownCard() const {
    return _armoryCardController.Get();
}
